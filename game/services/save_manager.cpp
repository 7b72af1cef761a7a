/*
 * Keeps the game's records in memory and moves them to and from their files. Loading runs from
 * read_save_file through a record's decode; a profile, run or daily book that does not decode is
 * moved off by set_aside, so a later write cannot destroy it. Saving encodes a record and hands
 * the text to _write, which only queues it, so success there does not yet mean the text is on the
 * disk. _settle learns what really landed and marks failed records again, and flush_all joins the
 * two into a save that waits. With an empty folder_ the same calls work on memory alone and mostly
 * report success.
 */
#include "game/services/save_manager.h"

#include "game/data/game_info.h"
#include "game/data/save_codec.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace game {

namespace fs = std::filesystem;
using Mode = SaveReader::Mode;

namespace {

// Gives nothing both for a missing file and for one that cannot be read, and logs only the second.
// Callers that must tell the two apart ask Files::exists themselves, as load_data and set_aside
// do.
std::optional<std::string> read_save_file(const fs::path& path) {
    std::string problem;
    std::optional<std::string> text =
        engine::Files::read_text(path, SaveCodec::MAX_FILE_BYTES, problem);
    // A first start has no files, and nothing to report.
    if (!text && engine::Files::exists(path))
        engine::Log::warn("[%s] is not read: %s", path.string(), problem);
    return text;
}

}  // namespace

SaveManager::SaveManager(fs::path folder) : folder_(std::move(folder)) {}

SaveManager::~SaveManager() {
    engine::Files::settle();
}

void SaveManager::start() {
    // A write cut short by a kill leaves its temporary beside the files; the files are whole.
    if (!folder_.empty() && engine::Files::remove_leftover_temporaries(folder_) > 0)
        engine::Log::info("Removed the temporaries of writes cut short in [%s]", folder_.string());
    // The run in progress is not read here; load_run_state, read_saved_run and choose_saved_run
    // read it when asked.
    load_data();
    load_daily_state();
}

// Balls are asked first, so an id that both lists hold gives the ball. The run and daily book
// decoders take this function as their lookup.
BallResourcePtr SaveManager::find_item(const std::string& id) {
    BallDatabase& database = BallDatabase::get();
    if (BallResourcePtr ball = database.get_ball_by_id(id)) return ball;
    return database.get_passive_by_id(id);
}

// False means the folder could not be made and nothing was queued. True means only that the writer
// has the text: a disk error after that comes out in _settle, which is why callers may clear their
// marks here and get them back later.
bool SaveManager::_write(const fs::path& path, const std::string& text) const {
    // The game goes on while the disk takes the file; a failure shows at the next flush.
    if (!engine::Files::make_folder(path.parent_path())) return false;
    engine::Files::write_atomic_soon(path, text);
    return true;
}

// Callers use this after a failed load without checking for a file first: with none there it
// returns at once. The text is read again just to choose the name. With format_version 3, a file
// that says 4 is kept as newer, while one that says 3 but did not decode is kept as broken.
void SaveManager::set_aside(const fs::path& path, int format_version, int max_depth) const {
    if (!engine::Files::exists(path)) return;
    std::string problem;
    std::optional<std::string> text =
        engine::Files::read_text(path, SaveCodec::MAX_FILE_BYTES, problem);
    // A text that is no record reads as version 0: broken, not newer.
    const int64_t version =
        text ? SaveCodec::format_version(*text, max_depth).value_or(0) : int64_t{0};
    const bool newer = version > format_version;
    std::optional<fs::path> aside = engine::Files::move_aside(path, newer ? "newer" : "broken");
    if (!aside) return;
    if (newer)
        engine::Log::error(
            "[%s] is of format version %s, newer than this build's %d: it is kept as [%s] and "
            "nothing is written over it",
            path.string(), version, format_version, aside->string());
    else
        engine::Log::error("[%s] does not read: it is kept as [%s]", path.string(),
                           aside->string());
}

