/*
 * Paints the shop's sliding scenery and places the nodes that live in it. The constructor adds a
 * backdrop, three lamps, the shopkeeper and two voucher labels; apply_layout then stores the
 * layout and moves the lamps and shopkeeper to match. The backdrop reads the view's layout and
 * look by reference, so changes made through apply_layout and set_floor show at its next draw.
 * show_sets prepares the poster records ahead of time, and draw paints the counter with them, then
 * the voucher counts, then whichever bars are available. Motion comes from the game's clock, or
 * from values the labels hold, so drawing changes no state here.
 */
#include "game/shop/shop_view.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/shop/shop_girl.h"
#include "game/shop/shop_light.h"
#include "game/shop/voucher_picture.h"
#include "game/table/ball_face.h"
#include "game/table/pattern_painter.h"
#include "game/table/table_text.h"
#include "game/ui/ticket_info_label.h"

#include <cmath>
#include <map>
#include <memory>

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

const Color GOLD = Color::from_rgba8(0xf2, 0xc0, 0x5c);

// Measured down from the view's centre as a share of its half height: with a half height of 500
// the floor line lies at 160.
constexpr float FLOOR_Y_SHARE = 0.32f;
/// Behind the characters, who stand behind the counters.
constexpr int BACKDROP_LAYER = -2;
constexpr int CHARACTER_LAYER = -1;
constexpr int DUST_MOTES = 18;
constexpr int SNOWFLAKES = 48;
/// The voucher counts stand this far either side of their place.
constexpr float VOUCHER_SPREAD = 70.0f;

// In portrait the floor starts 140 below the counter's bottom edge, in landscape at a fixed share
// of the half height. The wall bands, dust, snow and the lamps' reach all take the line from here,
// so they agree on where the floor is.
float floor_line_y(const ShopLayout& l) {
    return l.portrait ? l.counter_top.end().y + 140.0f : l.half.y * FLOOR_Y_SHARE;
}

/// The lamps hang over the counter, a little apart; in portrait right of the corner where the
/// clock and the seed stand.
float lamp_x(const ShopLayout& l, int i) {
    // Lamps 0, 1 and 2 land at -0.1, 0.32 and 0.74 of the half width.
    if (l.portrait) return l.half.x * (-0.1f + 0.42f * static_cast<float>(i));
    // The middle lamp hangs exactly at the counter's x, the other two 0.36 of the counter's width
    // to either side.
    return l.counter_x + static_cast<float>(i - 1) * l.counter_top.size.x * 0.36f;
}

// Ten above the view's top edge. The lamps start ten below this line, so their cords begin right
// at the edge.
float ceiling_y(const ShopLayout& l) {
    return -l.half.y - 10.0f;
}

/// Shelves of bottles or jars on the wall behind a bar, behind its keeper.
void draw_shelves(engine::Renderer& r, const ShopLayout& l, const ShopLook& look, float x) {
    const float y = l.counter_top.position.y;
    const float left = x - l.counter_top.size.x * 0.5f, width = l.counter_top.size.x;
    for (int shelf = 0; shelf < 2; ++shelf) {
        // The shelves stand 120 and 230 above the counter's top.
        float sy = y - 120.0f - shelf * 110.0f;
        r.draw_rect({{left + 40.0f, sy}, {width - 80.0f, 10.0f}}, look.wood_dark);
        for (int i = 0; i < 7; ++i) {
            // Seven bottles leave six gaps, so the first stands 80 in from the left end and the
            // last 80 in from the right.
            float bx = left + 80.0f + i * (width - 160.0f) / 6.0f;
            // The remainder wraps the hue back below 1: the last bottle of the upper shelf with a
            // bottle_hue of 0.1 gives 0.66 + 0.3 + 0.1 = 1.06, which becomes 0.06.
            Color glass =
                Color::from_hsv(std::fmod(0.11f * i + 0.3f * shelf + look.bottle_hue, 1.0f),
                                look.bottle_saturation, 0.85f, 0.9f);
            r.draw_rounded_rect({{bx - 11.0f, sy - 52.0f}, {22.0f, 52.0f}}, 6.0f, glass);
            // The neck reaches two units down into the body, so the body's rounded top leaves no
            // gap between them.
            r.draw_rect({{bx - 4.0f, sy - 66.0f}, {8.0f, 16.0f}}, glass.lerp(Color::black(), 0.3f));
        }
    }
}

