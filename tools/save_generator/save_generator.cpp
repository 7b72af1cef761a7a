// Writes a profile as a player would have it after winning decks up to chosen difficulties, for
// testers to start from. It goes to generated_save.json in the user data folder unless told
// otherwise, and never over a profile unless --replace-profile says so; copy it to save.json
// (or write it there with --replace-profile) while the game is not running to play with it.
//
//   build/save_generator [--out PATH | --user-dir DIR] [--full-preset] [--deck ID=N]...
//                        [--achievement ID[=false]]... [--no-gallery] [--replace-profile]
//                        [--content DIR]

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/content_folder.h"
#include "engine/io/files.h"
#include "engine/io/user_folder.h"
#include "game/data/game_info.h"
#include "game/dev/save_generator.h"
#include "game/services/save_manager.h"

namespace fs = std::filesystem;

namespace {

int usage(const std::string& problem) {
    std::fprintf(stderr,
                 "save_generator: %s\nusage: save_generator [--out PATH | --user-dir DIR] "
                 "[--full-preset] [--deck ID=N]... [--achievement ID[=false]]... "
                 "[--no-gallery] [--replace-profile] [--content DIR]\n",
                 problem.c_str());
    return 2;
}

/// The files the game keeps its profiles in: written over only when asked.
bool is_profile_file(const fs::path& path) {
    std::string name = path.filename().string();
    return name == game::SaveManager::PROFILE_FILE || name == game::SaveManager::BACKUP_FILE ||
           name == game::SaveManager::OVERWRITTEN_FILE;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, user_dir;
    std::string content;
    bool preset = false, gallery = true, replace_profile = false;
    std::vector<std::pair<std::string, int>> decks;
    std::map<std::string, bool> achievements;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--full-preset")
            preset = true;
        else if (arg == "--no-gallery")
            gallery = false;
        else if (arg == "--replace-profile")
            replace_profile = true;
        else if (i + 1 >= argc)
            return usage("an option is missing its value");
        else if (arg == "--out")
            out = argv[++i];
        else if (arg == "--user-dir")
            user_dir = argv[++i];
        else if (arg == "--content")
            content = argv[++i];
        else if (arg == "--achievement") {
            std::string value = argv[++i];
            size_t eq = value.find('=');
            bool on = eq == std::string::npos || value.substr(eq + 1) != "false";
            achievements[value.substr(0, eq)] = on;
        } else if (arg == "--deck") {
            std::string value = argv[++i];
            size_t eq = value.find('=');
            int number = 0;
            const char* from = value.data() + (eq == std::string::npos ? value.size() : eq + 1);
            const char* to = value.data() + value.size();
            auto [end, error] = std::from_chars(from, to, number);
            if (eq == std::string::npos || eq == 0 || from == to || error != std::errc() ||
                end != to)
                return usage("a deck is ID=N (its highest difficulty won), not " + value);
            decks.emplace_back(value.substr(0, eq), number);
        } else {
            return usage("unknown option " + std::string(arg));
        }
    }
    if (!engine::ContentFolder::find(game::GAME_ID, content)) return 1;
    if (out.empty()) {
        engine::UserFolder::set_names(game::GAME_ID, game::GAME_ID);
        if (!user_dir.empty()) engine::UserFolder::set_override(user_dir);
        fs::path folder = engine::UserFolder::path();
        if (folder.empty()) {
            std::fprintf(stderr, "save_generator: no user data folder; give --out PATH\n");
            return 1;
        }
        out = folder / game::SaveGenerator::DEFAULT_FILE;
    }
    if (is_profile_file(out) && !replace_profile) {
        std::fprintf(stderr,
                     "save_generator: %s is a profile of the game; nothing written (give "
                     "--replace-profile to write over it)\n",
                     out.string().c_str());
        return 1;
    }

    game::SaveGenerator generator(
        game::SaveGenerator::load_content(engine::ContentFolder::file("data")));
    if (preset) generator.full_preset();
    for (const auto& deck : decks) generator.deck_max_difficulty.push_back(deck);
    for (const auto& [id, on] : achievements) generator.achievements[id] = on;
    generator.seen_gallery = gallery;
    game::SaveData profile = generator.generate();
    std::string text = profile.encode();
    std::error_code error;
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), error);
    bool written = engine::Files::write_atomic(out, text);
    std::printf("%s\n", game::SaveGenerator::summary(profile, out, written).c_str());
    return written ? 0 : 1;
}