// Only the profile, the run and the daily book have a mark to set again. A failed write of another
// file, such as the backup or a debug run, just makes the result false.
bool SaveManager::_settle() {
    std::vector<fs::path> failed = engine::Files::settle();
    for (const fs::path& path : failed) {
        if (path == _path(PROFILE_FILE)) profile_failed_ = true;
        if (path == _path(RUN_FILE)) run_dirty_ = true;
        if (path == _path(DAILY_FILE)) daily_dirty_ = true;
    }
    return failed.empty();
}

// --- the profile ---------------------------------------------------------------------------------

std::optional<SaveData> SaveManager::read_profile(const fs::path& path,
                                                  std::string* text_out) const {
    std::optional<std::string> text = read_save_file(path);
    if (!text) return std::nullopt;
    std::optional<SaveData> profile =
        SaveData::decode(*text, Mode::CLAMP, "Profile [" + path.string() + "]");
    // The text is handed out only once it has decoded, because load_data keeps it as the next
    // backup.
    if (profile && text_out) *text_out = std::move(*text);
    return profile;
}

void SaveManager::load_data() {
    std::optional<SaveData> loaded;
    if (!folder_.empty()) {
        fs::path path = _path(PROFILE_FILE);
        std::string text;
        loaded = read_profile(path, &text);
        // Kept exactly as read, so save_data can compare against it. If decoding changed a value,
        // the encoded profile differs from this text and the next save writes it.
        if (loaded) profile_text_ = std::move(text);
        fs::path backup = _path(BACKUP_FILE);
        // A first start has neither file, and nothing to report.
        if (!loaded && (engine::Files::exists(path) || engine::Files::exists(backup))) {
            engine::Log::info("Loaded save is null!");
            if (engine::Files::exists(path)) {
                engine::Log::error("main save file is invalid but exists at %s", path.string());
                set_aside(path, SaveData::FORMAT_VERSION, SaveData::MAX_DEPTH);
            }
            // No text is asked for here, so after a recovery at start profile_text_ stays empty.
            // The next save then writes the main file and leaves the good backup alone.
            loaded = read_profile(backup);
            if (loaded) {
                engine::Log::warn("Recovered save from backup: %s", backup.string());
            } else {
                engine::Log::warn("Backup loaded as null also from %s", backup.string());
                set_aside(backup, SaveData::FORMAT_VERSION, SaveData::MAX_DEPTH);
            }
        }
    }
    // With profile_text_ empty, save_data has nothing to compare or back up and writes the new
    // profile straight away. The signal comes last, so listeners find save already filled.
    if (!loaded) {
        engine::Log::info("No valid save found. Creating new save.");
        save = SaveData{};
        run_state.reset();
        save_data();
        save_loaded.emit();
        return;
    }
    save = std::move(*loaded);
    if (save.game_version != GAME_VERSION)
        engine::Log::info("Save version doesnt match! (save: %s vs current: %s)", save.game_version,
                          std::string(GAME_VERSION));
    else
        engine::Log::info("Save loaded");
    save_loaded.emit();
}

// Say the file holds a profile with saved_at 100 and the call comes at 160. If nothing changed,
// save still carries 100, the texts match and nothing is written. If a value changed, saved_at
// becomes 160, the old text goes to the backup and the new one to the profile file.
bool SaveManager::save_data() {
    // Counts calls, including those that return below without writing.
    ++profile_writes;
    // Stamped before the comparison, so a profile from another game version differs from its file
    // and is written once with the new version.
    save.game_version = GAME_VERSION;
    // A profile the file already holds, its time aside, is not written again, nor its backup:
    // leaving, losing focus and the shop's openings save whether anything changed or not.
    if (!folder_.empty() && profile_text_ && !profile_failed_ && save.encode() == *profile_text_)
        return true;
    // Must stay below the comparison: a fresh time set earlier would make every profile look
    // changed.
    save.saved_at = static_cast<double>(engine::Clock::get().unix_time());
    if (folder_.empty()) return true;
    // Only a profile that reads becomes the backup: a broken file never replaces a good one.
    // The backup goes to the writer ahead of the new profile, so the game waits for neither.
    if (profile_text_ && !_write(_path(BACKUP_FILE), *profile_text_))
        engine::Log::warn("Save backup copy failed: %s", _path(BACKUP_FILE).string());
    fs::path path = _path(PROFILE_FILE);
    std::string text = save.encode();
    if (!_write(path, text)) {
        engine::Log::error("Error saving file: %s", path.string());
        return false;
    }
    // Set when the write is queued, not when it lands. If it then fails, profile_failed_ is what
    // stops the next save from matching this text and skipping the write. When _write refuses,
    // both members stay as they were, and the new saved_at keeps the texts different, so the next
    // save tries again.
    profile_text_ = std::move(text);
    profile_failed_ = false;
    return true;
}

