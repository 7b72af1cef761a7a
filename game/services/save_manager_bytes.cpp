// The save manager's byte forms: the profile as a cloud blob and the run as a share code.

#include "engine/core/log.h"
#include "engine/io/clipboard.h"
#include "game/saves/share_code.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"

namespace game {

// Encodes the live save as text, copies the bytes into a blob and decodes that blob again before
// handing it out. An empty result means the check failed, so callers must take it as no profile at
// all.
engine::Bytes SaveManager::serialize_save_to_bytes() const {
    std::string text = save.encode();
    engine::Bytes blob(text.begin(), text.end());
    if (!_verify_save_bytes(blob)) {
        engine::Log::error("serialize_save_to_bytes: verification failed, discarding blob");
        return {};
    }
    return blob;
}

// Decodes along the same path as a caller that loads a blob, so one larger than
// ShareCode::MAX_BYTES fails here just like one that does not parse. Only game_version and
// saved_at are compared; a difference in another field goes unnoticed.
bool SaveManager::_verify_save_bytes(const engine::Bytes& blob) const {
    std::optional<SaveData> decoded = deserialize_save_from_bytes(blob);
    return decoded && decoded->game_version == save.game_version &&
           decoded->saved_at == save.saved_at;
}

std::optional<SaveData> SaveManager::deserialize_save_from_bytes(const engine::Bytes& blob) {
    // Empty and oversized blobs are turned away before the decoder sees them; a blob of exactly
    // MAX_BYTES still passes.
    if (blob.empty() || blob.size() > ShareCode::MAX_BYTES) return std::nullopt;
    return SaveData::decode(
        std::string_view(reinterpret_cast<const char*>(blob.data()), blob.size()),
        SaveReader::Mode::REFUSE, "Cloud profile");
}

std::string SaveManager::export_run_state_to_string(const RunState& run) const {
    return ShareCode::encode(run);
}

RunStatePtr SaveManager::import_run_state_from_string(std::string_view code) const {
    std::optional<RunState> run = ShareCode::decode(code, find_item);
    if (!run) return nullptr;
    const BallDatabase& database = BallDatabase::get();
    // A code can decode well and still name content the database does not hold. The deck and
    // difficulty must exist, while an empty cue_id is accepted, because play_clipboard_run_state
    // looks the cue up through get_cue_or_basic.
    if (!database.get_deck_by_id(run->chosen_deck_id) ||
        !database.get_difficulty_by_id(run->chosen_difficulty_id) ||
        (!run->cue_id.empty() && !database.get_cue_by_id(run->cue_id))) {
        engine::Log::warn("Share code: the run names a deck, difficulty or cue the game lacks");
        return nullptr;
    }
    return std::make_shared<RunState>(std::move(*run));
}

bool SaveManager::is_valid_share_code(std::string_view code) {
    return ShareCode::is_valid(code);
}

RunStatePtr SaveManager::load_run_state_from_clipboard() const {
    std::string text = engine::Clipboard::get_text();
    return is_valid_share_code(text) ? import_run_state_from_string(text) : nullptr;
}

bool SaveManager::copy_run_state_to_clipboard(const RunState& run) const {
    std::string code = export_run_state_to_string(run);
    if (code.empty() || !engine::Clipboard::set_text(code)) return false;
    engine::Log::info("Run state copied");
    return true;
}

bool SaveManager::clipboard_has_run_state() {
    clipboard_run = load_run_state_from_clipboard();
    return clipboard_run != nullptr;
}

// Plays the run that the last clipboard_has_run_state call kept, not what the clipboard holds now;
// without one it does nothing.
void SaveManager::play_clipboard_run_state() {
    if (!clipboard_run) return;
    run_state = clipboard_run;
    if (!choose_run(run_state)) return;
    // The code carries its own cue; the one equipped here would play another run.
    Global& global = Global::get();
    global.chosen_cue = BallDatabase::get().get_cue_or_basic(run_state->cue_id);
    global.scenes.go_to_game();
}

}  // namespace game
