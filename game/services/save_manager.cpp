#include "game/services/save_manager.h"

#include "game/run/game_manager.h"
#include "game/services/global.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace game {

SaveManager::SaveManager(std::filesystem::path folder) : _folder(std::move(folder)) {}

void SaveManager::start() {
    save = SaveData{};
    if (!_folder.empty()) {
        std::filesystem::path path = _folder / PROFILE_FILE;
        if (std::optional<std::string> text = engine::Files::read_text(path)) {
            nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_discarded())
                engine::Log::warn("Profile [%s] is not valid JSON; starting a new one",
                                  path.string());
            else
                save = SaveData::from_json(json);
        }
    }
    save_loaded.emit();
}

bool SaveManager::save_data() {
    ++profile_writes;
    if (_folder.empty()) return true;
    if (!engine::Files::make_folder(_folder) ||
        !engine::Files::write_atomic(_folder / PROFILE_FILE, save.to_json().dump(1))) {
        engine::Log::error("Could not write the profile into [%s]", _folder.string());
        return false;
    }
    return true;
}

void SaveManager::delete_saved_run() {
    saved_run.reset();
}

void SaveManager::save_run_state() {
    if (const GameManager* game = Global::get().gameManager.get())
        saved_run = game->get_run_state();
}

}  // namespace game