// The run and the daily book go before the profile is replaced, and the signal comes last, so
// listeners see all three already reset. The profile text held until now still goes to the backup
// through save_data.
void SaveManager::reset_save(SaveData profile) {
    delete_saved_run();
    daily_state = DailyState{};
    save_daily_state();
    flush_daily_state();
    save = std::move(profile);
    save_data();
    save_loaded.emit();
}

void SaveManager::apply_loaded_save(SaveData profile) {
    // Must come before the move below, which replaces the live profile. It encodes the profile in
    // memory, so changes not yet saved are kept too. The run and the daily book stay, unlike in
    // reset_save.
    store_overwritten_save(save);
    if (profile.game_version != GAME_VERSION)
        engine::Log::info("apply_loaded_save: version %s -> %s", profile.game_version,
                          std::string(GAME_VERSION));
    save = std::move(profile);
    save_data();
    save_loaded.emit();
}

bool SaveManager::store_overwritten_save(const SaveData& profile) {
    if (folder_.empty()) return true;
    if (!_write(_path(OVERWRITTEN_FILE), profile.encode())) {
        engine::Log::error("Failed to store overwritten save: %s",
                           _path(OVERWRITTEN_FILE).string());
        return false;
    }
    engine::Log::info("Stored overwritten save (cloud_synced_at=%s)", profile.cloud_synced_at);
    return true;
}

std::optional<SaveData> SaveManager::load_overwritten_save() const {
    if (folder_.empty()) return std::nullopt;
    return read_profile(_path(OVERWRITTEN_FILE));
}

bool SaveManager::restore_overwritten_save() {
    // The slot is read into a local first, because apply_loaded_save writes the live profile over
    // it. That makes this a swap: a second restore brings the first profile back.
    std::optional<SaveData> slot = load_overwritten_save();
    if (!slot) return false;
    apply_loaded_save(std::move(*slot));
    return true;
}

void SaveManager::mark_patchnotes_as_seen() {
    // The key holds the game version, so the notes of the next version count as unseen again.
    save.achievement_progress[std::string("seen_patchnotes_") + GAME_VERSION] = true;
    save_data();
}

bool SaveManager::is_difficulty_completed_with_deck(const std::string& difficulty,
                                                    const std::string& deck) const {
    // Looked up with find, so asking about a deck without wins adds no entry for it.
    auto it = save.difficulties_completed.find(deck);
    return it != save.difficulties_completed.end() &&
           std::find(it->second.begin(), it->second.end(), difficulty) != it->second.end();
}

// With only deck "red" won on "hard": ("red", "") and ("", "hard") hold, ("red", "easy") and ("",
// "easy") do not, and ("", "") holds even with no wins at all.
bool SaveManager::is_win_requirement_met(const std::string& deck,
                                         const std::string& difficulty) const {
    if (deck.empty() && difficulty.empty()) return true;
    if (!deck.empty() && !difficulty.empty())
        return is_difficulty_completed_with_deck(difficulty, deck);
    if (!deck.empty()) {
        auto it = save.difficulties_completed.find(deck);
        return it != save.difficulties_completed.end() && !it->second.empty();
    }
    for (const auto& [won_deck, list] : save.difficulties_completed)
        if (std::find(list.begin(), list.end(), difficulty) != list.end()) return true;
    return false;
}

// --- the daily book ------------------------------------------------------------------------------

