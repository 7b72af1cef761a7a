#pragma once
// The hints a scene holds, read from its content file `tutorials/<scene>.json`: an object whose
// "hints" list gives each hint's record in the order they register. A scene places them as it
// starts; a hint record with a broken field keeps that field's default and says so on the log.
// A hint that only the game asks for names itself as its condition: no other hint's closing can
// bring it up then.

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace game {

struct TutorialHint;

class TutorialHints {
public:
    /// The hints of `scene` in its content, in order; none (and a log line) when the file does
    /// not read.
    static std::vector<TutorialHint> load(const std::string& scene);
    /// Places them under `parent`, in order.
    static void place(engine::Node& parent, const std::string& scene);
};

}  // namespace game
