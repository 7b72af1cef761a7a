// The game screen at the window sizes a player meets: headless autoplayed runs, which skip
// drawing as the game does headless, pictured at their last frame, some after resizing the window
// while playing. Each display must lie inside the window, clear of the others and of the floating
// display in the corner, and show what it shows; while the camera glides to the shop and back no
// display may pass under the floating display.

#include "engine/app/main_loop.h"
#include "engine/io/user_folder.h"
#include "engine/render/image.h"
#include "game/app/game_app.h"
#include "game/run/game_manager.h"
#include "game/table/camera.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shot_pip.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/floating_ui.h"
#include "game/ui/seed_mark.h"
#include "game/ui/top_label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace game {
namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

bool red(Color c) {
    return c.r > 0.7f && c.g < 0.4f && c.b < 0.45f;
}
bool gold(Color c) {
    return c.r > 0.85f && c.g > 0.65f && c.b < 0.45f;
}
bool light(Color c) {
    return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f;
}

/// Whether any pixel of `area` passes `test`.
bool any_in(const engine::Image& image, Rect2 area, bool (*test)(Color)) {
    const int x0 = std::max(0, static_cast<int>(area.position.x));
    const int y0 = std::max(0, static_cast<int>(area.position.y));
    const int x1 = std::min(image.width(), static_cast<int>(area.end().x));
    const int y1 = std::min(image.height(), static_cast<int>(area.end().y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(image.get_pixel(x, y))) return true;
    return false;
}

bool encloses(Rect2 outer, Rect2 inner) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

Rect2 around(Vec2 center, float radius) {
    return {center - Vec2{radius, radius}, Vec2{radius, radius} * 2.0f};
}

/// A display as the frame showed it, in screen pixels.
struct Shown {
    std::string name;
    Rect2 rect;
    bool (*shows)(Color) = nullptr;  // what some of its pixels must be
};

/// A headless autoplayed run of seed 7 in a window of `sizes[0]`, resized to each next size
/// `frames_each` frames later; `watch` sees every frame before it runs.
class PlayedRun {
public:
    PlayedRun(std::vector<Vec2> sizes, long long frames_each) : sizes_(std::move(sizes)) {
        // Other checkouts on the machine may run the same test at the same time.
        user_dir_ = std::filesystem::temp_directory_path() /
                    ("cuebound_layout_" + std::to_string(::getpid()) + "_" +
                     std::to_string(sizes_.front().x) + "_" + std::to_string(sizes_.size()) + "_" +
                     std::to_string(frames_each));
        std::filesystem::remove_all(user_dir_);
        engine::UserFolder::set_override(user_dir_);
        shot_ = user_dir_ / "last_frame.png";
        // The offscreen driver keeps the drawing surface it opened with: open it as large as
        // the largest size, then resize to the first at once. The scene is built before the
        // first frame brings the window's event, so the canvas hears of the size now.
        Vec2 largest;
        for (Vec2 size : sizes_)
            largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
        engine::MainLoop::Settings settings;
        settings.window = {"layout", static_cast<int>(largest.x), static_cast<int>(largest.y),
                           /*headless=*/true};
        settings.frames = frames_each * static_cast<long long>(sizes_.size());
        settings.screenshot = shot_;
        loop_ = engine::MainLoop::create(settings);
        if (!loop_) return;
        _resize(sizes_.front());
        loop_->canvas().set_viewport_size(static_cast<int>(sizes_.front().x),
                                          static_cast<int>(sizes_.front().y));
        command_line_.headless = true;
        command_line_.autoplay = true;
        command_line_.seed = "7";
        app_ = std::make_unique<GameApp>(command_line_, *loop_);
        frames_each_ = frames_each;
    }
    ~PlayedRun() {
        app_.reset();
        loop_.reset();
        engine::UserFolder::set_override({});
        std::filesystem::remove_all(user_dir_);
    }

    bool available() const { return app_ != nullptr; }
    engine::MainLoop& loop() { return *loop_; }

    /// Plays to the end; false when the run failed.
    bool play(std::function<void(GameManager&)> watch = {}) {
        loop_->on_frame = [this, watch](double) {
            long long frame = loop_->frame_count();
            size_t next = static_cast<size_t>(frame / frames_each_);
            if (frame > 0 && frame % frames_each_ == 0 && next < sizes_.size())
                _resize(sizes_[next]);
            if (GameManager* game = app_->game(); game && watch) watch(*game);
        };
        if (app_->run() != 0) return false;
        image_ = engine::Image::load(shot_);
        return image_.has_value();
    }

    const engine::Image& image() const { return *image_; }
    GameManager& game() const { return *app_->game(); }

    /// What the last frame showed where, from the game's own state.
    std::vector<Shown> displays() const {
        GameManager& g = game();
        const Camera& camera = g.camera;
        const Table& table = g.table;
        auto screen = [&](Rect2 world) {
            Vec2 a = camera.world_to_screen(world.position),
                 b = camera.world_to_screen(world.end());
            return Rect2{a, b - a};
        };
        const DisplayLayout& layout = table.layout;
        std::vector<Shown> out = {{"round", screen(layout.round_panel), light},
                                  {"score", screen(layout.score_panel), light},
                                  {"money", screen(layout.money_panel), gold},
                                  {"hearts", screen(layout.hearts_panel), red}};
        for (size_t i = 0; i < table.pockets.size(); ++i) {
            const DisplayLayout::PocketLabel label =
                layout.pocket_label(table.pockets[i]->position);
            out.push_back({"pocket label " + std::to_string(i),
                           screen(around(label.at, label.radius)), gold});
        }
        const ShotsInfo& shots = *table.shots_info;
        for (size_t i = 0; i < shots.shot_pips.size(); ++i) {
            const ShotPip& pip = *shots.shot_pips[i];
            out.push_back({"pip " + std::to_string(i),
                           screen(around(pip.position, shots.pip_radius(pip))),
                           pip.spent ? nullptr : light});
        }
        const PocketedBallRow& row = *table.graveyard;
        const Vec2 across{row.offset.y, row.offset.x};
        const Vec2 track_size =
            row.offset * static_cast<float>(PocketedBallRow::MAX_RENDERED_BALLS) + across;
        out.push_back(
            {"pocketed row",
             screen({row.next_ball_position - row.offset * 0.5f - across * 0.5f, track_size}),
             nullptr});
        return out;
    }

    /// The floating display's parts, in screen pixels.
    std::vector<Rect2> floating_display() const {
        const FloatingUI& ui = game().floating_ui;
        std::vector<Rect2> parts;
        for (const engine::Control* part : {static_cast<const engine::Control*>(ui.clock_label),
                                            static_cast<const engine::Control*>(ui.seed_text_label),
                                            static_cast<const engine::Control*>(ui.seed_panel),
                                            static_cast<const engine::Control*>(ui.seed_image),
                                            static_cast<const engine::Control*>(ui.settings_button),
                                            static_cast<const engine::Control*>(ui.top_label)})
            parts.push_back(part->get_global_rect());
        return parts;
    }

    /// Keeps the picture where KEEP_LAYOUT_PICTURES names a folder, to look at.
    void keep(const std::string& name) const {
        std::string file = name;
        std::replace_if(
            file.begin(), file.end(), [](char c) { return !std::isalnum(c); }, '_');
        if (const char* folder = std::getenv("KEEP_LAYOUT_PICTURES"))
            image_->save_png(std::filesystem::path(folder) / (file + ".png"));
    }

private:
    void _resize(Vec2 size) {
        loop_->window().set_size(static_cast<int>(size.x), static_cast<int>(size.y));
    }

    std::vector<Vec2> sizes_;
    long long frames_each_ = 1;
    std::filesystem::path user_dir_;
    std::filesystem::path shot_;
    std::unique_ptr<engine::MainLoop> loop_;
    CommandLine command_line_;
    std::unique_ptr<GameApp> app_;
    std::optional<engine::Image> image_;
};

std::string label(const std::vector<Vec2>& sizes) {
    std::string out;
    for (Vec2 s : sizes)
        out += (out.empty() ? "" : " -> ") + std::to_string(static_cast<int>(s.x)) + "x" +
               std::to_string(static_cast<int>(s.y));
    return out;
}

TEST(LayoutPicture, EveryDisplayShowsInTheWindowClearOfTheOthers) {
    const Vec2 WIDE{1280, 720}, TALL{720, 1280}, BOXY{1000, 800};
    for (const std::vector<Vec2>& sizes : std::vector<std::vector<Vec2>>{
             {WIDE}, {TALL}, {BOXY}, {TALL, WIDE}, {WIDE, TALL, BOXY}, {BOXY, TALL, WIDE, TALL}}) {
        SCOPED_TRACE(label(sizes));
        PlayedRun run(sizes, 120);
        if (!run.available()) GTEST_SKIP() << "no offscreen window here";
        ASSERT_TRUE(run.play());
        const engine::Image& image = run.image();
        const Vec2 window = sizes.back();
        ASSERT_EQ(image.width(), static_cast<int>(window.x));
        ASSERT_EQ(image.height(), static_cast<int>(window.y));
        EXPECT_EQ(run.game().camera.is_portrait(), window.y > window.x);

        // Clear of the edges by more than the camera's recoil after a shot moves the view.
        const Rect2 screen = Rect2{{0, 0}, window}.grown(-6.0f);
        run.keep(label(sizes));
        const std::vector<Rect2> corner = run.floating_display();
        EXPECT_TRUE(any_in(image, run.game().floating_ui.clock_label->get_global_rect(), light));
        const std::vector<Shown> shown = run.displays();
        for (size_t i = 0; i < shown.size(); ++i) {
            const Shown& d = shown[i];
            EXPECT_TRUE(encloses(screen, d.rect)) << d.name << " is cut by the window's edge";
            for (Rect2 part : corner)
                EXPECT_FALSE(d.rect.intersects(part)) << d.name << " meets the floating display";
            if (d.shows) {
                EXPECT_TRUE(any_in(image, d.rect, d.shows)) << d.name << " shows nothing";
            }
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(d.rect.intersects(shown[j].rect))
                    << d.name << " meets " << shown[j].name;
        }
    }
}

TEST(LayoutPicture, NoDisplaySlidesUnderTheFloatingDisplayOnTheWayToTheShop) {
    for (Vec2 window : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{1000, 800}}) {
        SCOPED_TRACE(label({window}));
        PlayedRun run({window}, 3000);
        if (!run.available()) GTEST_SKIP() << "no offscreen window here";
        int gliding_frames = 0, crossings = 0;
        bool back_at_table = false;
        ASSERT_TRUE(run.play([&](GameManager& game) {
            const Camera& camera = game.camera;
            if (camera.logic_position() == Vec2{} && camera.target_position() == Vec2{}) {
                if (gliding_frames > 0) back_at_table = true;
                if (back_at_table) run.loop().quit();
                return;
            }
            // The loop skips drawing: draw this frame to look at it.
            ++gliding_frames;
            run.loop().canvas().draw_frame();
            engine::Image frame = run.loop().renderer().read_pixels();
            for (Rect2 part : run.floating_display())
                if (any_in(frame, part, gold) || any_in(frame, part, red)) {
                    if (const char* folder = std::getenv("KEEP_LAYOUT_PICTURES"))
                        frame.save_png(std::filesystem::path(folder) /
                                       ("crossing_" + std::to_string(gliding_frames) + ".png"));
                    ++crossings;
                    break;
                }
        }));
        EXPECT_GT(gliding_frames, 20);
        EXPECT_TRUE(back_at_table);
        EXPECT_EQ(crossings, 0) << "of " << gliding_frames << " frames";
    }
}

}  // namespace
}  // namespace game