/// The wall and floor that run behind every station.
class Backdrop : public engine::Node2D {
public:
    Backdrop(const ShopLayout& layout, const ShopLook& look)
        : engine::Node2D("Backdrop"), layout_(layout), look_(look) {
        set_z_index(BACKDROP_LAYER);
    }
    void draw(engine::Renderer& r) override;

private:
    void draw_dust(engine::Renderer& r, float floor_y) const;
    void draw_snow(engine::Renderer& r, float left, float right, float floor_y) const;
    void draw_cobweb(engine::Renderer& r, Vec2 corner, float side) const;

    // Both refer to members of the ShopView that adds this node, so they must outlive it. Copies
    // here would miss a later layout or floor change.
    const ShopLayout& layout_;
    const ShopLook& look_;
};

}  // namespace

// look is declared before season_ in the class, so it is built first and season_ can copy it.
// season_ keeps the untouched season colours after set_floor has overwritten those in look.
ShopView::ShopView()
    : engine::Node2D("Stations"),
      look(ShopLook::for_season(ShopLook::equipped_season())),
      season_(look) {
    add_child<Backdrop>(layout_, look);
    // The loop variable is a reference to the array's pointer, so the assignment fills lights
    // itself.
    for (ShopLight*& light : lights) {
        light = &add_child<ShopLight>(0.0f, look.lamp_shade, look.lamp_light);
        light->set_z_index(BACKDROP_LAYER);
    }
    girl = &add_child<ShopGirl>();
    girl->set_z_index(CHARACTER_LAYER);
    snack_vouchers = &add_child<TicketInfoLabel>();
    cocktail_vouchers = &add_child<TicketInfoLabel>();
}

// Has to run before the first draw that matters, as the counter, posters and backdrop all take
// their places from the stored copy.
void ShopView::apply_layout(const ShopLayout& layout) {
    layout_ = layout;
    girl->set_position(layout.shopkeeper);
    for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
        ShopLight& light = *lights[static_cast<size_t>(i)];
        // The same point where Backdrop::draw starts the lamp's cord. Change both together, or the
        // light parts from its shade.
        light.set_position({lamp_x(layout, i), ceiling_y(layout) + 10.0f});
        // Counted from the light's own place, ten below the ceiling, this ends 30 above the floor
        // line.
        light.reach = floor_line_y(layout) - ceiling_y(layout) - 40.0f;
    }
}

// The pattern is taken as given, but a missing colour falls back to season_ and not to look, which
// may still hold the colours of an earlier cosmetic.
void ShopView::set_floor(const SurfaceLook& floor) {
    look.floor_pattern = floor.pattern;
    look.floor = floor.base.value_or(season_.floor);
    look.floor_line = floor.detail.value_or(season_.floor_line);
}

// Swings between 0.5 and 0.7, one full breath taking about 3.14 units of the clock. The phase is
// computed in double so that it stays smooth when the clock has grown large.
float ShopView::counter_light_opacity() const {
    const double t = Global::get().global_t();
    return COUNTER_LIGHT_BASE +
           COUNTER_LIGHT_SWING * static_cast<float>(std::sin(COUNTER_LIGHT_RATE * t));
}

// Snack vouchers stand 70 to the left of the layout's place, cocktail vouchers 70 to the right.
Vec2 ShopView::voucher_position(bool cocktail) const {
    return layout_.vouchers + Vec2{cocktail ? VOUCHER_SPREAD : -VOUCHER_SPREAD, 0.0f};
}

// Subtracting the node's x cancels the slide: with a half width of 900 and the node at -500, the
// left edge is -400 here and -900 in the parent. The y position is not subtracted, so this relies
// on the node moving sideways only.
std::optional<Rect2> ShopView::get_clip_rect() const {
    // The shop's view, in this node's space: it slides, the view does not.
    return Rect2{Vec2{-layout_.half.x - get_position().x, -layout_.half.y}, layout_.half * 2.0f};
}

