#include "engine/io/user_folder.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

namespace {

std::string g_organisation;
std::string g_application;
std::filesystem::path g_override;
std::filesystem::path g_platform_folder;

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
    g_platform_folder.clear();
}

void UserFolder::set_override(std::filesystem::path folder) {
    g_override = std::move(folder);
}

}  // namespace engine
