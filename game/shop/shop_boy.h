#pragma once
// The bartender behind the cocktail bar. He tells how many cocktail tickets the player holds, or
// how many rounds remain until the next one, and shakes the cocktail while a mix plays; when the
// shake is over he says the drink is done (in the Christmas costume he only shakes).

#include "game/shop/npc.h"

#include <string>

namespace game {

class ShopBoy : public Npc {
public:
    static constexpr double SHAKE_TIME = 1.0;
    static constexpr int SPEECH_LAYER = 150;

    ShopBoy();

    /// An already translated line.
    void set_text(const std::string& text) { say(text); }
    void react_none() { hide_text(); }
    void shake();
    bool is_shaking() const { return shake_time_ > 0.0; }
    /// The animation playing or last played: "shake", "shake_halloween" or "shake_xmas".
    const std::string& shake_animation() const { return shake_animation_; }

    bool is_halloween = false;
    bool is_xmas = false;

private:
    void process(double delta) override;

    double shake_time_ = 0.0;
    std::string shake_animation_;
};

}  // namespace game