// Replaces both kinds of poster on each call. An id the database doesn't know is skipped and takes
// up no place.
void ShopView::show_sets(const std::vector<std::string>& sets,
                         const std::vector<std::string>& seasonal, bool only_first) {
    BallDatabase& db = BallDatabase::get();
    // The translated name is stored with the picture, so a change of language reaches the posters
    // at the next show_sets.
    auto poster_of = [&db](const std::string& id) -> std::optional<Poster> {
        BallSetPtr set = db.get_set_by_id(id);
        if (!set) return std::nullopt;
        return Poster{poster_picture(*set), engine::TranslationServer::get().translate(set->name),
                      set->main_color};
    };
    posters_.clear();
    for (const std::string& id : sets) {
        // Counts the posters made, not the ids read: with only_first, an unknown first id still
        // lets the second one through. The limit of three also bounds the index into the layout's
        // poster places in draw_counter.
        if (posters_.size() >= 3 || (only_first && !posters_.empty())) break;
        if (auto p = poster_of(id)) posters_.push_back(*p);
    }
    // Cleared first, so an empty list or an unknown id leaves no seasonal poster from the previous
    // call.
    seasonal_.reset();
    if (!seasonal.empty()) seasonal_ = poster_of(seasonal.front());
}

void Backdrop::draw(engine::Renderer& r) {
    const ShopLayout& l = layout_;
    const ShopLook& k = look_;
    // The wall runs a full view width past the centre of each bar, so no end of it comes into
    // sight when the view is slid to a bar.
    float left = l.cocktail_x() - 2.0f * l.half.x, right = l.tapas_x() + 2.0f * l.half.x;
    float top = ceiling_y(l), bottom = l.half.y + 10.0f;
    float floor_y = floor_line_y(l);
    // Each band of the wall is drawn once, beside the next rather than under it: the shop fills
    // the window, so every layer under another would cost a window's worth of pixels.
    float rail_y = floor_y - 94.0f;
    // Starting at a multiple of 60 ties the stripes to the shop rather than to the left end. With
    // left at -130 the first stripe starts at -180.
    for (float x = std::floor(left / 60.0f) * 60.0f; x < right; x += 60.0f) {
        r.draw_rect({{x, top}, {26.0f, rail_y - top}}, k.wall_stripe);
        // The plain band between two stripes is cut to the wall's ends. For left at -130 and a
        // stripe from -180 to -154, it runs from -130 to -120; the test below drops a band with no
        // width.
        float gap = std::max(x + 26.0f, left), gap_end = std::min(x + 60.0f, right);
        if (gap_end > gap) r.draw_rect({{gap, top}, {gap_end - gap, rail_y - top}}, k.wall);
    }
    // The rail is 8 high and starts 94 above the floor, so it ends exactly where the 86 high
    // panelling begins.
    r.draw_rect({{left, rail_y}, {right - left, 8.0f}}, k.wood_dark);
    r.draw_rect({{left, floor_y - 86.0f}, {right - left, 86.0f}}, k.wainscot);
    const Rect2 floor{{left, floor_y}, {right - left, bottom - floor_y}};
    r.draw_rect(floor, k.floor);
    PatternPainter::paint(r, floor, k.floor_pattern, k.floor_line);
    // The lamps' cords and shades; their light is theirs to throw.
    for (int i = 0; i < 3; ++i) {
        Vec2 lamp{lamp_x(l, i), top + 10.0f};
        r.draw_line(lamp, lamp + Vec2{0, 40}, Color(0.1f, 0.08f, 0.08f), 3.0f);
        Vec2 shade[4] = {lamp + Vec2{-34, 70}, lamp + Vec2{34, 70}, lamp + Vec2{16, 38},
                         lamp + Vec2{-16, 38}};
        r.draw_polygon(shade, k.lamp_shade.lerp(Color::white(), 0.12f));
        r.draw_circle(lamp + Vec2{0, 72}, 10.0f, Color(0.25f, 0.22f, 0.2f));
    }
    const Global& global = Global::get();
    // Asked at each draw, as ShopView::draw does for the bars themselves, so shelves and bar
    // appear together.
    if (global.is_cocktail_available()) draw_shelves(r, l, k, l.cocktail_x());
    if (global.is_tapas_available()) draw_shelves(r, l, k, l.tapas_x());
    if (k.cobwebs) {
        // The last argument mirrors the web: 1 spreads it to the right of its corner, -1 to the
        // left.
        draw_cobweb(r, {-l.half.x, top}, 1.0f);
        draw_cobweb(r, {l.counter_top.end().x + 40.0f, top}, -1.0f);
    }
    if (k.dust) draw_dust(r, floor_y);
    if (k.snow) draw_snow(r, -l.half.x, l.half.x, floor_y);
}

