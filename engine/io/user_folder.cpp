/*
 * Decides which folder holds the user's data and locks it for one process. `path` prefers the
 * override, then the platform's folder, which it gets from SDL and caches; `file` and `hold` both
 * build on it. The choice lives in variables shared by the whole process, so names or an override
 * must be set before the first `path` that should honour them.
 */
#include "engine/io/user_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

namespace {

std::string g_organisation;
std::string g_application;
std::filesystem::path g_override;
std::filesystem::path g_platform_folder;
/// The folder this process holds and the open lock file that holds it.
std::filesystem::path g_held;
int g_lock_fd = -1;

}  // namespace

std::filesystem::path UserFolder::path() {
    if (!g_override.empty()) {
        Files::make_folder(g_override);
        return g_override;
    }
    if (g_application.empty()) {
        Log::error("No user data folder: the app has not named it");
        return {};
    }
    if (g_platform_folder.empty()) {
        // SDL creates the folder itself; it needs no subsystem to be initialised.
        if (char* pref = SDL_GetPrefPath(g_organisation.c_str(), g_application.c_str())) {
            g_platform_folder = pref;
            SDL_free(pref);
        } else {
            Log::error("No user data folder: %s", SDL_GetError());
        }
    }
    return g_platform_folder;
}

std::filesystem::path UserFolder::file(std::string_view relative) {
    return path() / std::filesystem::path(relative);
}

void UserFolder::set_names(std::string_view organisation, std::string_view application) {
    g_organisation = organisation;
    g_application = application;
    // Forgets the folder cached under the old names, so the next `path` asks SDL again.
    g_platform_folder.clear();
}

void UserFolder::set_override(std::filesystem::path folder) {
    g_override = std::move(folder);
}

bool UserFolder::hold(std::string& problem) {
    std::filesystem::path folder = path();
    // A folder already held must not be locked again: `flock` ties a lock to one opening of the
    // file, so a second opening in this same process would be refused as if a stranger held it.
    if (folder.empty() || folder == g_held) return true;
    std::filesystem::path lock = folder / LOCK_FILE;
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and the lock
    // with it.
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "its lock [" + lock.string() + "] cannot be opened: " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        problem = errno == EWOULDBLOCK
                      ? "another process is using it"
                      : "its lock [" + lock.string() + "] cannot be taken: " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    // The old folder is let go only once the new one is locked, so a failure above leaves the
    // earlier hold in place.
    if (g_lock_fd >= 0) ::close(g_lock_fd);
    g_lock_fd = fd;
    g_held = std::move(folder);
    return true;
}

}  // namespace engine
