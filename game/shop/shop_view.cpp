#include "game/shop/shop_view.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/shop/shop_girl.h"
#include "game/table/ball_face.h"
#include "game/table/table_text.h"

#include <cmath>
#include <map>
#include <memory>

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

const Color WALL = Color::from_rgba8(0x3b, 0x2a, 0x3f);
const Color WALL_STRIPE = Color::from_rgba8(0x45, 0x32, 0x4a);
const Color WAINSCOT = Color::from_rgba8(0x2c, 0x1f, 0x2c);
const Color FLOOR = Color::from_rgba8(0x5b, 0x3b, 0x2a);
const Color FLOOR_LINE = Color::from_rgba8(0x4a, 0x2f, 0x22);
const Color WOOD = Color::from_rgba8(0x8c, 0x55, 0x32);
const Color WOOD_TOP = Color::from_rgba8(0xb9, 0x7a, 0x48);
const Color WOOD_DARK = Color::from_rgba8(0x5e, 0x37, 0x22);
const Color GOLD = Color::from_rgba8(0xf2, 0xc0, 0x5c);

constexpr float FLOOR_Y_SHARE = 0.32f;
/// Behind the characters, who stand behind the counters.
constexpr int BACKDROP_LAYER = -2;
constexpr int CHARACTER_LAYER = -1;

/// The wall and floor that run behind every station.
class Backdrop : public engine::Node2D {
public:
    explicit Backdrop(const ShopLayout& layout) : engine::Node2D("Backdrop"), _layout(layout) {
        set_z_index(BACKDROP_LAYER);
    }
    void draw(engine::Renderer& r) override;

private:
    const ShopLayout& _layout;
};

}  // namespace

ShopView::ShopView() : engine::Node2D("Stations") {
    add_child<Backdrop>(_layout);
    girl = &add_child<ShopGirl>();
    girl->set_z_index(CHARACTER_LAYER);
}

void ShopView::apply_layout(const ShopLayout& layout) {
    _layout = layout;
    girl->set_position(layout.shopkeeper);
}

std::optional<Rect2> ShopView::get_clip_rect() const {
    // The shop's view, in this node's space: it slides, the view does not.
    return Rect2{Vec2{-_layout.half.x - get_position().x, -_layout.half.y}, _layout.half * 2.0f};
}

void ShopView::show_sets(const std::vector<std::string>& sets,
                         const std::vector<std::string>& seasonal, bool only_first) {
    BallDatabase& db = BallDatabase::get();
    auto poster_of = [&db](const std::string& id) -> std::optional<Poster> {
        BallSetPtr set = db.get_set_by_id(id);
        if (!set) return std::nullopt;
        return Poster{_poster_picture(*set), engine::TranslationServer::get().translate(set->name),
                      set->main_color};
    };
    _posters.clear();
    for (const std::string& id : sets) {
        if (_posters.size() >= 3 || (only_first && !_posters.empty())) break;
        if (auto p = poster_of(id)) _posters.push_back(*p);
    }
    _seasonal.reset();
    if (!seasonal.empty()) _seasonal = poster_of(seasonal.front());
}

void Backdrop::draw(engine::Renderer& r) {
    const ShopLayout& l = _layout;
    float left = l.cocktail_x() - 2.0f * l.half.x, right = l.tapas_x() + 2.0f * l.half.x;
    float top = -l.half.y - 10.0f, bottom = l.half.y + 10.0f;
    float floor_y = l.portrait ? l.counter_top.end().y + 140.0f : l.half.y * FLOOR_Y_SHARE;
    r.draw_rect({{left, top}, {right - left, floor_y - top}}, WALL);
    for (float x = std::floor(left / 60.0f) * 60.0f; x < right; x += 60.0f)
        r.draw_rect({{x, top}, {26.0f, floor_y - top}}, WALL_STRIPE);
    r.draw_rect({{left, floor_y - 90.0f}, {right - left, 90.0f}}, WAINSCOT);
    r.draw_rect({{left, floor_y - 94.0f}, {right - left, 8.0f}}, WOOD_DARK);
    r.draw_rect({{left, floor_y}, {right - left, bottom - floor_y}}, FLOOR);
    for (float y = floor_y + 30.0f; y < bottom; y += 44.0f)
        r.draw_rect({{left, y}, {right - left, 4.0f}}, FLOOR_LINE);
    // Warm light falls from the lamps over the counter.
    for (int i = -1; i <= 1; ++i) {
        Vec2 lamp{l.counter_x + i * l.counter_top.size.x * 0.36f, top + 10.0f};
        r.draw_line(lamp, lamp + Vec2{0, 40}, Color(0.1f, 0.08f, 0.08f), 3.0f);
        Vec2 shade[4] = {lamp + Vec2{-34, 70}, lamp + Vec2{34, 70}, lamp + Vec2{16, 38},
                         lamp + Vec2{-16, 38}};
        r.draw_polygon(shade, Color::from_rgba8(0x2f, 0x4d, 0x3c));
        r.draw_circle(lamp + Vec2{0, 72}, 10.0f, Color(1.0f, 0.92f, 0.6f));
        Vec2 glow[3] = {lamp + Vec2{0, 72}, lamp + Vec2{-150, floor_y - top - 40},
                        lamp + Vec2{150, floor_y - top - 40}};
        Color warm[3] = {Color(1.0f, 0.85f, 0.5f, 0.16f), Color(1.0f, 0.85f, 0.5f, 0.0f),
                         Color(1.0f, 0.85f, 0.5f, 0.0f)};
        r.draw_polygon_colors(glow, warm);
    }
}