// No mote is stored: its place follows from its index and the clock alone.
void Backdrop::draw_dust(engine::Renderer& r, float floor_y) const {
    // Motes drift slowly down through the lamps' light, each on its own sway.
    const double t = Global::get().global_t();
    const float top = ceiling_y(layout_) + 110.0f;
    // At least 1, because the remainder below would not be a number for a fall of zero.
    const float fall = std::max(floor_y - top - 40.0f, 1.0f);
    for (int i = 0; i < DUST_MOTES; ++i) {
        // A fixed scatter of up to 110 either side of the lamp, irregular from one index to the
        // next but the same in each frame.
        float spread = static_cast<float>(std::sin(i * 12.9898)) * 110.0f;
        float sway = static_cast<float>(std::sin(t * 0.4 + i * 1.7)) * 18.0f;
        // The index staggers the starts and the remainder sends a mote back to the top. With a
        // fall of 400, mote 8 starts at 429.6 - 400 = 29.6.
        float drop = std::fmod(static_cast<float>(i) * 53.7f + static_cast<float>(t) * 9.0f, fall);
        float glint = 0.5f + 0.5f * static_cast<float>(std::sin(t * 1.3 + i));
        // The index modulo 3 picks the lamp, giving each of the three six of the 18 motes.
        Vec2 at{lamp_x(layout_, i % 3) + spread + sway, top + drop};
        r.draw_circle(at, 1.4f + (i % 3) * 0.5f,
                      look_.dust_color.with_alpha(look_.dust_color.a * glint));
    }
}

void Backdrop::draw_snow(engine::Renderer& r, float left, float right, float floor_y) const {
    const double t = Global::get().global_t();
    const float top = ceiling_y(layout_);
    const float height = floor_y - top;
    for (int i = 0; i < SNOWFLAKES; ++i) {
        // Steps of the golden ratio's fraction spread the flakes evenly without a visible grid:
        // flakes 1, 2 and 3 fall at about 0.62, 0.24 and 0.85 of the width.
        float share = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        float sway = static_cast<float>(std::sin(t * 0.8 + i * 2.3)) * 12.0f;
        // As with the dust, the remainder restarts a flake at the ceiling once it reaches the
        // floor line.
        float drop =
            std::fmod(static_cast<float>(i) * 97.3f + static_cast<float>(t) * 38.0f, height);
        r.draw_circle({left + share * (right - left) + sway, top + drop}, 2.0f + (i % 4) * 0.6f,
                      Color(1.0f, 1.0f, 1.0f, 0.75f));
    }
}

void Backdrop::draw_cobweb(engine::Renderer& r, Vec2 corner, float side) const {
    // Threads fan out of the corner, crossed by sagging rings.
    const Color thread(0.85f, 0.88f, 0.95f, 0.35f);
    constexpr int THREADS = 5;
    constexpr float LENGTH = 120.0f;
    std::array<Vec2, THREADS> ends{};
    for (int i = 0; i < THREADS; ++i) {
        // Five threads make four steps of 22.5 degrees, from level along the ceiling to straight
        // down.
        float a = static_cast<float>(engine::PI) * 0.5f * static_cast<float>(i) / (THREADS - 1);
        ends[static_cast<size_t>(i)] = corner + Vec2{side * std::cos(a), std::sin(a)} * LENGTH;
        r.draw_line(corner, ends[static_cast<size_t>(i)], thread, 1.5f);
    }
    for (float ring : {0.3f, 0.55f, 0.8f})
        for (int i = 0; i + 1 < THREADS; ++i) {
            Vec2 a = corner.lerp(ends[static_cast<size_t>(i)], ring);
            Vec2 b = corner.lerp(ends[static_cast<size_t>(i) + 1], ring);
            // The middle of each ring piece is pulled 7 percent back toward the corner, which
            // bends the straight piece into a sag.
            Vec2 sag = corner.lerp((a + b) * 0.5f, 0.93f);
            r.draw_line(a, sag, thread, 1.2f);
            r.draw_line(sag, b, thread, 1.2f);
        }
}