void SaveManager::load_daily_state() {
    engine::Log::debug("Loading daily state!");
    // Emptied before reading, so each early return below leaves a usable empty book and no mark
    // from the old one.
    daily_state = DailyState{};
    daily_dirty_ = false;
    std::optional<std::string> text;
    if (!folder_.empty()) text = read_save_file(_path(DAILY_FILE));
    std::optional<DailyState> book;
    if (text)
        book = DailyState::decode(*text, find_item, Mode::CLAMP,
                                  "Daily book [" + _path(DAILY_FILE).string() + "]");
    if (!book) {
        if (!folder_.empty())
            set_aside(_path(DAILY_FILE), DailyState::FORMAT_VERSION, DailyState::MAX_DEPTH);
        if (!text) engine::Log::info("No daily state found creating new one.");
        return;
    }
    daily_state = std::move(*book);
    engine::Log::info("Daily state loaded, %s dailies played",
                      static_cast<int64_t>(daily_state.played_dailies.size()));
}

void SaveManager::save_daily_state() {
    // Changes to daily_state reach the file only after this mark; flush_daily_state without it
    // returns true and writes nothing.
    daily_dirty_ = true;
}

bool SaveManager::flush_daily_state() {
    if (!daily_dirty_) return true;
    if (!folder_.empty() && !_write(_path(DAILY_FILE), daily_state.encode())) {
        engine::Log::error("Error saving daily file: %s", _path(DAILY_FILE).string());
        return false;
    }
    daily_dirty_ = false;
    engine::Log::debug("Daily state flushed.");
    return true;
}

// --- the run in progress -------------------------------------------------------------------------

void SaveManager::save_run_state(RunState run) {
    // The parts wrote copies of their items: later play cannot change what is saved.
    auto copy = std::make_shared<RunState>(std::move(run));
    // The run read back earlier is now older than the one being saved, so it is dropped;
    // load_run_state reads the file again.
    run_state.reset();
    // A daily run is stored inside the daily book and leaves the run file and pending_run_ alone,
    // so a normal run in progress survives playing a daily.
    if (Global::get().is_playing_daily()) {
        daily_state.in_progress_daily = std::move(copy);
        save_daily_state();
        flush_daily_state();
        return;
    }
    // Kept after the flush as well: if the queued write fails, _settle sets run_dirty_ and the
    // next flush encodes this same run again.
    pending_run_ = std::move(copy);
    run_dirty_ = true;
    flush_run_state();
}

bool SaveManager::flush_run_state() {
    if (!run_dirty_ || !pending_run_) return true;
    if (!folder_.empty() && !_write(_path(RUN_FILE), pending_run_->encode())) {
        engine::Log::error("Error saving run file: %s", _path(RUN_FILE).string());
        return false;
    }
    run_dirty_ = false;
    return true;
}

// Null stands for a missing, unreadable or undecodable file alike. Nothing is moved here; of the
// callers, only load_run_state sets the file aside.
RunStatePtr SaveManager::read_run(const fs::path& path) const {
    std::optional<std::string> text = read_save_file(path);
    if (!text) return nullptr;
    std::optional<RunState> run =
        RunState::decode(*text, find_item, Mode::CLAMP, "Saved run [" + path.string() + "]");
    return run ? std::make_shared<RunState>(std::move(*run)) : nullptr;
}

RunStatePtr SaveManager::read_saved_run() const {
    return folder_.empty() ? nullptr : read_run(_path(RUN_FILE));
}

void SaveManager::load_run_state() {
    run_state = folder_.empty() ? nullptr : read_run(_path(RUN_FILE));
    if (!run_state && !folder_.empty())
        set_aside(_path(RUN_FILE), RunState::FORMAT_VERSION, RunState::MAX_DEPTH);
}

void SaveManager::delete_saved_run() {
    if (!folder_.empty() && engine::Files::exists(_path(RUN_FILE)) &&
        !engine::Files::remove(_path(RUN_FILE)))
        engine::Log::error("Could not delete the saved run [%s]", _path(RUN_FILE).string());
    // With no pending run, flush_run_state has nothing to write even if _settle marks the run
    // again later, so a flush cannot bring the deleted run back.
    pending_run_.reset();
    run_dirty_ = false;
    run_state.reset();
}

