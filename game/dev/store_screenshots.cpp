/*
 * Saves the screen at each size in SCREENSHOT_RESOLUTIONS, either in one go or one row per key
 * press. capture starts capture_rows, which walks the table by itself; toggle_stagger starts the
 * manual mode, in which on_key runs stagger_step. Both pause the tree with begin, set the
 * surface's base size, let a frame be drawn, call save_image, and restore things with end. The
 * flags rows_running_, stagger_ and stagger_busy_ keep these runs from overlapping.
 */
#include "game/dev/store_screenshots.h"

#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/io/user_folder.h"
#include "game/services/effect_player.h"
#include "game/services/global.h"
#include "game/table/camera.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

std::string size_text(BaseSize size) {
    return fmt::format("({}, {})", size.width, size.height);
}

}  // namespace

std::vector<std::string> StoreScreenshots::categories() {
    std::vector<std::string> out;
    // Compares with the last name alone, so the table must keep the rows of a category together;
    // otherwise the category would be listed twice.
    for (const Resolution& row : SCREENSHOT_RESOLUTIONS)
        if (out.empty() || out.back() != row.category) out.push_back(row.category);
    return out;
}

// An empty result means the name is refused, which is also what an empty name gets. "a/b:c"
// becomes "a_b_c", while ".." is refused.
std::string StoreScreenshots::safe_file_name(const std::string& name) {
    std::string out;
    for (char c : name) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return {};  // a control character names no file
        const bool forbidden = std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        out += forbidden ? '_' : c;
    }
    // A name of dots alone would be the folder itself or its parent.
    if (out.find_first_not_of('.') == std::string::npos) return {};
    return out;
}

std::string StoreScreenshots::date_time_name() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0. Hyphens stand between the time parts because a
    // colon is among the characters safe_file_name replaces.
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

bool StoreScreenshots::capturing() const {
    return Global::get().hover.capturing_screenshots;
}

fs::path StoreScreenshots::folder() const {
    return engine::UserFolder::path() / "screenshots";
}

bool StoreScreenshots::set_next_name(const std::string& name) {
    std::string safe = safe_file_name(name);
    if (safe.empty()) {
        console_.error(fmt::format("A screenshot name must name a file, not '{}'", name));
        return false;
    }
    next_name_ = std::move(safe);
    console_.info(fmt::format("Next screenshot name: {}", next_name_));
    return true;
}

// A chosen name serves one run: it is cleared here, and the next run falls back to the date and
// time unless another is set.
std::string StoreScreenshots::take_name() {
    std::string name = next_name_.empty() ? date_time_name() : next_name_;
    next_name_.clear();
    return name;
}

void StoreScreenshots::begin() {
    engine::SceneTree* tree = engine::SceneTree::current();
    // Read before pausing, so that end can leave a game that was already paused as it was. Calling
    // begin again before end would overwrite this with true.
    was_paused_ = tree && tree->is_paused();
    if (tree) tree->set_paused(true);
    Global::get().hover.begin_capture();
}

void StoreScreenshots::end() {
    Global::get().hover.end_capture();
    if (surface_) surface_->set_base_size(std::nullopt);
    if (engine::SceneTree* tree = engine::SceneTree::current()) tree->set_paused(was_paused_);
}

bool StoreScreenshots::save_image(const Resolution& row, const std::string& name) {
    const fs::path dir = folder() / row.category;
    const fs::path path = dir / fmt::format("{}_{}x{}.png", name, row.size.width, row.size.height);
    std::optional<engine::Image> image = surface_ ? surface_->last_frame() : std::nullopt;
    if (!image || image->is_empty()) {
        console_.error(fmt::format("Failed to save {} ({})", path.string(), ENODEV));
        return false;
    }
    std::error_code made;
    fs::create_directories(dir, made);
    // The folder error is tested first, so no write is tried without a folder. The message gives
    // that error's number, or EIO when the write itself failed.
    if (made || !image->save_png(path)) {
        console_.error(
            fmt::format("Failed to save {} ({})", path.string(), made ? made.value() : EIO));
        return false;
    }
    // The file name carries the row's size whatever the picture measures; a mismatch gives a
    // warning but still counts as saved.
    if (image->width() != row.size.width || image->height() != row.size.height)
        console_.warn(
            fmt::format("{} saved at {}x{}", path.string(), image->width(), image->height()));
    std::printf("Saved screenshot %s\n", fs::absolute(path).string().c_str());
    return true;
}

