#pragma once
// Runs the command line's developer console lines (`--exec`) once the run has started: the
// first round's balls are racked and no shot has been taken, or a continued run's shop is open. A
// line the console refuses, or one whose command writes an error, puts that error on the standard
// error; the run goes on.

#include "engine/core/node.h"

#include <string>
#include <vector>

namespace game {

class GameManager;

class ExecLines : public engine::Node {
public:
    ExecLines(GameManager& game, std::vector<std::string> lines);

    /// Runs every line now, in order; the number of lines that ended in an error.
    static int run_lines(const std::vector<std::string>& lines);

private:
    void process(double delta) override;

    GameManager& game_;
    std::vector<std::string> lines_;
};

}  // namespace game
