#pragma once
// A sticker the player edits on the customization table: its picture over a shadow, lifted and
// bobbing while held, with an outline that turns red while it stands where it may not stay, a
// light streak when it is placed or picked up, and a shrink when it is taken off the table.

#include "engine/render/node_2d.h"
#include "game/data/save_data.h"
#include "game/table/sticker_layout.h"

namespace game {

class CustomizationSticker : public engine::Node2D {
public:
    /// The box in which it can be grabbed, centred on it and turning with it.
    static constexpr engine::Vec2 SIZE{128.0f, 128.0f};
    static constexpr double STREAK_TIME = 0.35;
    static constexpr double FLASH_TIME = 0.4;

    CustomizationSticker();

    void setup(const StickerLayout::Entry& entry);
    SaveData::PlacedSticker to_record() const;
    /// A point of the sticker holder's frame inside its turned box; never once removed.
    bool contains_point(engine::Vec2 holder_point) const;

    void set_selected(bool selected);
    /// The outline turns red (true) or white (false).
    void set_deleted(bool deleted);
    /// The streak of a new sticker.
    void flash();
    /// Taken off the table: it shrinks away and is freed.
    void remove();

    void draw(engine::Renderer& renderer) override;

    StickerDataPtr data;
    bool is_selected = false;
    bool is_deleted = false;
    bool removed = false;
    /// 0 lying flat to 1 held up.
    float selection = 0.0f;

private:
    void process(double delta) override;
    void start_streak(float from, double time);
    void spawn_place_effect();

    /// The light streak across the picture: where it is (0 to 1) and how fast it goes.
    float streak_ = -1.0f;
    float streak_rate_ = 0.0f;
    float shrink_ = 1.0f;
};

}  // namespace game
