#pragma once
// The sliding part of the shop: the back wall and floor that run behind all three stations, the
// counter with its lamps, the shopkeeper, the set posters and the voucher counts, and the two
// bars' places left and right of it. It holds the counter's slots, its offers, the sell zone and
// the counter's buttons, so they slide with it; it draws only inside the shop's view, so the
// table beside it stays clear. Its colours and decorations follow the season's look.

#include "engine/render/node_2d.h"
#include "engine/render/texture.h"
#include "game/data/ball_set.h"
#include "game/data/surface_look.h"
#include "game/shop/shop_layout.h"
#include "game/shop/shop_look.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ShopGirl;
class ShopLight;
class TicketInfoLabel;

class ShopView : public engine::Node2D {
public:
    /// The counter light breathes: its opacity is `BASE + SWING * sin(RATE * t)`.
    static constexpr float COUNTER_LIGHT_BASE = 0.6f;
    static constexpr float COUNTER_LIGHT_SWING = 0.1f;
    static constexpr double COUNTER_LIGHT_RATE = 2.0;

    ShopView();

    void draw(engine::Renderer& renderer) override;
    std::optional<engine::Rect2> get_clip_rect() const override;

    void apply_layout(const ShopLayout& layout);
    /// The posters show these sets (at most three); the seasonal poster the first seasonal one.
    void show_sets(const std::vector<std::string>& sets, const std::vector<std::string>& seasonal,
                   bool only_first);
    /// Where the count of a kind of voucher stands, in the stations' space.
    engine::Vec2 voucher_position(bool cocktail) const;
    /// The floor cosmetic: its pattern, and its colours when it has them (else the season's).
    void set_floor(const SurfaceLook& floor);
    /// The counter light's breath, from the game's clock.
    float counter_light_opacity() const;

    /// Where the stations stand slid: 0 at the counter.
    float slide = 0.0f;
    ShopGirl* girl = nullptr;
    TicketInfoLabel* snack_vouchers = nullptr;
    TicketInfoLabel* cocktail_vouchers = nullptr;
    /// The ceiling lamps over the counter, in the group the shop turns on.
    std::array<ShopLight*, 3> lights{};
    /// Taken once, when the game scene starts.
    ShopLook look;

private:
    struct Poster {
        engine::TexturePtr picture;
        std::string name;
        engine::Color color;
    };
    static engine::TexturePtr poster_picture(const BallSet& set);
    void draw_counter(engine::Renderer& r) const;
    void draw_poster(engine::Renderer& r, const engine::Rect2& at, const Poster& poster) const;
    void draw_bar(engine::Renderer& r, float x, const char* sign, engine::Color tint) const;
    void draw_vouchers(engine::Renderer& r) const;

    ShopLayout layout_;
    /// The season's own floor, for a floor cosmetic without colours.
    ShopLook season_;
    std::vector<Poster> posters_;
    std::optional<Poster> seasonal_;
};

}  // namespace game