engine::TexturePtr ShopView::_poster_picture(const BallSet& set) {
    // The set's picture on its colour, baked the way a ball's face is.
    static std::map<std::string, std::weak_ptr<engine::Texture>> cache;
    if (engine::TexturePtr kept = cache[set.id].lock()) return kept;
    if (!engine::Renderer::current()) return nullptr;
    BallResource face;
    face.texture = set.poster;
    face.main_color = set.main_color.lerp(Color::white(), 0.15f);
    engine::TexturePtr made = engine::Texture::from_image(BallFace::bake_image(face));
    cache[set.id] = made;
    return made;
}

void ShopView::_draw_poster(engine::Renderer& r, const Rect2& at, const Poster& poster) const {
    r.draw_rect({at.position + Vec2{5, 7}, at.size}, Color(0, 0, 0, 0.3f));
    r.draw_rect(at, Color(0.95f, 0.91f, 0.82f));
    Rect2 inner{at.position + Vec2{6, 6}, at.size - Vec2{12, 12}};
    r.draw_rect(inner, poster.color.lerp(Color::white(), 0.15f));
    if (poster.picture) {
        float s = inner.size.y * 0.66f;
        r.draw_texture_rect(poster.picture, {inner.center() - Vec2{s * 0.5f, s * 0.6f}, {s, s}});
    }
    int font = at.size.y > 80.0f ? 14 : 9;
    TableText::draw_centered(r, poster.name, {inner.center().x, inner.end().y - font + 2.0f}, font,
                             Color::white());
    r.draw_circle({at.center().x, at.position.y + 3.0f}, 4.0f, Color(0.7f, 0.2f, 0.2f));
}

void ShopView::_draw_counter(engine::Renderer& r) const {
    const ShopLayout& l = _layout;
    for (size_t i = 0; i < _posters.size(); ++i) _draw_poster(r, l.posters[i], _posters[i]);
    if (_seasonal) _draw_poster(r, l.seasonal_poster, *_seasonal);
    Rect2 top = l.counter_top;
    Rect2 front{{top.position.x + 14.0f, top.position.y + 24.0f},
                {top.size.x - 28.0f, top.size.y - 24.0f}};
    r.draw_rect({front.position + Vec2{0, 14}, front.size}, Color(0, 0, 0, 0.3f));
    r.draw_rect(front, WOOD);
    for (float x = front.position.x + 40.0f; x < front.end().x - 60.0f; x += 90.0f)
        r.draw_rounded_rect({{x, front.position.y + 70.0f}, {60.0f, front.size.y - 86.0f}}, 6.0f,
                            WOOD_DARK.with_alpha(0.6f));
    r.draw_rounded_rect({top.position, {top.size.x, 30.0f}}, 10.0f, WOOD_TOP);
    r.draw_rect({{top.position.x, top.position.y + 24.0f}, {top.size.x, 6.0f}}, WOOD_DARK);
}

void ShopView::_draw_bar(engine::Renderer& r, float x, const char* sign, Color tint) const {
    const ShopLayout& l = _layout;
    float y = l.counter_top.position.y;
    Rect2 bar{{x - l.counter_top.size.x * 0.5f, y}, {l.counter_top.size.x, 130.0f}};
    r.draw_rect({bar.position + Vec2{0, 14}, bar.size}, Color(0, 0, 0, 0.3f));
    r.draw_rect(bar, tint.lerp(WOOD_DARK, 0.6f));
    r.draw_rounded_rect({bar.position, {bar.size.x, 30.0f}}, 10.0f, tint.lerp(WOOD_TOP, 0.5f));
    // Shelves of bottles or jars behind it.
    for (int shelf = 0; shelf < 2; ++shelf) {
        float sy = y - 120.0f - shelf * 110.0f;
        r.draw_rect({{bar.position.x + 40.0f, sy}, {bar.size.x - 80.0f, 10.0f}}, WOOD_DARK);
        for (int i = 0; i < 7; ++i) {
            float bx = bar.position.x + 80.0f + i * (bar.size.x - 160.0f) / 6.0f;
            Color glass =
                Color::from_hsv(std::fmod(0.11f * i + 0.3f * shelf, 1.0f), 0.55f, 0.85f, 0.9f);
            r.draw_rounded_rect({{bx - 11.0f, sy - 52.0f}, {22.0f, 52.0f}}, 6.0f, glass);
            r.draw_rect({{bx - 4.0f, sy - 66.0f}, {8.0f, 16.0f}}, glass.lerp(Color::black(), 0.3f));
        }
    }
    Rect2 plate{{x - 170.0f, y - 360.0f}, {340.0f, 70.0f}};
    r.draw_rounded_rect(plate, 14.0f, tint);
    r.draw_rounded_rect_outline(plate, 14.0f, GOLD, 3.0f);
    TableText::draw_centered(r, engine::TranslationServer::get().translate(sign), plate.center(),
                             30, Color::white());
}

void ShopView::draw(engine::Renderer& r) {
    _draw_counter(r);
    Global& global = Global::get();
    if (global.is_cocktail_available())
        _draw_bar(r, _layout.cocktail_x(), "UI_COCKTAIL_BAR", Color::from_rgba8(0x8e, 0x3b, 0x8f));
    if (global.is_tapas_available())
        _draw_bar(r, _layout.tapas_x(), "UI_TAPAS_BAR", Color::from_rgba8(0xc0, 0x6a, 0x2a));
}

}  // namespace game
