#pragma once
// Where saves, settings and developer files live: the platform's per-user data folder for the
// app, or the folder given on the command line with `--user-dir`.

#include <filesystem>
#include <string>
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
    /// Takes the user data folder for this process until it ends (a lock on `LOCK_FILE` in it,
    /// which the system lets go however the process ends), so that a second copy of the app
    /// cannot write over the saves of the first. False, with the reason in `problem`, when
    /// another process holds it or the lock cannot be taken; true with no folder to hold.
    static bool hold(std::string& problem);

    static constexpr const char* LOCK_FILE = "user_folder.lock";
};

}  // namespace engine
