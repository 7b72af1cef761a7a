#pragma once
// The save files in the user data folder: the profile with its backup and the overwritten-profile
// slot, the run in progress, the daily book and the developer's debug runs. Every write replaces
// its file atomically, on the file writer's thread; a failed write keeps the old file and leaves
// the record marked, so the next flush tries again. No file, however broken, stops the game: the
// profile falls back to its backup and then to a new profile, the run to none, the daily book to an
// empty one; a file that did not read is first set aside beside the others, never written over.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/io/bytes.h"
#include "game/data/daily_state.h"
#include "game/data/run_state.h"
#include "game/data/save_data.h"
#include "game/services/service.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveManager : public Service<SaveManager>, public engine::Object {
public:
    static constexpr const char* PROFILE_FILE = "save.json";
    static constexpr const char* BACKUP_FILE = "save.bak.json";
    static constexpr const char* OVERWRITTEN_FILE = "save_overwritten.json";
    static constexpr const char* RUN_FILE = "run_data.json";
    static constexpr const char* DAILY_FILE = "daily_data.json";
    static constexpr const char* DEBUG_RUNS_PATH = "debug_runs";
    static constexpr const char* EXTENSION = ".json";

    /// `folder` empty: nothing is read or written.
    explicit SaveManager(std::filesystem::path folder = {});
    /// Waits for its writes still in flight.
    ~SaveManager() override;

    /// Loads the profile (`load_data`), then the daily book.
    void start();
    /// The user folder the files live in; empty when nothing is read or written.
    const std::filesystem::path& folder() const { return folder_; }

    // The profile.
    /// Stamps the version and time, keeps the profile file as the backup when it reads, and
    /// writes the profile; false (with a log line) when it could not be written.
    bool save_data();
    /// The profile, else its backup, else a new profile (written at once); ends with
    /// `save_loaded`.
    void load_data();
    /// A new profile takes over: the run and the daily book go, and it is written at once.
    void reset_save(SaveData profile);
    /// `profile` takes over; the live one goes to the overwritten-profile slot.
    void apply_loaded_save(SaveData profile);
    bool store_overwritten_save(const SaveData& profile);
    std::optional<SaveData> load_overwritten_save() const;
    bool has_overwritten_save() const { return load_overwritten_save().has_value(); }
    /// Swaps the slot's profile with the live one; false when the slot holds none.
    bool restore_overwritten_save();
    void mark_patchnotes_as_seen();

    // The won deck and difficulty pairs.
    bool is_difficulty_completed_with_deck(const std::string& difficulty,
                                           const std::string& deck) const;
    /// "" stands for any deck or any difficulty.
    bool is_win_requirement_met(const std::string& deck, const std::string& difficulty) const;

    // The daily book.
    void load_daily_state();
    /// Marks the daily book for the next flush.
    void save_daily_state();
    /// Writes the daily book when marked; the mark stays when the write fails.
    bool flush_daily_state();

    // The run in progress.
    /// The run, as its parts wrote it, goes to its file at once (a daily's to the daily book).
    void save_run_state(RunState run);
    /// Writes the run when marked; the mark stays when the write fails.
    bool flush_run_state();
    /// `run_state` = the run file read afresh, or null.
    void load_run_state();
    void clear_run_state() { run_state.reset(); }
    /// The run file read afresh, past `run_state`, which it leaves as it is; null when none.
    RunStatePtr read_saved_run() const;
    void delete_saved_run();
    /// Makes the saved run (read afresh) the run the game scene takes up: its deck, difficulty
    /// and state go into Global. False, with a log line, when there is none or it names a deck
    /// or difficulty the content lacks; Global is then left as it was.
    bool choose_saved_run();
    /// The profile, the run and the daily book, waiting until they are on the disk: every way out
    /// of the game calls it.
    bool flush_all();

    // The developer's saved runs; a name is a plain file name, never a path.
    bool save_debug_run(const std::string& name, const RunState& run);
    RunStatePtr load_debug_run(const std::string& name) const;
    std::vector<std::string> get_debug_run_names() const;
    static bool is_valid_debug_run_name(const std::string& name);

    // The byte forms (cloud blob, share code); everything decoded is checked whole first.
    /// The live profile as a cloud blob, checked by decoding it again; empty on any failure.
    engine::Bytes serialize_save_to_bytes() const;
    static std::optional<SaveData> deserialize_save_from_bytes(const engine::Bytes& blob);
    /// The run as a share code.
    std::string export_run_state_to_string(const RunState& run) const;
    /// The run of a share code, or null when anything in it is wrong or unknown to the content.
    RunStatePtr import_run_state_from_string(std::string_view code) const;
    static bool is_valid_share_code(std::string_view code);
    RunStatePtr load_run_state_from_clipboard() const;
    bool copy_run_state_to_clipboard(const RunState& run) const;
    /// Decodes the clipboard into `clipboard_run`; whether it held a run.
    bool clipboard_has_run_state();
    /// Plays the run last decoded from the clipboard, as a continued run; nothing without one.
    void play_clipboard_run_state();

    /// Finds an item id among the balls and the snacks of the content.
    static BallResourcePtr find_item(const std::string& id);

    SaveData save;
    /// The saved normal run read back for continuing; null when there is none.
    RunStatePtr run_state;
    DailyState daily_state;
    /// The run last decoded from the clipboard, or null.
    RunStatePtr clipboard_run;
    /// The profile was loaded at start, reset, or replaced.
    engine::Signal<> save_loaded;

    int profile_writes = 0;

private:
    /// `run` becomes the run the game scene takes up (see `choose_saved_run`).
    bool choose_run(const RunStatePtr& run);
    std::filesystem::path _path(const char* name) const { return folder_ / name; }
    /// The profile in the file, or nothing when it does not read; `text_out` takes the text of
    /// one that reads.
    std::optional<SaveData> read_profile(const std::filesystem::path& path,
                                         std::string* text_out = nullptr) const;
    RunStatePtr read_run(const std::filesystem::path& path) const;
    bool _write(const std::filesystem::path& path, const std::string& text) const;
    /// A file that is there but did not read as its record is moved out of the way of the next
    /// write under a name that says why ("<name>.broken-<n>", or "<name>.newer-<n>" for one of
    /// a newer format version than `format_version`), so nothing the player had is written
    /// over; the log's error line says where it went.
    void set_aside(const std::filesystem::path& path, int format_version, int max_depth) const;
    /// Waits for the writes in flight; a record whose write failed is marked again. Whether
    /// all of them landed.
    bool _settle();
    bool _verify_save_bytes(const engine::Bytes& blob) const;

    std::filesystem::path folder_;
    RunStatePtr pending_run_;
    bool run_dirty_ = false;
    bool daily_dirty_ = false;
    /// The text the profile file was last read with or asked to take, once it read as a
    /// profile: the next save's backup, with no need to read the file back.
    std::optional<std::string> profile_text_;
    /// The latest write of the profile failed: the next save writes it though it holds no change.
    bool profile_failed_ = false;
};

}  // namespace game
