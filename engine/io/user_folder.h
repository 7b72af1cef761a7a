#pragma once
// Where saves, settings and developer files live: the platform's per-user data folder for the
// game, or the folder given on the command line with `--user-dir`.

#include <filesystem>
#include <string_view>

namespace engine {

class UserFolder {
public:
    static constexpr const char* ORGANISATION = "cuebound";
    static constexpr const char* APPLICATION = "cuebound";

    /// The user data folder, created when missing; empty when the platform gives none.
    static std::filesystem::path path();
    /// A path inside the user data folder.
    static std::filesystem::path file(std::string_view relative);
    /// Uses `folder` from now on (the `--user-dir` option); an empty path returns to the
    /// platform's folder.
    static void set_override(std::filesystem::path folder);
};

}  // namespace engine
