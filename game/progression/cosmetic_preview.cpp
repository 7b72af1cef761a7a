/*
 * Paints a small picture of a cosmetic from its data and a rectangle. draw_picture chooses a
 * painter by type: the cloth, walls and floor painters get the cosmetic's SurfaceLook, while the
 * palette and bar painters read the cosmetic itself. The painters keep no state between calls, so
 * a drawer option can use the static draw_picture without owning a CosmeticPreview. The control
 * form only adds a held cosmetic and its own size as the area.
 */
#include "game/progression/cosmetic_preview.h"

#include "engine/render/renderer.h"
#include "game/shop/shop_look.h"
#include "game/table/ball_face.h"
#include "game/table/pattern_painter.h"
#include "game/table/table_looks.h"
#include "game/ui/item_disc.h"

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;
using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;

namespace {

constexpr float CORNER = 10.0f;
constexpr float PREVIEW_CELL = 18.0f;

// A fresh TableLooks with just the cloth look replaced works out the colours; the rest of it stays
// as default constructed.
void draw_cloth(engine::Renderer& r, const Rect2& area, const SurfaceLook& look) {
    TableLooks looks;
    looks.cloth_look = look;
    r.draw_rounded_rect(area, CORNER, looks.palette[0]);
    // The inset leaves 8 of the rounded shape drawn before it showing all round as a rim.
    const Rect2 cloth = area.grown(-8.0f);
    r.draw_rect(cloth, looks.cloth());
    r.draw_circle(cloth.center(), cloth.size.x * 0.3f, looks.cloth_light().with_alpha(0.5f));
    PatternPainter::paint(r, cloth, look.pattern, looks.cloth_detail(), PREVIEW_CELL);
}

void draw_walls(engine::Renderer& r, const Rect2& area, const SurfaceLook& look) {
    TableLooks looks;
    looks.walls = look;
    r.draw_rounded_rect(area, CORNER, looks.wood());
    PatternPainter::paint(r, area.grown(-4.0f), look.pattern, looks.wood_detail(), PREVIEW_CELL);
    r.draw_rounded_rect_outline(area.grown(-3.0f), CORNER, looks.wood_light(), 3.0f);
    // The corner of the cloth the frame holds.
    const Rect2 cloth{area.position + area.size * 0.4f, area.size * 0.6f};
    // The cloth starts 40% in and spans 60%, so it ends flush with the bottom right corner: 40 to
    // 100 in an area 100 wide. It comes last to cover the pattern and outline there.
    r.draw_rect(cloth, looks.palette[0]);
    r.draw_rect(cloth.grown(-6.0f), looks.cloth());
}

void draw_floor(engine::Renderer& r, const Rect2& area, const SurfaceLook& look) {
    const ShopLook shop;
    r.draw_rounded_rect(area, CORNER, look.base.value_or(shop.floor));
    Rect2 inner = area.grown(-4.0f);
    const Color line = look.detail.value_or(shop.floor_line);
    // Planks bypass PatternPainter. In an area 100 high the inner part is 92, so seams fall at 12,
    // 32, 52 and 72 from its top.
    if (look.pattern == "planks") {
        // The floor's seams, closer so a few show.
        for (float y = inner.position.y + 12.0f; y < inner.end().y; y += 20.0f)
            r.draw_rect({{inner.position.x, y}, {inner.size.x, 3.0f}}, line);
        return;
    }
    PatternPainter::paint(r, inner, look.pattern, line, PREVIEW_CELL);
}

void draw_palette(engine::Renderer& r, const Rect2& area, const Cosmetic& cosmetic) {
    // The loop below reads indexes 0 to 4, so full_palette must give at least five colours, even
    // for the empty list used when there is no extra resource.
    const auto palette = TableLooks::full_palette(
        cosmetic.extra_resource ? cosmetic.extra_resource->colors : std::vector<Color>{});
    r.draw_rounded_rect(area, CORNER, Color(0.08f, 0.09f, 0.12f));
    // The five colours of the palette that matter most, the cloth's the widest.
    constexpr size_t ORDER[] = {1, 0, 2, 3, 4};
    const Rect2 inner = area.grown(-6.0f);
    // The shares add up to 1, so the strips fill the inner width: at 100 wide they start at 0, 36,
    // 52, 68 and 84.
    const float widths[] = {0.36f, 0.16f, 0.16f, 0.16f, 0.16f};
    float x = inner.position.x;
    for (size_t i = 0; i < 5; ++i) {
        const float w = inner.size.x * widths[i];
        r.draw_rect({{x, inner.position.y}, {w, inner.size.y}}, palette[ORDER[i]]);
        x += w;
    }
}

void draw_bar(engine::Renderer& r, const Rect2& area, const Cosmetic& cosmetic) {
    r.draw_rounded_rect(area, CORNER, Color::from_rgba8(0x3b, 0x2a, 0x3f));
    // The counter band stops half a corner radius above the bottom: 70 to 95 in an area 100 high.
    r.draw_rect({{area.position.x, area.end().y - area.size.y * 0.3f},
                 {area.size.x, area.size.y * 0.3f - CORNER * 0.5f}},
                Color::from_rgba8(0x8c, 0x55, 0x32));
    if (engine::TexturePtr picture =
            ItemDisc::emoji_texture(BallFace::emoji_of(cosmetic.texture))) {
        // Taking the shorter side keeps the picture square and inside the area: 120 by 80 gives
        // 49.6.
        const float side = std::min(area.size.x, area.size.y) * 0.62f;
        r.draw_texture_rect(picture, {area.center() - Vec2{side, side} * 0.5f, {side, side}});
    }
}

}  // namespace

CosmeticPreview::CosmeticPreview() : engine::Control("CosmeticPreview") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void CosmeticPreview::set_cosmetic(CosmeticPtr new_cosmetic) {
    cosmetic = std::move(new_cosmetic);
}

void CosmeticPreview::draw_control(engine::Renderer& r) {
    if (cosmetic) draw_picture(r, {{}, get_size()}, *cosmetic);
}

void CosmeticPreview::draw_picture(engine::Renderer& r, const Rect2& area,
                                   const Cosmetic& cosmetic) {
    // A type without a case draws nothing.
    switch (cosmetic.type) {
        case COSMETIC_TYPE::TABLE_MAIN:
            return draw_cloth(r, area, cosmetic.get_surface_look());
        case COSMETIC_TYPE::TABLE_WALLS:
            return draw_walls(r, area, cosmetic.get_surface_look());
        case COSMETIC_TYPE::SHOP_FLOOR:
            return draw_floor(r, area, cosmetic.get_surface_look());
        case COSMETIC_TYPE::GRADIENT:
            return draw_palette(r, area, cosmetic);
        case COSMETIC_TYPE::BAR:
            return draw_bar(r, area, cosmetic);
    }
}

}  // namespace game
