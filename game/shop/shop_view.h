#pragma once
// The sliding part of the shop: the back wall and floor that run behind all three stations, the
// counter with its lamps, the shopkeeper and the set posters, and the two bars' places left and
// right of it. It holds the counter's slots, its offers, the sell zone and the counter's buttons,
// so they slide with it; it draws only inside the shop's view, so the table beside it stays clear.

#include "engine/render/node_2d.h"
#include "engine/render/texture.h"
#include "game/data/ball_set.h"
#include "game/shop/shop_layout.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ShopGirl;

class ShopView : public engine::Node2D {
public:
    ShopView();

    void draw(engine::Renderer& renderer) override;
    std::optional<engine::Rect2> get_clip_rect() const override;

    void apply_layout(const ShopLayout& layout);
    /// The posters show these sets (at most three); the seasonal poster the first seasonal one.
    void show_sets(const std::vector<std::string>& sets, const std::vector<std::string>& seasonal,
                   bool only_first);

    /// Where the stations stand slid: 0 at the counter.
    float slide = 0.0f;
    ShopGirl* girl = nullptr;

private:
    struct Poster {
        engine::TexturePtr picture;
        std::string name;
        engine::Color color;
    };
    static engine::TexturePtr _poster_picture(const BallSet& set);
    void _draw_counter(engine::Renderer& r) const;
    void _draw_poster(engine::Renderer& r, const engine::Rect2& at, const Poster& poster) const;
    void _draw_bar(engine::Renderer& r, float x, const char* sign, engine::Color tint) const;

    ShopLayout _layout;
    std::vector<Poster> _posters;
    std::optional<Poster> _seasonal;
};

}  // namespace game
