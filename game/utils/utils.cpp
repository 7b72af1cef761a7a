/*
 * Collects files by extension, fills in missing JSON settings, edits strings and sizes label
 * fonts. Both public walks share one recursion and differ by a flag: the plain one matches the
 * files themselves, the other derives asset paths from descriptor names. Matches go into one
 * vector passed down by reference, so their order is the order of the visit. A folder that cannot
 * be opened is logged and adds nothing, while the rest of the walk goes on. No state is kept
 * between calls.
 */
#include "game/utils/utils.h"

#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view IMPORT_SUFFIX = ".import";

struct Entry {
    std::string name;
    bool is_folder = false;
};

// Returns a view into `name`, which must outlive it. A name without a dot and one ending in a dot
// both give an empty extension.
std::string_view _extension(std::string_view name) {
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
}

// The folder's entries sorted by name; nothing, with an error line, when it cannot be read.
std::optional<std::vector<Entry>> _sorted_listing(const std::string& path) {
    std::error_code error;
    fs::directory_iterator it(path, error);
    if (error) {
        engine::Log::error("Cannot open directory: %s", path);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        // A separate error code keeps a failed type check from ending the listing; such an entry
        // counts as a file.
        std::error_code kind_error;
        entries.push_back({it->path().filename().string(), it->is_directory(kind_error)});
    }
    // A failure midway is logged but not fatal: the entries read so far are still sorted and
    // returned.
    if (error) engine::Log::error("Cannot read all of directory: %s", path);
    // The iterator's own order is unspecified. Names compare byte by byte, so "B.json" comes
    // before "a.json".
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

std::string _join(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).generic_string();
}

void _walk(const std::string& path, std::string_view extension, bool imported,
           std::vector<std::string>& out) {
    auto entries = _sorted_listing(path);
    if (!entries) return;
    for (const Entry& entry : *entries) {
        std::string_view name = entry.name;
        if (name.starts_with('.')) continue;
        // Stands before the folder test, so in the plain walk it applies to folders as well.
        if (!imported && name.ends_with(IMPORT_SUFFIX)) continue;
        std::string joined = _join(path, entry.name);
        if (entry.is_folder) {
            _walk(joined, extension, imported, out);
        } else if (!imported) {
            if (_extension(name) == extension) out.push_back(std::move(joined));
        } else if (name.ends_with(IMPORT_SUFFIX)) {
            std::string_view asset = name.substr(0, name.size() - IMPORT_SUFFIX.size());
            if (_extension(asset) == extension) {
                // The path comes from the descriptor's name alone: "ui/x.png.import" gives
                // "ui/x.png", with no look at whether that asset exists.
                out.push_back(joined.substr(0, joined.size() - IMPORT_SUFFIX.size()));
            }
        }
    }
}

}  // namespace

nlohmann::json Utils::dict_get_or_set_default(nlohmann::json& dict, std::string_view key,
                                              const nlohmann::json& default_value) {
    if (!dict.is_object() && !dict.is_null()) {
        engine::Log::error("Cannot store default for [%s]: not an object", key);
        return default_value;
    }
    auto found = dict.find(key);
    if (found != dict.end()) return *found;
    // A null `dict` becomes an object here. The caller gets a copy, so changing the result does
    // not change `dict`.
    dict[std::string(key)] = default_value;
    return default_value;
}

std::vector<std::string> Utils::get_all_files_with_extension(const std::string& path,
                                                             std::string_view extension) {
    std::vector<std::string> files;
    _walk(path, extension, false, files);
    return files;
}

std::vector<std::string> Utils::get_all_imported_files_with_extension(const std::string& path,
                                                                      std::string_view extension) {
    std::vector<std::string> files;
    _walk(path, extension, true, files);
    return files;
}

void Utils::replace_all(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text. Replacing "a" with "aa" would otherwise keep
    // finding its own output and never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Utils::base_name(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    // The folder goes first so that its dots do not count: "v1.2/readme" gives "readme", and
    // "a/b.tar.json" gives "b.tar".
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    size_t dot = path.rfind('.');
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

// With base 16, zoom 0.5 and cap 1.6, the factor 2 is cut to 1.6, and 25.6 rounds up to 26.
int Utils::zoom_min_font_size(int base_size, double zoom, double max_mult) {
    double mult = 1.0 / zoom;
    // Clamped the way the views expect: below 1 gives 1, above the cap gives the cap.
    if (!(mult >= 1.0)) {
        // The negated test also sends NaN here, which a plain `mult < 1.0` would let through to
        // the integer cast.
        mult = 1.0;
    } else if (mult > max_mult) {
        mult = max_mult;
    }
    return static_cast<int>(std::ceil(base_size * mult));
}

void Utils::apply_zoom_min_font(engine::Label* label, int base_size, double zoom, double max_mult) {
    if (label) label->set_font_size(zoom_min_font_size(base_size, zoom, max_mult));
}

void Utils::apply_zoom_min_font(engine::RichTextLabel* label, int base_size, double zoom,
                                double max_mult) {
    if (label) label->set_font_size(zoom_min_font_size(base_size, zoom, max_mult));
}

}  // namespace game
