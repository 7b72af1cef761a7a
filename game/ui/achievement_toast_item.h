#pragma once
// One achievement's toast: a card at the top of the screen with the achievement's title,
// description and sticker. It pops up from nothing, floats a little above its place, throws
// confetti (a secret achievement's card is tinted and throws its own), lets two streaks of light
// cross it, and after DURATION shrinks away and reports `closed`.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "game/ui/popup_panel.h"

namespace game {

class StickerPreview;

class AchievementToastItem : public PopupPanel {
public:
    static constexpr double DURATION = 2.5;
    static constexpr float SCALE_RATE = 16.0f;
    static constexpr float FLOAT_HEIGHT = 8.0f;
    static constexpr float FLOAT_SWAY = 3.5f;
    static constexpr double STREAK_TIME = 0.4;
    static constexpr double SECOND_STREAK_DELAY = 0.3;
    /// Below this scale a card past its time is gone.
    static constexpr float GONE_SCALE = 0.05f;

    AchievementToastItem();

    void setup(const std::string& ach_id);

    void draw_control(engine::Renderer& renderer) override;

    std::string ach_id;
    bool secret = false;
    double age = 0.0;
    float scale = 0.0f;
    engine::Label* name_label = nullptr;
    engine::Label* description_label = nullptr;
    StickerPreview* sticker = nullptr;
    engine::Signal<> closed;

private:
    void process(double delta) override;
    /// The light streak's place across the card, 0 to 1, or outside that range when none shows.
    float streak_at(double since) const;

    bool entered_ = false;
};

}  // namespace game
