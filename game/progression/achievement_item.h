#pragma once
// One row of the achievement list: its title, its description ("???" for a secret one still
// locked), how far the player has come (a count out of the amount and a bar), and the sticker it
// gives, black until it is unlocked.

#include "engine/ui/control.h"
#include "engine/ui/rich_text_label.h"
#include "game/data/achievement_data.h"

#include <cstdint>
#include <string>

namespace game {

class StickerPreview;

class AchievementItem : public engine::Control {
public:
    static constexpr engine::Vec2 SIZE{620.0f, 92.0f};
    /// The progress text sits this much higher in a font other than the game's own.
    static constexpr float NONJUA_RISE = 6.0f;

    AchievementItem();

    /// Fills the row; whether the achievement is unlocked.
    bool set_data(const AchievementData& data);

    void draw_control(engine::Renderer& renderer) override;

    std::string id;
    bool unlocked = false;
    int64_t current = 0;
    int64_t amount = 1;
    std::string progress_text;
    /// 0 to 100.
    double progress = 0.0;
    /// Shown when the achievement has no title of its own: a bar across the whole row.
    bool full_bar = true;
    engine::RichTextLabel* title_label = nullptr;
    engine::RichTextLabel* description_label = nullptr;
    StickerPreview* sticker = nullptr;
};

}  // namespace game
