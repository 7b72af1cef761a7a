#pragma once
// Store screenshots: the current screen laid out and saved at each of the stores' 13 sizes,
// `screenshots/<category>/<name>_<w>x<h>.png` in the user folder, all rows of a category at once
// (`screenshots`, or Ctrl+P in a debug build) or one row per key press (the stagger mode), so the
// screen can be arranged for each size. While a capture runs the game stands paused, the hover
// card is drawn larger and stays on every picture.

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/services/developer_console.h"
#include "game/dev/screen_surface.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class StoreScreenshots : public engine::Object, public engine::TaskScope {
public:
    struct Resolution {
        const char* category;
        BaseSize size;
    };
    static constexpr std::array<Resolution, 13> SCREENSHOT_RESOLUTIONS = {{
        {"phone", {1080, 1920}},
        {"phone", {1920, 1080}},
        {"tablet10", {1440, 2560}},
        {"tablet10", {2560, 1440}},
        {"foldable", {2160, 2160}},
        {"foldable", {2048, 1536}},
        {"foldable", {1536, 2048}},
        {"foldable", {1600, 2560}},
        {"foldable", {2560, 1600}},
        {"ios_phone", {1320, 2868}},
        {"ios_tablet", {2064, 2752}},
        {"pc", {1920, 1080}},
        {"pc", {3840, 2160}},
    }};
    static constexpr double SCREENSHOT_SETTLE_TIME = 0.3;
    static constexpr double SCREENSHOT_INFO_DISPLAY_SCALE = 1.3;

    explicit StoreScreenshots(engine::DeveloperConsole& console) : console_(console) {}

    /// The window the pictures come from; null for none.
    void set_surface(ScreenSurface* surface) { surface_ = surface; }

    /// `screenshots`: the rows of `category` (every row when empty). Nothing while a capture or
    /// the stagger mode runs.
    void capture(const std::string& category);
    /// `screenshotname`: the name of the next capture, made safe; false (an error line) for one
    /// that cannot name a file.
    bool set_next_name(const std::string& name);
    /// `screenshotstagger`: turns the stagger mode on or off; nothing during a capture of rows.
    void toggle_stagger();
    /// The screenshot key: the next stagger step in stagger mode, else every row.
    void on_key();

    bool capturing() const;
    bool is_staggering() const { return stagger_; }
    /// The distinct categories, in table order.
    static std::vector<std::string> categories();
    /// The name with the characters a file name may not hold (separators among them) turned
    /// into underscores; empty when it cannot name a file in its folder: empty, dots alone
    /// ("." and ".." among them), or holding a control character.
    static std::string safe_file_name(const std::string& name);
    /// "2026-12-31_23-59-07": the local date and time.
    static std::string date_time_name();

    const std::string& next_name() const { return next_name_; }

private:
    engine::Task<> capture_rows(std::string category);
    engine::Task<> stagger_step();
    void begin();
    void end();
    std::string take_name();
    /// Saves the picture of one row; whether it was written.
    bool save_image(const Resolution& row, const std::string& name);
    std::filesystem::path folder() const;

    engine::DeveloperConsole& console_;
    ScreenSurface* surface_ = nullptr;
    std::string next_name_;
    bool rows_running_ = false;
    bool stagger_ = false;
    bool stagger_busy_ = false;
    size_t stagger_index_ = 0;
    std::string stagger_name_;
    bool was_paused_ = false;
};

}  // namespace game
