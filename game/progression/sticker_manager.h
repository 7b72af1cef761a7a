#pragma once
// The sticker editor on the customization table: places a sticker asked for from the drawer,
// lets the player pick one up, drag it and drop it (off the cloth, or on a pocket, it comes off
// the table), and writes the whole layout to the profile after every change. The placed
// stickers lie in order, bottom first; the one held is drawn above them all.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <string>
#include <vector>

namespace game {

class CustomizationSticker;

class StickerManager : public engine::Node2D {
public:
    static constexpr int MAX_STICKERS = 30;
    static constexpr engine::Vec2 SPAWN_POS{0.0f, -300.0f};
    static constexpr float SPAWN_RANDOMNESS = 50.0f;
    /// Round each pocket, where no sticker may stay.
    static constexpr float POCKET_COLLIDER_RADIUS = 56.0f;

    /// A circle where no sticker may stay.
    struct Collider {
        engine::Vec2 center;
        float radius = 0.0f;
        bool has_point(engine::Vec2 point) const { return (point - center).length() <= radius; }
    };

    StickerManager();

    void enter_tree() override;
    void exit_tree() override;
    void ready() override;

    /// False, placing nothing, when the table holds MAX_STICKERS or the id names no sticker.
    bool spawn_sticker(const std::string& id);
    void set_editing_enabled(bool enabled);
    void spawn_saved();
    /// The placed stickers, bottom first, become the profile's layout, and the profile is saved.
    void save_stickers();
    /// The placed stickers, not the one held nor those shrinking away.
    int get_sticker_count() const;
    /// A point of the screen in the holders' frame.
    engine::Vec2 to_holder(engine::Vec2 screen) const;
    /// Placed stickers, bottom first.
    std::vector<CustomizationSticker*> placed() const;

    engine::Rect2 bounds;
    std::vector<Collider> colliders;
    engine::Handle<CustomizationSticker> selected;
    bool dragging = false;
    engine::Vec2 drag_offset;
    bool editing_enabled = true;
    engine::Node2D* placed_holder = nullptr;
    engine::Node2D* held_holder = nullptr;

private:
    void input(engine::InputEvent& event) override;
    void unhandled_input(engine::InputEvent& event) override;
    void process(double delta) override;

    /// The topmost of the stickers nearest the point among those whose box holds it.
    CustomizationSticker* pick(engine::Vec2 holder_point) const;
    void select(CustomizationSticker* sticker);
    void start_drag(CustomizationSticker& sticker, engine::Vec2 holder_point);
    void drop();
    bool in_place(const CustomizationSticker& sticker) const;

    bool save_pending_ = false;
};

}  // namespace game
