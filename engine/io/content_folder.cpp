/*
 * Picks the content folder and holds it for the whole process. `find` builds the candidate list,
 * takes the first that exists and stores it; `path` and `file` then read the stored value. Calls
 * to `file` therefore belong after a successful `find` or a `set_path`.
 */
#include "engine/io/content_folder.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

namespace {

ContentFolder::Path& _current() {
    // Built on first use, so it is ready even for code that runs during static initialisation.
    static ContentFolder::Path folder;
    return folder;
}

// SDL resolves the executable itself (not the link it was started through, nor the working
// folder), which is what makes an installed prefix relocatable.
ContentFolder::Path _executable_folder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        Log::warn("The executable's folder is unknown: %s", SDL_GetError());
        return {};
    }
    ContentFolder::Path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace

std::vector<ContentFolder::Path> ContentFolder::candidates(const Path& executable_folder,
                                                           std::string_view app_name,
                                                           const Path& override_folder) {
    if (!override_folder.empty()) {
        std::error_code error;
        Path absolute = std::filesystem::absolute(override_folder, error);
        // Made absolute so that a later change of working folder does not move it; if that fails,
        // the path is used as given.
        return {error ? override_folder : absolute.lexically_normal()};
    }
    if (executable_folder.empty()) return {};
    // Normalising is purely textual: from /opt/app/bin/ the second entry becomes
    // /opt/app/share/<app_name>.
    return {(executable_folder / "content").lexically_normal(),
            (executable_folder / ".." / "share" / Path(app_name)).lexically_normal()};
}

std::optional<ContentFolder::Path> ContentFolder::locate(const std::vector<Path>& candidates) {
    std::string tried;
    for (const Path& folder : candidates) {
        if (Files::is_folder(folder)) {
            Log::debug("Content folder: %s", folder.string());
            return folder;
        }
        tried += (tried.empty() ? "" : ", ") + folder.string();
    }
    Log::error("No content folder found (looked in: %s)", tried.empty() ? "nowhere" : tried);
    return std::nullopt;
}

bool ContentFolder::find(std::string_view app_name, const Path& override_folder) {
    std::optional<Path> found = locate(candidates(_executable_folder(), app_name, override_folder));
    // A failed search leaves the folder set earlier in place.
    if (found) set_path(*found);
    return found.has_value();
}

const ContentFolder::Path& ContentFolder::path() {
    return _current();
}

ContentFolder::Path ContentFolder::file(std::string_view relative) {
    // While no folder is set, the result is just `relative`, which resolves against the working
    // folder. An absolute argument replaces the content folder altogether.
    return _current() / Path(relative);
}

void ContentFolder::set_path(Path folder) {
    _current() = std::move(folder);
}

}  // namespace engine
