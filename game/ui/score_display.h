#pragma once
// A floating number over the table: a score (dark square) or money (pale square, with "€"),
// with an optional caption under it. It lives one second and frees itself; at most 100 live at
// once.

#include "engine/core/math.h"
#include "engine/core/node.h"

#include <cstdint>
#include <string>

namespace game {

class ScoreDisplay : public engine::Node {
public:
    static constexpr int MAX_ACTIVE = 100;
    static constexpr double LIFETIME = 1.0;

    ScoreDisplay();
    ~ScoreDisplay() override;

    static bool can_spawn() { return _alive < MAX_ACTIVE; }
    static int alive_count() { return _alive; }

    void setup_display(int64_t value, const std::string& text2, double scale, bool vertical,
                       engine::Color color, const std::string& append_string = "");
    void redisplay(int64_t value, const std::string& append_string = "");
    void process(double delta) override;

    engine::Vec2 position;
    std::string text;
    std::string caption;
    double scale = 1.0;
    bool vertical = false;
    /// The money look (a light square) rather than the score look.
    bool is_money = false;
    double life = LIFETIME;

private:
    static inline int _alive = 0;
};

}  // namespace game
