#pragma once
// The hover card: the one card of the game that explains the item under the pointer, a ball on
// the table or in the shop, a snack or a cube. It shows a spinning picture of the item, its name,
// rarity, level, the score that level gives and any extra score for the round, its description
// with the numbers of that level, its tags and boxes for the keywords the description uses. On a
// desktop a right click steps the card through the item's levels. It lives in the popup
// registry's scene; hovered objects report to Global's hover state, which it follows.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/canvas_layer.h"
#include "game/data/ball_item.h"
#include "game/services/hover_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RichTextLabel;
}

namespace game {

class BallSphere;
class CardCube;
class Camera;
class InfoCard;
class KeywordPanel;
class PassiveVisuals;
class ShopManager;

class InfoDisplay : public engine::CanvasLayer {
public:
    static constexpr float MAX_ZOOM_COMP = 2.0f;
    static constexpr float SCREEN_PAD = 0.1f;
    static constexpr double DELAY = 0.1;
    static constexpr int LAYER = 90;
    static constexpr int KEYWORD_PANELS = 4;
    static constexpr int REPOSITION_FRAMES = 3;
    /// Screens no taller than this (in world units) get a larger card.
    static constexpr float SMALL_SCREEN_HEIGHT = 800.0f;

    enum class DisplayType { Ball, Cube, Passive };

    InfoDisplay();

    void enter_tree() override;
    void exit_tree() override;

    void show_info(engine::Node* object, BallItemPtr item, DisplayType type);
    void hide_info();
    /// Fills the card from its item afresh.
    void update();
    void suppress(double time) { suppress_timer = time; }
    /// Its own timer, or the popup registry's (a popup registering, a scene change, the shop's
    /// slides), keeps it hidden.
    bool suppressed() const;
    bool is_info_visible() const { return showing && !suppressed(); }
    /// The card's picture: a ball's sphere, or a cube item's cube.
    const BallSphere& sphere_picture() const { return *picture_; }
    const CardCube& cube_picture() const { return *cube_picture_; }

    /// The level shown: the preview's, else the item's display level.
    int shown_level() const;
    bool can_preview_levels() const;
    bool is_previewing_other_level() const;

    engine::Handle<engine::Node> ball;
    BallItemPtr ball_item;
    DisplayType display_type = DisplayType::Ball;
    bool showing = false;
    float scale_value = 0.0f;
    double delay = 0.0;
    int reposition_frames = 0;
    double suppress_timer = 0.0;
    bool showing_fake_level = false;
    int fake_level = 1;
    float zoom_comp = 1.0f;
    bool at_top = true;
    bool at_left = true;
    /// How far a card in a bottom corner stands raised, to stay above the buttons there.
    float lift = 0.0f;
    double spin = 0.0;

    // What the card shows, as filled by `update`.
    std::string name_text;
    std::string description_text;
    std::string rarity_text;
    std::string level_text;
    std::string score_text;
    std::string temp_text;
    std::vector<std::string> tags;
    /// Beside each tag, the icon of its theme (a content path), or empty.
    std::vector<std::string> tag_icons;
    engine::Color back_color;
    engine::Color outline_color;
    bool score_visible = true;
    bool rarity_visible = true;
    bool level_visible = true;

    InfoCard* card = nullptr;

    /// The shop while a visit is open, whose keeper's speech the card keeps clear of; null at
    /// the table.
    void set_shop(ShopManager* shop);

private:
    void process(double delta) override;

    void _place();
    /// Sets `at_left` and `at_top` for a card in the shop, between the screen's padded corners
    /// `near` and `far_edge`.
    void take_shop_corner(engine::Vec2 near, engine::Vec2 far_edge,
                          std::optional<engine::Vec2> item_at, std::optional<engine::Rect2> speech,
                          const std::vector<engine::Rect2>& buttons, const Camera& camera);
    void recompute_zoom_comp();
    void on_hovered(engine::Node& object, BallItemPtr item, InfoKind kind);

    BallSphere* picture_ = nullptr;
    CardCube* cube_picture_ = nullptr;
    engine::Handle<ShopManager> shop_;
    /// A snack's plate, where a ball's sphere goes.
    PassiveVisuals* snack_picture_ = nullptr;
    engine::RichTextLabel* name_ = nullptr;
    engine::RichTextLabel* description_ = nullptr;
    std::array<KeywordPanel*, KEYWORD_PANELS> keywords_{};
    bool container_shown_ = false;
};

}  // namespace game
