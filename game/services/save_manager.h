#pragma once
// The save files: the profile in one JSON file of its folder (none in tests), and the run in
// progress, kept in memory as the running game describes it.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/saves/run_state.h"
#include "game/saves/save_data.h"
#include "game/services/service.h"

#include <filesystem>

namespace game {

class SaveManager : public Service<SaveManager>, public engine::Object {
public:
    static constexpr const char* PROFILE_FILE = "profile.json";

    /// `folder` empty: nothing is read or written.
    explicit SaveManager(std::filesystem::path folder = {});

    /// Loads the profile (a new one when there is none or it cannot be read) and emits
    /// `save_loaded`.
    void start();

    /// Writes the profile; false (with a log line) when it could not be written.
    bool save_data();
    /// Forgets the run in progress.
    void delete_saved_run();
    /// Stores the run in progress, as the running game describes it; nothing outside a game.
    void save_run_state();

    SaveData save;
    /// The stored run in progress, or null.
    RunStatePtr saved_run;
    /// The profile was loaded at start, reset, or replaced.
    engine::Signal<> save_loaded;

    int profile_writes = 0;

private:
    std::filesystem::path _folder;
};

}  // namespace game
