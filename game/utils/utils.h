#pragma once
// Folder walks and small helpers the content loaders and settings share. Folder listings are
// sorted by name, so content loads in the same order on every machine.

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine {
class Label;
class RichTextLabel;
}  // namespace engine

namespace game {

class Utils {
public:
    /// The value under `key` in the object `dict`; `default_value` is stored there first when the
    /// key is absent. A present key keeps its value even when false, empty or null. A `dict` that
    /// is neither an object nor null is left alone (with an error line) and the default returned.
    static nlohmann::json dict_get_or_set_default(nlohmann::json& dict, std::string_view key,
                                                  const nlohmann::json& default_value);

    /// Every file under `path`, at any depth, whose extension (the text after its last ".") is
    /// exactly `extension`. Hidden names and import descriptors are skipped; sub-folders' files
    /// stand where the sub-folder stands in the sorted listing. Empty, with an error line, when
    /// `path` cannot be opened.
    static std::vector<std::string> get_all_files_with_extension(const std::string& path,
                                                                 std::string_view extension);

    /// The assets under `path` known through an import descriptor next to them ("x.png.import"
    /// gives "x.png") whose extension is `extension`. Only hidden names are skipped.
    static std::vector<std::string> get_all_imported_files_with_extension(
        const std::string& path, std::string_view extension);

    template <class T>
    using Loader = std::function<std::optional<T>(const std::string& path)>;
    template <class T>
    using KeyFunc = std::function<std::string(const T& resource, const std::string& path)>;

    /// Loads every file of `extension` under `path` with `loader`, keyed by `key_func(resource,
    /// path)` or, without one, by the file name without folder and extension. A later file with
    /// the same key replaces an earlier one; a file that does not load is left out with a warning.
    /// Pictures and sounds sit in our content folders themselves, with no import descriptors, so
    /// the plain walk serves every kind of file.
    template <class T>
    static std::map<std::string, T> load_resources_from_folder(const std::string& path,
                                                               const Loader<T>& loader,
                                                               std::string_view extension = "json",
                                                               const KeyFunc<T>& key_func = {}) {
        std::map<std::string, T> resources;
        for (const std::string& file : get_all_files_with_extension(path, extension)) {
            std::optional<T> resource = loader(file);
            if (!resource) {
                engine::Log::warn("Failed to load: %s", file);
                continue;
            }
            std::string key = key_func ? key_func(*resource, file) : base_name(file);
            resources.insert_or_assign(std::move(key), std::move(*resource));
        }
        return resources;
    }

    /// The file name of `path` without folder and without its last extension.
    static std::string base_name(std::string_view path);

    /// Replaces every `from` in `text` with `to`, left to right; replaced text is not searched
    /// again.
    static void replace_all(std::string& text, std::string_view from, std::string_view to);

    /// The font size that keeps text readable when the view is zoomed out: `base_size` grown by
    /// 1 / `zoom`, at least 1 and at most `max_mult` times, rounded up.
    static int zoom_min_font_size(int base_size, double zoom, double max_mult = 1.6);
    /// Sets the label's font size to `zoom_min_font_size`; nothing for no label. Callers scale
    /// the camera's zoom by a factor of their own first, and pass 1 on larger screens.
    static void apply_zoom_min_font(engine::Label* label, int base_size, double zoom,
                                    double max_mult = 1.6);
    static void apply_zoom_min_font(engine::RichTextLabel* label, int base_size, double zoom,
                                    double max_mult = 1.6);
};

}  // namespace game