bool SaveManager::choose_saved_run() {
    load_run_state();
    return choose_run(run_state);
}

bool SaveManager::choose_run(const RunStatePtr& run) {
    if (!run) return false;
    const BallDatabase& database = BallDatabase::get();
    DeckResourcePtr deck = database.get_deck_by_id(run->chosen_deck_id);
    DifficultyResourcePtr difficulty = database.get_difficulty_by_id(run->chosen_difficulty_id);
    // Both lookups are checked before Global is touched, so a refused run cannot leave a new deck
    // beside an old difficulty.
    if (!deck || !difficulty) {
        engine::Log::warn("The run names deck [%s] and difficulty [%s]; the content lacks one",
                          run->chosen_deck_id, run->chosen_difficulty_id);
        return false;
    }
    Global& global = Global::get();
    global.run_mode = RunMode::NORMAL;
    global.chosen_deck = std::move(deck);
    global.chosen_difficulty = std::move(difficulty);
    // Global shares the run object, so clear_run_state afterwards does not take it from the game
    // scene.
    global.chosen_run_state = run;
    return true;
}

bool SaveManager::flush_all() {
    // The files are asked for ahead of the wait, so that writes still waiting their turn give
    // way to these and the disk takes each file once. What failed, of these or of earlier
    // writes, is asked again once.
    bool landed = false;
    for (int attempt = 0; attempt < 2 && !landed; ++attempt) {
        bool asked = save_data();
        // Each flush stands left of the &&, so it runs even when an earlier record could not be
        // queued. _settle below is placed first for the same reason. If the run's write fails on
        // the first pass, _settle marks it, and the second pass writes it again while an unchanged
        // profile is skipped.
        asked = flush_run_state() && asked;
        asked = flush_daily_state() && asked;
        landed = _settle() && asked;
    }
    return landed;
}

// --- debug runs ----------------------------------------------------------------------------------

bool SaveManager::is_valid_debug_run_name(const std::string& name) {
    if (name.empty() || name.size() > SaveReader::MAX_TEXT || name == "." || name == "..")
        return false;
    // The cast matters where char is signed: the first UTF-8 byte of "é", 0xC3, would be -61 and
    // fail the test below 32, but as unsigned it is 195 and passes.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0' || static_cast<unsigned char>(c) < 32)
            return false;
    return name.front() != '.';
}

bool SaveManager::save_debug_run(const std::string& name, const RunState& run) {
    if (!is_valid_debug_run_name(name)) {
        engine::Log::error("Failed to save debug run '%s': a name is a plain file name", name);
        return false;
    }
    // The extension is appended, not replaced, so a name with a dot survives: "a.b" becomes
    // "a.b.json", and get_debug_run_names takes off only the last part to give "a.b" again.
    fs::path path = folder_ / DEBUG_RUNS_PATH / (name + EXTENSION);
    if (folder_.empty() || !_write(path, run.encode())) {
        engine::Log::error("Failed to save debug run '%s': %s", name, path.string());
        return false;
    }
    engine::Log::info("Debug run '%s' saved.", name);
    return true;
}

RunStatePtr SaveManager::load_debug_run(const std::string& name) const {
    if (!is_valid_debug_run_name(name) || folder_.empty()) {
        engine::Log::error("No debug run '%s': a name is a plain file name", name);
        return nullptr;
    }
    return read_run(folder_ / DEBUG_RUNS_PATH / (name + EXTENSION));
}

std::vector<std::string> SaveManager::get_debug_run_names() const {
    std::vector<std::string> names;
    if (folder_.empty()) return names;
    for (const std::string& file :
         engine::Files::list(folder_ / DEBUG_RUNS_PATH, engine::Files::Listing::FILES)) {
        fs::path path(file);
        if (path.extension() == EXTENSION) names.push_back(path.stem().string());
    }
    return names;
}

}  // namespace game
