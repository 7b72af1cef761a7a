// Writes one picture of the game's controls in each of their states (normal, hovered, pressed,
// focused, disabled) and of its small popups as a window of the given size shows them, to check
// the interface's looks at a glance. Each cell is cut from a frame of its own, so every control
// shows its state at once; the popups are whole frames at half size.
//
//   build/control_sheet OUT.png [WxH] [CONTENT_FOLDER]

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/io/content_folder.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "game/app/services.h"
#include "game/data/game_info.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_checkbox.h"
#include "game/ui/custom_slider.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/multiselect_button.h"
#include "game/ui/overlay.h"
#include "game/ui/toggle_selector.h"

namespace {

using engine::Color;
using engine::Vec2;

// Each cell is cut from its frame at full size, so a control has to fit in this area together with
// its caption.
constexpr int CELL_W = 300;
constexpr int CELL_H = 120;
// main tests these by index (1 hovered, 2 pressed, 3 focused, 4 disabled), so a change of order
// must be made there too.
constexpr const char* STATES[] = {"normal", "hovered", "pressed", "focused", "disabled"};

// The recipe for one row of the grid. `make` adds a new control under the given node and returns a
// reference to it, so every state starts from an untouched control; `size` is applied afterwards
// by main.
struct Kind {
    const char* name;
    Vec2 size;
    std::function<engine::Control&(engine::Node&)> make;
};

std::vector<Kind> kinds() {
    using game::Colors;
    return {
        {"button",
         {200, 60},
         [](engine::Node& n) -> engine::Control& {
             return n.add_child<game::CustomButton>("UI_CONTINUE");
         }},
        {"negative button",
         {200, 60},
         [](engine::Node& n) -> engine::Control& {
             auto& b = n.add_child<game::CustomButton>("UI_NO", Colors::PRESETS::NEGATIVE);
             b.is_negative = true;
             return b;
         }},
        {"alert button",
         {200, 60},
         [](engine::Node& n) -> engine::Control& {
             auto& b = n.add_child<game::CustomButton>("UI_INFO", Colors::PRESETS::SETTINGS);
             b.set_alert(true);
             return b;
         }},
        {"end-round button",
         {210, 62},
         [](engine::Node& n) -> engine::Control& {
             return n.add_child<game::CustomButton>("UI_END_ROUND", Colors::PRESETS::ORANGE);
         }},
        {"check box",
         {240, 60},
         [](engine::Node& n) -> engine::Control& {
             auto& b = n.add_child<game::CustomCheckbox>("UI_SETTINGS");
             // Switched on, so that the row shows the checked look.
             b.set_toggle(true);
             return b;
         }},
        {"toggle on",
         {220, 60},
         [](engine::Node& n) -> engine::Control& {
             return n.add_child<game::CustomToggle>("UI_LANGUAGE", true);
         }},
        {"toggle off",
         {220, 60},
         [](engine::Node& n) -> engine::Control& {
             return n.add_child<game::CustomToggle>("UI_LANGUAGE", false);
         }},
        {"option cycler",
         {280, 60},
         [](engine::Node& n) -> engine::Control& {
             auto& m = n.add_child<game::MultiselectButton>();
             // The options go in before set_index, which picks the first of them.
             m.options = {std::pair{1280, 720}, std::pair{1920, 1080}};
             m.set_index(0, true);
             return m;
         }},
        {"slider",
         {280, 44},
         [](engine::Node& n) -> engine::Control& {
             auto& s = n.add_child<game::CustomSlider>();
             s.set_value(0.6f);
             return s;
         }},
    };
}

std::unique_ptr<engine::InputEvent> motion(Vec2 p) {
    auto e = std::make_unique<engine::MouseMotionEvent>();
    e->position = p;
    return e;
}

// A left button press, or its release when `pressed` is false.
std::unique_ptr<engine::InputEvent> button(Vec2 p, bool pressed) {
    auto e = std::make_unique<engine::MouseButtonEvent>();
    e->button = engine::MouseButton::LEFT;
    e->pressed = pressed;
    e->position = p;
    return e;
}

// Drives the main loop by hand, a counted number of frames at a time, and takes pictures between
// them. It keeps only a reference, so the loop must outlive it.
class Sheet {
public:
    Sheet(engine::MainLoop& loop) : loop_(loop) {}