void StoreScreenshots::capture(const std::string& category) {
    if (capturing() || stagger_ || rows_running_) return;
    run(capture_rows(category));
}

// Takes the category by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Task<> StoreScreenshots::capture_rows(std::string category) {
    rows_running_ = true;
    const bool reopen = console_.is_open();
    console_.close();
    // Taken once, so all rows of a run share the name even if the clock moves on.
    const std::string name = take_name();
    int saved = 0;
    begin();
    for (const Resolution& row : SCREENSHOT_RESOLUTIONS) {
        if (!category.empty() && category != row.category) continue;
        if (surface_) surface_->set_base_size(row.size);
        // A new base size applies from the next frame on, and last_frame returns the picture drawn
        // last, so reading it without waiting would give the previous size.
        co_await engine::wait_unpaused(SCREENSHOT_SETTLE_TIME);
        co_await engine::next_frame();
        saved += save_image(row, name) ? 1 : 0;
    }
    end();
    if (reopen) console_.open();
    rows_running_ = false;
    console_.info(fmt::format("Saved {} screenshots named {} to {}", saved, name,
                              fs::absolute(folder()).string()));
}

void StoreScreenshots::toggle_stagger() {
    if (rows_running_) return;
    stagger_ = !stagger_;
    if (!stagger_) {
        end();
        console_.info("Stagger screenshots off");
        return;
    }
    stagger_index_ = 0;
    stagger_name_ = take_name();
    begin();
    const BaseSize first = SCREENSHOT_RESOLUTIONS[0].size;
    // Set already at switch-on, so the first key press captures the first row.
    if (surface_) surface_->set_base_size(first);
    console_.info(
        fmt::format("Stagger screenshots on ({}), now at {}", stagger_name_, size_text(first)));
}

void StoreScreenshots::on_key() {
    if (!stagger_) return capture("");
    // A press during a step is dropped; a second step would start on the same stagger_index_.
    if (!stagger_busy_) run(stagger_step());
}

engine::Task<> StoreScreenshots::stagger_step() {
    // Finishing takes a press of its own: with 3 rows, presses 1 to 3 save and press 4 ends the
    // mode.
    if (stagger_index_ >= SCREENSHOT_RESOLUTIONS.size()) {
        stagger_ = false;
        end();
        const Camera* camera = Global::get().camera().get();
        EffectPlayer::get().shockwave(camera ? camera->get_global_position() : engine::Vec2{}, 20);
        console_.info(fmt::format("Stagger screenshots done ({})", stagger_name_));
        co_return;
    }
    stagger_busy_ = true;
    // Repeated on each step, since the tree may have been resumed after begin paused it.
    if (engine::SceneTree* tree = engine::SceneTree::current()) tree->set_paused(true);
    const bool reopen = console_.is_open();
    // The row's size was set at an earlier point, so the longer wait is needed just when the
    // console has to disappear first.
    if (reopen) {
        console_.close();
        co_await engine::wait_unpaused(SCREENSHOT_SETTLE_TIME);
    }
    co_await engine::next_frame();
    const Resolution& row = SCREENSHOT_RESOLUTIONS[stagger_index_];
    save_image(row, stagger_name_);
    ++stagger_index_;
    if (stagger_index_ < SCREENSHOT_RESOLUTIONS.size()) {
        const Resolution& next = SCREENSHOT_RESOLUTIONS[stagger_index_];
        // The next row's layout is shown between presses, so it can be looked at before it is
        // captured.
        if (surface_) surface_->set_base_size(next.size);
        console_.info(fmt::format("Saved {} {}, now at {} {} ({}/{})", row.category,
                                  size_text(row.size), next.category, size_text(next.size),
                                  stagger_index_, SCREENSHOT_RESOLUTIONS.size()));
    } else {
        console_.info("Saved last screenshot, press Ctrl+P again to finish");
    }
    if (reopen) console_.open();
    stagger_busy_ = false;
}

}  // namespace game
