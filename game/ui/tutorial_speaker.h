#pragma once
// What the tutorial asks of a shop character that speaks a hint: to say it in its own speech
// box, to fall silent, and the outline of itself that the hint's spotlight shows above the dim.
// The shop's characters implement it and register with the tutorial manager as "girl" and "boy".

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace game {

class TutorialSpeaker {
public:
    /// Says the hint's translated text, unsplit.
    virtual void say_hint(const std::string& text) = 0;
    virtual void hide_hint() = 0;
    /// The outline the spotlight shows, in the character's own coordinates.
    virtual std::vector<engine::Vec2> get_cinematic_clip() const = 0;

protected:
    ~TutorialSpeaker() = default;
};

}  // namespace game