    // Runs `count` frames of a fixed length, so the result does not hang on how fast the machine
    // is. The events all go into the first frame, after begin_frame and before the step that
    // handles them; with a count of 0 they are dropped.
    void frames(int count, std::vector<std::unique_ptr<engine::InputEvent>> events = {}) {
        for (int i = 0; i < count; ++i) {
            loop_.input_router().begin_frame();
            if (i == 0)
                for (auto& e : events) loop_.input_router().push(std::move(e));
            loop_.tree().step(engine::MainLoop::HEADLESS_FRAME_TIME);
        }
    }
    engine::Image shot() {
        // Draws without stepping the tree, so the picture shows the state the last frame left.
        loop_.canvas().draw_frame();
        return loop_.renderer().read_pixels();
    }

private:
    engine::MainLoop& loop_;
};

/// Copies `from`'s rectangle into `to` at `at`, shrunk by `shrink` (box filter).
void blit(const engine::Image& from, int fx, int fy, int fw, int fh, engine::Image& to, int tx,
          int ty, int shrink = 1) {
    // Division drops a remainder: a height of 721 shrunk by 2 gives 360 rows, the same as thumb_h
    // in main.
    for (int y = 0; y < fh / shrink; ++y)
        for (int x = 0; x < fw / shrink; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < shrink; ++dy)
                for (int dx = 0; dx < shrink; ++dx) {
                    int sx = fx + x * shrink + dx, sy = fy + y * shrink + dy;
                    // Points outside the source add nothing yet still count in the divisor, so a
                    // block across the edge fades toward transparent black.
                    if (sx < 0 || sy < 0 || sx >= from.width() || sy >= from.height()) continue;
                    Color c = from.get_pixel(sx, sy);
                    r += c.r, g += c.g, b += c.b, a += c.a;
                }
            const float n = static_cast<float>(shrink * shrink);
            int px = tx + x, py = ty + y;
            // Clips at the right and bottom only, so tx and ty must not be negative.
            if (px < to.width() && py < to.height())
                to.set_pixel(px, py, Color(r / n, g / n, b / n, a / n));
        }
}

