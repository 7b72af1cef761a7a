#pragma once
// Where the app's read-only content lives (data records, translations, shaders, sounds,
// pictures). It is looked up once at start-up relative to the executable, so a build tree and an
// installed copy both run from any working folder:
//
//   1. the folder the app was told to use (`override_folder`), and then no other;
//   2. `content` next to the executable (the build tree links it to the checkout's);
//   3. `../share/<app_name>` from the executable's folder (an installed prefix: bin/ and share/).
//
// Relative resource paths (textures, shaders) resolve against the folder found.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class ContentFolder {
public:
    using Path = std::filesystem::path;

    /// The folders tried, in order, for an executable in `executable_folder`.
    static std::vector<Path> candidates(const Path& executable_folder, std::string_view app_name,
                                        const Path& override_folder = {});
    /// The first of `candidates` that is a folder; nothing (and an error naming every folder
    /// tried) when none is.
    static std::optional<Path> locate(const std::vector<Path>& candidates);
    /// Looks the content folder up for this executable and uses it from now on; false when none
    /// is found.
    static bool find(std::string_view app_name, const Path& override_folder = {});

    /// The content folder in use; empty until one is found or set.
    static const Path& path();
    /// A path inside the content folder.
    static Path file(std::string_view relative);
    static void set_path(Path folder);
};

}  // namespace engine
