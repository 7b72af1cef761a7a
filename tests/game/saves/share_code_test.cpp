/*
 * Makes share codes both through `ShareCode` and by hand, and checks that a good one gives back
 * the same run while a code with one wrong part gives nothing and leaves a log line. `run_text`
 * changes a field of the small run, and `code_of` wraps any text in header, gzip and base64, so a
 * case can be wrong in one place and right in all others. The last test does the same for the
 * bytes of a cloud save, which `SaveManager` writes and reads.
 */
#include "game/saves/share_code.h"

#include <gtest/gtest.h>

#include "engine/io/base64.h"
#include "engine/io/gzip.h"
#include "game/services/save_manager.h"
#include "tests/game/support/content_folder.h"

namespace game {
namespace {

// The item lookup for these tests: it knows APPLE alone, so any other id in a code counts as an
// unknown item.
BallResourcePtr apple(const std::string& id) {
    static auto record = [] {
        auto made = std::make_shared<BallResource>();
        made->id = "APPLE";
        return made;
    }();
    return id == "APPLE" ? record : nullptr;
}

RunState small_run() {
    RunState run;
    run.money = 12;
    run.seed_text = "seven";
    run.chosen_deck_id = "1_CLASSIC";
    run.chosen_difficulty_id = "diff_1";
    auto item = std::make_shared<BallItem>();
    item->data = apple("APPLE");
    // The empty slot after the item is there to show that a trailing null survives the round trip.
    run.current_build = {item, nullptr};
    return run;
}

// A code whose payload is the magic, `version`, `size` and the gzip of `body`.
std::string code_of(const std::string& body, uint8_t version = 1,
                    std::optional<uint32_t> stated = std::nullopt) {
    engine::Bytes payload = {'Q', 'A', 'R', 'N', version};
    // `stated` lets a case give a false size while the packed body stays intact, so only the
    // comparison of the two can catch it.
    uint32_t size = stated.value_or(static_cast<uint32_t>(body.size()));
    // The size goes out as four bytes, lowest first: 300 becomes 44, 1, 0, 0. Together with the
    // magic and the version, the header takes nine bytes.
    for (int shift = 0; shift < 32; shift += 8) payload.push_back((size >> shift) & 0xff);
    engine::Bytes packed = *engine::Gzip::compress(engine::as_bytes(body));
    payload.insert(payload.end(), packed.begin(), packed.end());
    return engine::Base64::encode(payload);
}

std::string run_text(const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json json = small_run().to_json();
    change(json);
    // Set after `change`, so a case cannot lose them by accident and be refused for the wrong
    // reason.
    json["kind"] = "run";
    json["version"] = 1;
    return json.dump();
}

TEST(ShareCode, ARunRoundTripsWithWhiteSpaceAroundItsCode) {
    RunState run = small_run();
    std::string code = ShareCode::encode(run);
    ASSERT_TRUE(ShareCode::is_valid(code));
    std::optional<RunState> back = ShareCode::decode("  \n" + code + "\r\n\t", apple);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->encode(), run.encode());
    EXPECT_EQ(back->current_build[1], nullptr);
}

// A code from outside is used only when every part of it is right.
TEST(ShareCode, ACodeWithAnythingWrongIsRefused) {
    std::string body = small_run().encode();
    // Four base64 characters carry three bytes, so replacing the first four spoils the magic and
    // nothing after it. The body past the limit is all spaces and packs very small, so the limit
    // has to hold for the unpacked size, not for the length of the code.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", "   "},
        {"not base64", "QARN!!!!"},
        {"only the header",
         engine::Base64::encode(engine::Bytes{'Q', 'A', 'R', 'N', 1, 0, 0, 0, 0})},
        {"another magic", code_of(body).replace(0, 4, "QUJD")},
        {"version 2", code_of(body, 2)},
        {"size too small", code_of(body, 1, static_cast<uint32_t>(body.size() - 1))},
        {"size too large", code_of(body, 1, static_cast<uint32_t>(body.size() + 1))},
        {"size past the limit", code_of(std::string(ShareCode::MAX_BYTES + 1, ' '))},
        {"not a run", code_of(R"({"kind":"profile","version":1})")},
        {"nested", code_of(R"({"kind":"run","version":1,"x":[[[[[[[[]]]]]]]]})")},
        {"unknown item",
         code_of(run_text([](nlohmann::json& j) { j["current_build"][0]["id"] = "NOPE"; }))},
        {"seventeen build entries", code_of(run_text([](nlohmann::json& j) {
             // Seventeen empty entries are one too many although they hold no item: slots count,
             // not items. The snack and cocktail cases below work the same way.
             j["current_build"] = nlohmann::json::array();
             for (int i = 0; i < 17; ++i) j["current_build"].push_back(nullptr);
         }))},
        {"five snacks", code_of(run_text([](nlohmann::json& j) {
             j["current_passives"] = {nullptr, nullptr, nullptr, nullptr, nullptr};
         }))},
        {"four cocktail slots", code_of(run_text([](nlohmann::json& j) {
             j["cocktail_bar_items"] = {nullptr, nullptr, nullptr, nullptr};
         }))},
        {"negative count", code_of(run_text([](nlohmann::json& j) { j["snack_tickets"] = -1; }))},
        {"level 0",
         code_of(run_text([](nlohmann::json& j) { j["current_build"][0]["level"] = 0; }))},
        {"wrong type", code_of(run_text([](nlohmann::json& j) { j["money"] = "lots"; }))},
    };
    for (const auto& [name, code] : cases) {
        // A new capture for each case, so a log line from an earlier one cannot satisfy the check.
        testing_support::LogCapture log;
        EXPECT_FALSE(ShareCode::decode(code, apple)) << name;
        EXPECT_FALSE(log.lines.empty()) << name;
    }
    // The quick look reads only the magic: a code of another version passes it.
    EXPECT_TRUE(ShareCode::is_valid(code_of(body, 2)));
    // Taken as base64, these four characters give only three bytes, too few for the magic.
    EXPECT_FALSE(ShareCode::is_valid("QARN"));
}

TEST(CloudBlob, TheProfileRoundTripsWithItsStampsAndBrokenBlobsAreRefused) {
    SaveManager saves;
    saves.start();
    saves.save.total_runs_played = 3;
    saves.save_data();
    engine::Bytes blob = saves.serialize_save_to_bytes();
    ASSERT_FALSE(blob.empty());
    std::optional<SaveData> back = SaveManager::deserialize_save_from_bytes(blob);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->saved_at, saves.save.saved_at);
    EXPECT_EQ(back->total_runs_played, 3);

    EXPECT_FALSE(SaveManager::deserialize_save_from_bytes({}));
    // Half a blob, as an interrupted transfer would leave it, must give nothing, not a partly
    // filled profile.
    engine::Bytes cut(blob.begin(), blob.begin() + static_cast<long>(blob.size() / 2));
    EXPECT_FALSE(SaveManager::deserialize_save_from_bytes(cut));
    // A negative count is refused here, whereas `SaveData::decode` in its `CLAMP` mode would raise
    // it to 0.
    std::string mistyped = R"({"kind":"profile","version":1,"total_runs_played":-1})";
    EXPECT_FALSE(SaveManager::deserialize_save_from_bytes({mistyped.begin(), mistyped.end()}));
}

}  // namespace
}  // namespace game