// The cache holds weak pointers, so a picture is shared while something still uses it and freed
// afterwards; the next request then bakes it again.
engine::TexturePtr ShopView::poster_picture(const BallSet& set) {
    // The set's picture on its colour, baked the way a ball's face is.
    static std::map<std::string, std::weak_ptr<engine::Texture>> cache;
    if (engine::TexturePtr kept = cache[set.id].lock()) return kept;
    // Without a renderer no texture is made and nothing is cached, so a later call can still
    // succeed. draw_poster leaves out a null picture.
    if (!engine::Renderer::current()) return nullptr;
    BallResource face;
    face.texture = set.poster;
    // The same lightening that draw_poster gives the inner field, so the picture's ground matches
    // the paper around it.
    face.main_color = set.main_color.lerp(Color::white(), 0.15f);
    engine::TexturePtr made = engine::Texture::from_image(BallFace::bake_image(face));
    cache[set.id] = made;
    return made;
}

void ShopView::draw_poster(engine::Renderer& r, const Rect2& at, const Poster& poster) const {
    r.draw_rect({at.position + Vec2{5, 7}, at.size}, Color(0, 0, 0, 0.3f));
    const Color tint = look.poster_tint;
    r.draw_rect(at, Color(0.95f, 0.91f, 0.82f) * tint);
    Rect2 inner{at.position + Vec2{6, 6}, at.size - Vec2{12, 12}};
    r.draw_rect(inner, poster.color.lerp(Color::white(), 0.15f) * tint);
    if (poster.picture) {
        // The picture sits a tenth of its size above the middle to leave room for the name. An
        // inner height of 100 gives a size of 66, reaching 39.6 above the centre and 26.4 below.
        float s = inner.size.y * 0.66f;
        r.draw_texture_rect(poster.picture, {inner.center() - Vec2{s * 0.5f, s * 0.6f}, {s, s}},
                            std::nullopt, tint);
    }
    int font = at.size.y > 80.0f ? 14 : 9;
    TableText::draw_centered(r, poster.name, {inner.center().x, inner.end().y - font + 2.0f}, font,
                             Color::white());
    r.draw_circle({at.center().x, at.position.y + 3.0f}, 4.0f, Color(0.7f, 0.2f, 0.2f));
}

// Painted back to front: posters on the wall, the light over them, then the counter's front and
// its top.
void ShopView::draw_counter(engine::Renderer& r) const {
    const ShopLayout& l = layout_;
    for (size_t i = 0; i < posters_.size(); ++i) draw_poster(r, l.posters[i], posters_[i]);
    if (seasonal_) draw_poster(r, l.seasonal_poster, *seasonal_);
    Rect2 top = l.counter_top;
    Rect2 front{{top.position.x + 14.0f, top.position.y + 24.0f},
                {top.size.x - 28.0f, top.size.y - 24.0f}};
    // The counter light pools on the wall behind the counter and on its top.
    float glow = counter_light_opacity();
    Vec2 pool[4] = {{top.position.x + 40.0f, top.position.y - 150.0f},
                    {top.end().x - 40.0f, top.position.y - 150.0f},
                    {top.end().x, top.position.y + 30.0f},
                    {top.position.x, top.position.y + 30.0f}};
    // The light's own colour at zero alpha, so the fade upward changes only the opacity and not
    // the hue.
    Color clear = look.counter_light.with_alpha(0.0f);
    Color lit = look.counter_light.with_alpha(look.counter_light.a * glow);
    // Matched by index to the corners of pool: the upper two are clear, the lower two lit.
    Color pool_colors[4] = {clear, clear, lit, lit};
    r.draw_polygon_colors(pool, pool_colors);
    r.draw_rect({front.position + Vec2{0, 14}, front.size}, Color(0, 0, 0, 0.3f));
    r.draw_rect(front, look.wood);
    // Panels are 60 wide and 90 apart; the bound of 60 before the end keeps the last one within
    // the front.
    for (float x = front.position.x + 40.0f; x < front.end().x - 60.0f; x += 90.0f)
        r.draw_rounded_rect({{x, front.position.y + 70.0f}, {60.0f, front.size.y - 86.0f}}, 6.0f,
                            look.wood_dark.with_alpha(0.6f));
    r.draw_rounded_rect({top.position, {top.size.x, 30.0f}}, 10.0f, look.wood_top);
    r.draw_rect({{top.position.x, top.position.y + 24.0f}, {top.size.x, 6.0f}}, look.wood_dark);
    if (look.snow) {
        // Snow lies along the counter's edge in soft heaps.
        for (float x = top.position.x + 12.0f; x < top.end().x - 8.0f; x += 34.0f) {
            // The size follows from x alone, between 3 and 11, so the heaps differ from each other
            // but hold still between frames.
            float heap = 7.0f + 4.0f * static_cast<float>(std::sin(x * 0.37f));
            r.draw_circle({x, top.position.y + 2.0f}, heap, Color(0.97f, 0.98f, 1.0f));
        }
        // Drawn over the heaps to join them into one unbroken layer.
        r.draw_rounded_rect({top.position - Vec2{0, 4}, {top.size.x, 12.0f}}, 6.0f,
                            Color(0.97f, 0.98f, 1.0f));
    }
}

