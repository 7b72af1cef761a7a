#pragma once
// Where saves, settings and developer files live: the platform's per-user data folder for the
// app, or the folder given on the command line with `--user-dir`.

#include <filesystem>
#include <string_view>

namespace engine {

class UserFolder {
public:
    /// Names the platform's folder (its maker and app parts); the app does this at start-up.
    static void set_names(std::string_view organisation, std::string_view application);
    /// The user data folder, created when missing; empty when the platform gives none or the
    /// app named none.
    static std::filesystem::path path();
    /// A path inside the user data folder.
    static std::filesystem::path file(std::string_view relative);
    /// Uses `folder` from now on (the `--user-dir` option); an empty path returns to the
    /// platform's folder.
    static void set_override(std::filesystem::path folder);
};

}  // namespace engine
