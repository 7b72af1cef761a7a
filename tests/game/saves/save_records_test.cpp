/*
 * Encodes a filled profile, run and daily book, compares the texts with golden files and decodes
 * them again, then gives the decoders numbers out of range, broken texts and altered runs.
 * `definition` is the lookup that run and daily decoding use to turn an item's id back into its
 * ball record. The daily book is built from `full_run`, so a change to the run's form shows in
 * both run.json and daily.json. The tests use two reading modes: `CLAMP` repairs single values and
 * logs them, while `REFUSE` turns down the whole text.
 */
#include "game/data/daily_state.h"
#include "game/data/run_state.h"
#include "game/data/save_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "tests/game/support/content_folder.h"

namespace game {
namespace {

using Mode = SaveReader::Mode;

// The map is built once, on the first call, so an id gives the same record pointer each time. An
// id outside the four gives null, which is how a decoder learns that an item is unknown.
BallResourcePtr definition(const std::string& id) {
    static std::map<std::string, BallResourcePtr> known = [] {
        std::map<std::string, BallResourcePtr> out;
        for (const char* name : {"APPLE", "8-BALL", "CUBE-ICE", "SNACK-OLIVE"}) {
            auto record = std::make_shared<BallResource>();
            record->id = name;
            out[name] = record;
        }
        return out;
    }();
    auto it = known.find(id);
    return it == known.end() ? nullptr : it->second;
}

// The base score follows the level, 21 at level 3 for example, so items of different levels also
// differ in that field. An empty `mixed` leaves the item plain.
BallItemPtr item(const std::string& id, int level = 1, const std::string& mixed = "") {
    auto made = std::make_shared<BallItem>();
    made->data = definition(id);
    if (!mixed.empty()) made->mixed_data = definition(mixed);
    made->level = level;
    made->base_score = 7 * level;
    return made;
}

// Every field away from its default, so the golden files pin each one.
SaveData full_profile() {
    SaveData save;
    save.game_version = "0.1.0";
    save.balls_pocketed = 12;
    save.best_round = 9;
    save.money_earned = 345;
    save.unlocked_achievements = {{"first_win", true}};
    // The map holds counts as well as flags, so both kinds are written here. The 3 under
    // "WIN-GAME" is the number `get_total_wins` must give back after decoding.
    save.achievement_progress = {{"WIN-GAME", int64_t{3}}, {"seen_halloween_popup", true}};
    save.difficulties_completed = {{"1_CLASSIC", {"diff_1", "diff_2"}}};
    save.pending_unlock_popups = {"APPLE"};
    save.tutorial_progress = {{"shop", true}};
    save.settings = {{"music_volume", 0.25}, {"shot_mode", 1}};
    save.customization = {{0, "felt_red"}, {2, "rail_gold"}};
    save.placed_stickers = {{.id = "star", .x = 10.5, .y = -3.0, .rot = 0.75}};
    // A double cannot hold 2^63-1 exactly, so a reader or writer that passed the count through one
    // would change it.
    save.total_runs_played = std::numeric_limits<int64_t>::max();
    save.seen_unlocks = {{"felt_red", true}};
    save.seen_unlocks_migrated = true;
    // The literal has more digits than a double keeps. The text must carry enough of them to give
    // back the very same double, since the stamp is later compared with EXPECT_EQ and no
    // tolerance.
    save.saved_at = 1798705314.123456789;
    save.cloud_synced_at = 1798705000.5;
    save.seen_decks_migrated = true;
    save.equipped_cue_id = "long_cue";
    // Fields that this build does not know are kept and written back, nested values included, so a
    // profile from a newer build loses nothing by passing through here.
    save.unknown = {{"from_a_newer_version", {{"nested", 1}}}};
    return save;
}

RunState full_run() {
    RunState run;
    run.money = 41;
    run.hp = 2;
    // The empty slot stands between two items on purpose: it has to be written and read as a slot
    // of its own, or the third item would move to the second place.
    run.current_build = {item("APPLE", 2, "8-BALL"), nullptr, item("8-BALL")};
    run.current_build[0]->weight_state = WEIGHT_LEVEL::HEAVY;
    run.current_build[0]->shielded = true;
    run.current_build[0]->temp_extra_score = -4;
    run.current_cubes = {item("CUBE-ICE")};
    run.current_passives = {nullptr, item("SNACK-OLIVE", 3)};
    run.seed_text = "seven";
    // Negative and far beyond 32 bits, so a narrower or unsigned seed field would show.
    run.seed = -9'000'000'000'000;
    run.rounds_played = 5;
    run.level_number = 4;
    run.chosen_sets = {"1_CLASSIC"};
    run.seasonal_sets = {"CHRISTMAS"};
    run.chosen_deck_id = "1_CLASSIC";
    run.chosen_difficulty_id = "diff_2";
    run.cocktail_charges_spent = 1;
    run.snack_tickets = 2;
    run.cocktail_tickets = 1;
    run.times_rerolled = 3;
    run.times_rerolled_total = 8;
    run.snack_tickets_used = 1;
    run.shop_balls = {item("APPLE"), nullptr};
    run.shop_passives = {item("SNACK-OLIVE")};
    run.daily_date = "2026-12-31";
    run.daily_score = 1234;
    run.leaderboard_submitted = true;
    run.is_run_seeded = true;
    run.game_time = 312.25;
    run.is_replay = true;
    run.daily_play_type = 2;
    run.winstreak = 3;
    run.total_gacha_rolls = 4;
    run.total_astrolabe_rolls = 5;
    run.total_scrap_rolls = 6;
    run.cursed_balls_rerolls = 2;
    run.ach_data_upgraded_scrap_count = 7;
    run.ach_data_planted_flowers_count = 8;
    run.run_id = "0b7e6c1a-1111-4222-8333-944445555666";
    run.cocktail_bar_items = {item("APPLE"), nullptr, item("8-BALL")};
    run.is_run_creative = true;
    run.cue_id = "basic_cue";
    run.unknown = {{"later_field", "kept"}};
    return run;
}

DailyState full_daily() {
    DailyState book;
    // Each call of `full_run` makes new items, so the two runs share nothing, and the money set
    // below on the one in progress leaves the played one at 41.
    book.played_dailies["2026-12-30"] = std::make_shared<RunState>(full_run());
    book.in_progress_daily = std::make_shared<RunState>(full_run());
    book.in_progress_daily->money = 3;
    return book;
}

std::string golden(const std::string& name) {
    std::filesystem::path path =
        std::filesystem::path(CUEBOUND_SOURCE_DIR) / "tests/game/saves/golden" / name;
    // A file that cannot be opened gives an empty text, so a missing golden file fails the
    // comparison instead of passing unnoticed.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Run with CUEBOUND_WRITE_GOLDEN=1 to write the golden files anew after a deliberate change of
// a file form.
void expect_golden(const std::string& name, const std::string& encoded) {
    // Only the presence of the variable counts, so even a value of 0 writes the files. The stream
    // is a temporary that closes at the end of the statement, so the comparison below already
    // reads the new text and passes in a run that writes.
    if (std::getenv("CUEBOUND_WRITE_GOLDEN"))
        std::ofstream(std::filesystem::path(CUEBOUND_SOURCE_DIR) / "tests/game/saves/golden" / name)
            << encoded;
    EXPECT_EQ(encoded, golden(name)) << name << " changed its file form";
}

TEST(SaveRecords, EveryKindRoundTripsAndMatchesItsGoldenFile) {
    std::string profile = full_profile().encode();
    std::string run = full_run().encode();
    std::string daily = full_daily().encode();
    expect_golden("profile.json", profile);
    expect_golden("run.json", run);
    expect_golden("daily.json", daily);

    // The capture covers only the decoding: texts this build has just written must be read in the
    // strict mode without a single log line.
    testing_support::LogCapture log;
    std::optional<SaveData> save = SaveData::decode(profile, Mode::REFUSE, "profile");
    std::optional<RunState> state = RunState::decode(run, definition, Mode::REFUSE, "run");
    std::optional<DailyState> book = DailyState::decode(daily, definition, Mode::REFUSE, "daily");
    ASSERT_TRUE(save && state && book);
    EXPECT_TRUE(log.lines.empty());
    // The golden files check the writing alone. Encoding the decoded records once more shows that
    // reading drops or changes no field either.
    EXPECT_EQ(save->encode(), profile);
    EXPECT_EQ(state->encode(), run);
    EXPECT_EQ(book->encode(), daily);
    // Stamps compare exactly; the largest count survives; items keep both sides and slots.
    EXPECT_EQ(save->saved_at, full_profile().saved_at);
    EXPECT_EQ(save->total_runs_played, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(save->get_total_wins(), 3);
    EXPECT_EQ(save->unknown["from_a_newer_version"]["nested"], 1);
    EXPECT_EQ(state->current_build[0]->mixed_data->id, "8-BALL");
    EXPECT_EQ(state->current_build[1], nullptr);
    EXPECT_EQ(state->current_build[0]->weight_state, WEIGHT_LEVEL::HEAVY);
    EXPECT_EQ(state->seed, -9'000'000'000'000);
    EXPECT_EQ(book->in_progress_daily->money, 3);
}

TEST(SaveRecords, ADeepCopySharesNoItem) {
    RunState run = full_run();
    RunStatePtr copy = run.deep_copy();
    // Items are held by shared pointers, so copying the run's vectors alone would leave both runs
    // with the same items, and level 9 would show in the original too.
    copy->current_build[0]->level = 9;
    copy->cocktail_bar_items[2]->level = 9;
    EXPECT_EQ(run.current_build[0]->level, 2);
    EXPECT_EQ(run.cocktail_bar_items[2]->level, 1);
    EXPECT_EQ(copy->current_build[1], nullptr);
}

// Numbers are read in their own widths: past the range they are clamped, never wrapped or cut.
TEST(SaveRecords, ProfileNumbersAreClampedIntoTheirRangeWithALogLine) {
    struct Case {
        const char* value;
        int64_t expected;
    };
    // 18446744073709551615 is 2^64-1 and would turn into -1 if cast to a signed count; 1e300 is
    // read as a floating-point number and has no integer value in range. The lower bound is 0, so
    // -5 becomes 0. 2147483648 is one past the 32-bit range and must come through unchanged.
    const Case cases[] = {
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"18446744073709551615", std::numeric_limits<int64_t>::max()},
        {"1e300", std::numeric_limits<int64_t>::max()},
        {"-5", 0},
        {"2147483648", 2147483648},
    };
    for (const Case& c : cases) {
        // The value is pasted in as text, so the parser sees it exactly as written and no C++
        // number type can alter it first.
        std::string text =
            std::string(R"({"kind":"profile","version":1,"total_runs_played":)") + c.value + "}";
        std::optional<SaveData> save = SaveData::decode(text, Mode::CLAMP, "profile");
        ASSERT_TRUE(save) << c.value;
        EXPECT_EQ(save->total_runs_played, c.expected) << c.value;
        // Written back as read: 2^63-1 stays 2^63-1.
        EXPECT_EQ(SaveData::decode(save->encode(), Mode::CLAMP, "again")->total_runs_played,
                  c.expected);
    }
    testing_support::LogCapture log;
    SaveData::decode(
        R"({"kind":"profile","version":1,"total_runs_played":"many","best_round":2.5})",
        Mode::CLAMP, "profile");
    // Values that are not whole numbers, such as a text or 2.5, have no nearest bound to be
    // clamped to, but they too must leave a log line naming the field.
    EXPECT_TRUE(log.any_contains("total_runs_played", "not a whole number"));
    EXPECT_TRUE(log.any_contains("best_round"));
}

TEST(SaveRecords, TextsThatAreNoRecordAreRefused) {
    // Nesting far deeper than a record needs has to end in a plain refusal, not in a crash.
    std::string deep(20000, '[');
    // These are refused even in the forgiving mode: `CLAMP` repairs values inside a record, but
    // the text must first be whole JSON with the right kind and a version this build can read.
    const char* cases[] = {
        "",
        "{\"kind\":\"profile\",\"version\":1,\"total_runs_pla",  // truncated
        "\x89PNG\r\n\x1a\n garbage",
        "[1,2,3]",
        R"({"kind":"run","version":1})",       // another kind
        R"({"kind":"profile","version":99})",  // a newer format
        R"({"version":1})",
    };
    for (const char* text : cases)
        EXPECT_FALSE(SaveData::decode(text, Mode::CLAMP, "profile")) << text;
    std::string nested = R"({"kind":"profile","version":1,"x":)" + deep;
    EXPECT_FALSE(SaveData::decode(nested, Mode::CLAMP, "profile"));
    // Brackets inside texts are not nesting.
    std::string quoted = R"({"kind":"profile","version":1,"game_version":"[[[[[[[[[[[[[["})";
    EXPECT_TRUE(SaveData::decode(quoted, Mode::CLAMP, "profile"));
}

TEST(SaveRecords, ARunFromAFileIsCutToItsSlotsAndLosesUnknownItems) {
    RunState run = full_run();
    // The entries all point to one shared item, so changing it here would change each of them. The
    // damage is therefore done in the JSON below, where every entry is separate.
    run.current_build.assign(RunState::MAX_KEPT_BUILD_ENTRIES + 1, item("APPLE"));
    nlohmann::json json = run.to_json();
    json["current_build"][4]["id"] = "NO-SUCH-BALL";
    json["current_build"][5]["level"] = 0;
    // `decode` checks the kind and the version, so the text made from `to_json` needs both to get
    // as far as the items.
    json["kind"] = "run";
    json["version"] = 1;
    testing_support::LogCapture log;
    std::optional<RunState> read = RunState::decode(json.dump(), definition, Mode::CLAMP, "run");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->current_build.size(), RunState::MAX_KEPT_BUILD_ENTRIES);
    // The unknown item leaves an empty slot and is not taken out of the list, so the entry after
    // it is still at index 5, where its level 0 has been raised to 1.
    EXPECT_EQ(read->current_build[4], nullptr);
    EXPECT_EQ(read->current_build[5]->level, 1);
    EXPECT_TRUE(log.any_contains("NO-SUCH-BALL"));
    // The same run from outside is refused whole.
    EXPECT_FALSE(RunState::decode(json.dump(), definition, Mode::REFUSE, "code"));
}

}  // namespace
}  // namespace game