// Returns the label so that a caller can change it further, as the popup pictures do with a larger
// font.
engine::Label& caption(engine::Node& layer, const std::string& text, Vec2 at) {
    auto& label = layer.add_child<engine::Label>(text, "Caption");
    label.set_position(at);
    label.set_font_size(16);
    label.set_font_color(Color::from_rgba8(0xe8, 0xe4, 0xda));
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: control_sheet OUT.png [WxH] [CONTENT_FOLDER]\n");
        return 2;
    }
    int width = 1280, height = 720;
    // Both numbers are needed: "1280" alone matches one and is refused.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "control_sheet: a size is WxH, not '%s'\n", argv[2]);
        return 2;
    }
    if (!engine::ContentFolder::find(game::GAME_ID, argc > 3 ? argv[3] : "")) return 1;
    // Translations need the content folder found above, and are loaded before any control is made
    // with a UI_ key.
    engine::TranslationServer::get().load_folder(engine::ContentFolder::file("translations"));
    engine::MainLoop::Settings settings;
    settings.window = {"controls", width, height, /*headless=*/true};
    auto loop = engine::MainLoop::create(settings);
    if (!loop) return 1;
    loop->canvas().set_clear_color(Color::from_rgba8(0x1c, 0x3d, 0x33));

    // Declared after the loop, so the services are destroyed before it.
    game::Services services;
    services.start();
    services.input_manager->set_route(&loop->input_router());
    Sheet sheet(*loop);
    sheet.frames(2);

    const std::vector<Kind> all = kinds();
    // Must equal the number of entries in `shown` below, because the sheet's height is fixed
    // before that list is built. With too small a count, the rows beyond it would be clipped away.
    const int popups = 7;
    const int thumb_w = width / 2, thumb_h = height / 2;
    // At 1280x720 a thumbnail is 640x360, so two fit in the grid's 1500 pixels and seven popups
    // take four rows. A 3840 wide window has thumbnails of 1920: the max keeps one per row, and
    // the sheet widens to hold it.
    const int thumbs_per_row = std::max(1, (5 * CELL_W) / thumb_w);
    const int sheet_w = std::max(5 * CELL_W, thumbs_per_row * thumb_w);
    const int grid_h = static_cast<int>(all.size()) * CELL_H;
    const int thumb_rows = (popups + thumbs_per_row - 1) / thumbs_per_row;
    engine::Image out(sheet_w, grid_h + thumb_rows * thumb_h, Color::from_rgba8(0x14, 0x18, 0x20));

    // The caption's place in the window. The control goes to (50, 74) and the cut starts at (30,
    // 34), so the widest control, 280, ends at 330, just where the cut does.
    const Vec2 cell_at{40.0f, 40.0f};
    for (size_t k = 0; k < all.size(); ++k) {
        for (int s = 0; s < 5; ++s) {
            // Every cell gets its own layer, removed after its picture, so neither the control nor
            // its state carries over.
            auto& stage = loop->tree().root().add_child<engine::CanvasLayer>("Stage");
            caption(stage, std::string(all[k].name) + " - " + STATES[s], cell_at);
            engine::Control& control = all[k].make(stage);
            control.set_rect({cell_at + Vec2{10, 34}, all[k].size});
            // Taken after set_rect, because the pointer events below aim at the control's final
            // place.
            const Vec2 c = control.get_global_rect().center();
            std::vector<std::unique_ptr<engine::InputEvent>> events;
            // The pointer is moved for every state: onto the control for hovered and pressed,
            // otherwise out of the window, where it cannot leave a hover from the cell before.
            events.push_back(motion(s == 1 || s == 2 ? c : Vec2{-50, -50}));
            // The press follows the motion in the same frame and is not released until the picture
            // is taken, so the button is held down throughout.
            if (s == 2) events.push_back(button(c, true));
            if (s == 3) {
                control.grab_focus();
                // Showing the focus is a switch of the router's own, apart from which control has
                // it; it is turned off again after the picture.
                loop->input_router().gui().set_focus_visible(true);
            }
            if (s == 4) {
                // The cycler is disabled through its two arrow buttons. A control that is neither
                // of these types stays as it is, and its last cell shows it enabled with the
                // pointer away.
                if (auto* b = dynamic_cast<game::CustomButton*>(&control)) b->set_disabled(true);
                if (auto* m = dynamic_cast<game::MultiselectButton*>(&control)) {
                    m->button_left->set_disabled(true);
                    m->button_right->set_disabled(true);
                }
            }
            // 24 frames give a change of look time to play out before the picture.
            sheet.frames(24, std::move(events));
            engine::Image frame = sheet.shot();
            blit(frame, static_cast<int>(cell_at.x) - 10, static_cast<int>(cell_at.y) - 6, CELL_W,
                 CELL_H, out, s * CELL_W, static_cast<int>(k) * CELL_H);
            std::vector<std::unique_ptr<engine::InputEvent>> up;
            // Sent for every state, pressed or not, so that no cell begins with the button held.
            // It is let go away from the control, and while the control still exists.
            up.push_back(button({-50, -50}, false));
            sheet.frames(1, std::move(up));
            loop->input_router().gui().set_focus_visible(false);
            loop->tree().root().remove_child(stage);
        }
    }

    game::UIManager& ui = *services.ui_manager;
    // Each entry is a caption and the action that opens its popup. The actions capture by
    // reference and run only in the loop below, one at a time.
    const std::vector<std::pair<const char*, std::function<void()>>> shown = {
        {"question", [&] { ui.open_confirm("UI_OVERRIDE_RUN_TITLE", "UI_ABOUT_TEXT"); }},
        {"notice", [&] { ui.open_confirm("UI_OUTDATED", "UI_NO_PATCHNOTES", true); }},
        {"daily leaderboards (offline)", [&] { ui.open_leaderboards("2025-01-01"); }},
        {"settings (stand-in)", [&] { ui.open_settings(); }},
        {"information", [&] { ui.open_info(); }},
        {"two popups stacked",
         [&] {
             ui.open_cube_added(nullptr);
             // The first popup gets a frame of its own before the second opens over it.
             sheet.frames(1);
             ui.open_confirm("UI_QUESTION", "UI_ABOUT_TEXT");
         }},
        {"achievement toast and scene cover",
         [&] {
             ui.show_toast("UI_ACHIEVEMENT");
             ui.overlay().cover();
         }},
    };
    for (size_t i = 0; i < shown.size(); ++i) {
        auto& stage = loop->tree().root().add_child<engine::CanvasLayer>("Stage");
        // A high layer, to keep the caption above what is opened next.
        stage.set_layer(2000);
        caption(stage, shown[i].first, {16, static_cast<float>(height) - 30.0f}).set_font_size(24);
        shown[i].second();
        // The last entry gets a shorter wait, so its toast and cover are caught early. The choice
        // goes by position: an entry added after it would take the short wait instead.
        sheet.frames(i + 1 == shown.size() ? 12 : 45);
        engine::Image frame = sheet.shot();
        const int col = static_cast<int>(i) % thumbs_per_row,
                  row = static_cast<int>(i) / thumbs_per_row;
        // Popups fill the rows below the grid: with two per row, entry 5 goes to column 1 of row
        // 2.
        blit(frame, 0, 0, width, height, out, col * thumb_w, grid_h + row * thumb_h, 2);
        // Everything is closed and given 40 frames to settle, so that the next picture does not
        // show remains of this one.
        ui.instant_close_all();
        sheet.frames(40);
        loop->tree().root().remove_child(stage);
    }
    out.save_png(argv[1]);
    std::printf("control_sheet: %zu controls x 5 states and %zu popups at %dx%d -> %s\n",
                all.size(), shown.size(), width, height, argv[1]);
    // Empties the tree while the services and the loop are still alive, since both are destroyed
    // on return. Child 0 is taken each time because the list shortens with every removal.
    while (loop->tree().root().child_count() > 0)
        loop->tree().root().remove_child(*loop->tree().root().child(0));
    return 0;
}