// A bar has the counter's width and top height, centred on x. The sign is a translation key,
// looked up at each draw.
void ShopView::draw_bar(engine::Renderer& r, float x, const char* sign, Color tint) const {
    const ShopLayout& l = layout_;
    float y = l.counter_top.position.y;
    Rect2 bar{{x - l.counter_top.size.x * 0.5f, y}, {l.counter_top.size.x, 130.0f}};
    r.draw_rect({bar.position + Vec2{0, 14}, bar.size}, Color(0, 0, 0, 0.3f));
    r.draw_rect(bar, tint.lerp(look.wood_dark, 0.6f));
    r.draw_rounded_rect({bar.position, {bar.size.x, 30.0f}}, 10.0f, tint.lerp(look.wood_top, 0.5f));
    // The sign's centre lies 325 above the bar's top.
    Rect2 plate{{x - 170.0f, y - 360.0f}, {340.0f, 70.0f}};
    r.draw_rounded_rect(plate, 14.0f, tint);
    r.draw_rounded_rect_outline(plate, 14.0f, GOLD, 3.0f);
    TableText::draw_centered(r, engine::TranslationServer::get().translate(sign), plate.center(),
                             30, Color::white());
}

// The labels supply only the number, scale and bob, while the painting happens here. A hidden
// label is skipped.
void ShopView::draw_vouchers(engine::Renderer& r) const {
    for (const TicketInfoLabel* label : {snack_vouchers, cocktail_vouchers}) {
        if (!label->visible) continue;
        bool cocktail = label == cocktail_vouchers;
        Vec2 at = voucher_position(cocktail) + Vec2{0.0f, static_cast<float>(label->bob_offset)};
        float s = static_cast<float>(label->scale);
        // The offsets grow with the scale as well, so picture and number keep their spacing while
        // the label swells.
        VoucherPicture::draw(r, engine::Transform2D::make(at + Vec2{18.0f * s, 0.0f}, 0.0f, {s, s}),
                             cocktail);
        TableText::draw_centered(r, std::to_string(label->shown_value), at - Vec2{28.0f * s, 0.0f},
                                 static_cast<int>(26.0f * s), Color::white());
    }
}

void ShopView::draw(engine::Renderer& r) {
    draw_counter(r);
    draw_vouchers(r);
    Global& global = Global::get();
    if (global.is_cocktail_available())
        draw_bar(r, layout_.cocktail_x(), "UI_COCKTAIL_BAR", Color::from_rgba8(0x8e, 0x3b, 0x8f));
    if (global.is_tapas_available())
        draw_bar(r, layout_.tapas_x(), "UI_TAPAS_BAR", Color::from_rgba8(0xc0, 0x6a, 0x2a));
}

}  // namespace game
