// Draws the tutorial's speaker portraits, the shopkeeper's face from her own figure and the
// bartender's in the same look, to content/ui/portraits/<speaker>.png. Headless: it needs no
// display. Run it after changing either character's looks and commit what it writes.
//
//   build/portrait_gen [content folder]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/io/content_folder.h"
#include "engine/render/renderer.h"
#include "game/app/services.h"
#include "game/data/game_info.h"
#include "game/dev/offscreen_picture.h"
#include "game/shop/girl_body.h"
#include "game/ui/tutorial_manager.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr int SIDE = 192;
/// The figures' heads stand this far above their feet.
constexpr float HEAD_Y = -196.0f;
// At this scale the 192 pixels of a side span about 142 units of the figure.
constexpr float FACE_SCALE = 1.35f;

// The bartender: short dark hair, a white collar, a waistcoat and a bow tie.
class BartenderFace : public engine::Node2D {
public:
    BartenderFace() : engine::Node2D("BartenderFace") {}

    // Coordinates are relative to the centre of the head, with y downwards. Later shapes cover
    // earlier ones, so the order of the calls matters: clothes, hair, skin, then the features.
    void draw(engine::Renderer& r) override {
        const Color skin = Color::from_rgba8(0xf3, 0xc9, 0xa4);
        const Color hair = Color::from_rgba8(0x3b, 0x2a, 0x24);
        const Color ink = Color::from_rgba8(0x2b, 0x22, 0x2a);
        const Vec2 head{0.0f, 0.0f};
        const Vec2 vest[4] = {{-70, 60}, {70, 60}, {92, 140}, {-92, 140}};
        r.draw_polygon(vest, Color::from_rgba8(0x5b, 0x3c, 0x8a));
        const Vec2 shirt[3] = {{-26, 58}, {26, 58}, {0, 120}};
        r.draw_polygon(shirt, Color::from_rgba8(0xf5, 0xf1, 0xea));
        // Larger than the face and 6 higher, so the hair shows 12 units above the skin (-62
        // against -50) and nothing under the chin, where both circles end at 50.
        r.draw_circle(head + Vec2{0, -6}, 56.0f, hair);
        r.draw_circle(head, 50.0f, skin);
        r.draw_circle(head + Vec2{-50, 6}, 10.0f, skin);
        r.draw_circle(head + Vec2{50, 6}, 10.0f, skin);
        // A cap of hair over the brow, cut straight across.
        std::vector<Vec2> cap;
        // Thirteen points run over the upper half of a circle, from the left end across the top to
        // the right end.
        for (int i = 0; i <= 12; ++i) {
            const float angle = engine::PI + engine::PI * static_cast<float>(i) / 12.0f;
            cap.push_back(head + Vec2::from_angle(angle) * 53.0f + Vec2{0.0f, 4.0f});
        }
        // Lifts the low ends of the arc to one height, which makes the straight edge: the end
        // points, at y 4, move to -18, while the top, at -49, stays.
        for (Vec2& point : cap) point.y = std::min(point.y, -18.0f);
        r.draw_polygon(cap, hair);
        for (float side : {-1.0f, 1.0f}) {
            r.draw_circle(head + Vec2{side * 19.0f, 4.0f}, 7.5f, ink);
            // The shift of -2.5 is not multiplied by side, so both highlights sit on the left of
            // their eye, as if lit from one place.
            r.draw_circle(head + Vec2{side * 19.0f - 2.5f, 1.5f}, 2.5f, Color::white());
            r.draw_line(head + Vec2{side * 28.0f, -14.0f}, head + Vec2{side * 12.0f, -12.0f}, hair,
                        4.0f);
            r.draw_circle(head + Vec2{side * 31.0f, 18.0f}, 8.0f, Color(0.94f, 0.5f, 0.5f, 0.45f));
        }
        // The angles lie evenly about a quarter turn, which points down here, so the arc is the
        // lower part of a circle: a smile.
        r.draw_arc(head + Vec2{0, 20}, 11.0f, 0.3f, 2.84f, 3.5f, ink);
        const Color bow = Color::from_rgba8(0xd8, 0x34, 0x2c);
        const Vec2 left[3] = {{0, 66}, {-22, 54}, {-22, 78}};
        const Vec2 right[3] = {{0, 66}, {22, 54}, {22, 78}};
        r.draw_polygon(left, bow);
        r.draw_polygon(right, bow);
        r.draw_circle({0, 66}, 6.0f, bow);
    }
};

// Takes over the figure and hangs it under a temporary tree that is freed on return. head is where
// the head's centre lies in the figure's own coordinates.
bool write(engine::MainLoop& loop, std::unique_ptr<engine::Node2D> figure, Vec2 head,
           const std::string& name) {
    engine::Node vp("vp");
    engine::Node2D& root = vp.add_child<engine::Node2D>("root");
    // Set 14 pixels below the middle to leave room for hair: the bartender's top, 62 units up,
    // lands near y 26.
    root.set_position(Vec2{SIDE * 0.5f, SIDE * 0.5f + 14.0f});
    root.set_scale({FACE_SCALE, FACE_SCALE});
    // Moving the figure by -head puts its head on the root's origin. A head at (0, -196) gives the
    // position (0, 196), and so lands on pixel (96, 110).
    root.add_child(std::move(figure)).set_position(-head);
    auto picture =
        game::draw_offscreen(loop.canvas(), loop.renderer(), vp, SIDE, SIDE, Color(0, 0, 0, 0));
    const std::filesystem::path out = engine::ContentFolder::file(
        std::string(game::TutorialManager::PORTRAITS_FOLDER) + "/" + name + ".png");
    std::filesystem::create_directories(out.parent_path());
    if (!picture || !picture->save_png(out)) {
        std::fprintf(stderr, "portrait_gen: could not write %s\n", out.c_str());
        return false;
    }
    std::printf("%s\n", out.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!engine::ContentFolder::find(game::GAME_ID, argc > 1 ? argv[1] : "")) return 1;
    // Declared before the loop, so it is destroyed after it; start() waits until the loop exists.
    game::Services services;
    engine::MainLoop::Settings window;
    window.window = {"portrait_gen", 64, 64, /*headless=*/true};
    auto loop = engine::MainLoop::create(window);
    if (!loop) return 1;
    services.start();
    auto girl = std::make_unique<game::GirlBody>();
    // Both flags must be set before the call to write, since the move leaves this pointer empty.
    girl->blink = false;
    girl->mouth_move = false;
    bool ok = write(*loop, std::move(girl), {0.0f, HEAD_Y}, "girl");
    // write stands left of && so that the second portrait is attempted even if the first failed.
    // The empty head position fits a face drawn around the origin.
    ok = write(*loop, std::make_unique<BartenderFace>(), {}, "boy") && ok;
    return ok ? 0 : 1;
}
