#pragma once
// The game as the app runs it, headless: a new run of seed 7 in a window (1280 x 720 unless
// told) for a number of frames, its last frame read back. The profile lives in a folder of its own,
// gone afterwards.

#include "engine/app/main_loop.h"
#include "engine/core/scene_tree.h"
#include "engine/io/user_folder.h"
#include "engine/render/image.h"
#include "game/app/command_line.h"
#include "game/app/game_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

namespace game::test {

class GamePicture {
public:
    explicit GamePicture(long long frames, int width = 1280, int height = 720) {
        // Other checkouts on the machine may run the same test at the same time.
        folder_ = std::filesystem::temp_directory_path() /
                  ("cuebound_picture_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        engine::UserFolder::set_override(folder_);
        engine::MainLoop::Settings settings;
        settings.window = {"picture", width, height, /*headless=*/true};
        settings.frames = frames;
        settings.screenshot = folder_ / "last_frame.png";
        loop_ = engine::MainLoop::create(settings);
        if (!loop_) return;
        loop_->canvas().set_clear_color(engine::Color::from_rgba8(18, 22, 30));
        command_line_.headless = true;
        command_line_.seed = "7";
        app_ = std::make_unique<GameApp>(command_line_, *loop_);
    }
    ~GamePicture() {
        app_.reset();
        loop_.reset();
        engine::UserFolder::set_override({});
        std::filesystem::remove_all(folder_);
    }

    /// The app's loop, whose input route the frames' events go down.
    engine::MainLoop& loop() { return *loop_; }
    /// The user folder the game keeps its files in.
    const std::filesystem::path& folder() const { return folder_; }

    /// False when no offscreen window could be opened here.
    bool available() const { return app_ != nullptr; }
    /// The round driver of the game's scene while one plays.
    GameManager* game() const { return app_ ? app_->game() : nullptr; }

    /// Plays the frames; `first_frame` adds to the game's tree before its first step, and
    /// `each_frame` sees the tree before every step with the frame's number. The last frame, or
    /// nothing when the run failed.
    std::optional<engine::Image> play(
        std::function<void(engine::SceneTree&)> first_frame = {},
        std::function<void(engine::SceneTree&, long long)> each_frame = {}) {
        loop_->on_frame = [this, first_frame, each_frame](double) {
            if (first_frame && loop_->frame_count() == 0) first_frame(loop_->tree());
            if (each_frame) each_frame(loop_->tree(), loop_->frame_count());
        };
        if (app_->run() != 0) return std::nullopt;
        return engine::Image::load(folder_ / "last_frame.png");
    }

private:
    std::filesystem::path folder_;
    CommandLine command_line_;
    std::unique_ptr<engine::MainLoop> loop_;
    std::unique_ptr<GameApp> app_;
};

}  // namespace game::test
