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
        _folder = std::filesystem::temp_directory_path() /
                  ("cuebound_picture_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        engine::UserFolder::set_override(_folder);
        engine::MainLoop::Settings settings;
        settings.window = {"picture", width, height, /*headless=*/true};
        settings.frames = frames;
        settings.screenshot = _folder / "last_frame.png";
        _loop = engine::MainLoop::create(settings);
        if (!_loop) return;
        _loop->canvas().set_clear_color(engine::Color::from_rgba8(18, 22, 30));
        _command_line.headless = true;
        _command_line.seed = "7";
        _app = std::make_unique<GameApp>(_command_line, *_loop);
    }
    ~GamePicture() {
        _app.reset();
        _loop.reset();
        engine::UserFolder::set_override({});
        std::filesystem::remove_all(_folder);
    }

    /// False when no offscreen window could be opened here.
    bool available() const { return _app != nullptr; }

    /// Plays the frames; `first_frame` adds to the game's tree before its first step, and
    /// `each_frame` sees the tree before every step with the frame's number. The last frame, or
    /// nothing when the run failed.
    std::optional<engine::Image> play(
        std::function<void(engine::SceneTree&)> first_frame = {},
        std::function<void(engine::SceneTree&, long long)> each_frame = {}) {
        _loop->on_frame = [this, first_frame, each_frame](double) {
            if (first_frame && _loop->frame_count() == 0) first_frame(_loop->tree());
            if (each_frame) each_frame(_loop->tree(), _loop->frame_count());
        };
        if (_app->run() != 0) return std::nullopt;
        return engine::Image::load(_folder / "last_frame.png");
    }

private:
    std::filesystem::path _folder;
    CommandLine _command_line;
    std::unique_ptr<engine::MainLoop> _loop;
    std::unique_ptr<GameApp> _app;
};

}  // namespace game::test
