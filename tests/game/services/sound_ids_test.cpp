// Every sound the game plays is a file of the audio scene, and every file there is one the game
// plays: the ids named where the sounds are played, and those the code passes as literals.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/io/content_folder.h"
#include "engine/io/files.h"
#include "game/utils/utils.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// By where they are played: the table and balls, the abilities, money, the shop, screens and
// controls, the daily medals, and the contacts of balls.
const std::set<std::string> PLAYED = {"ball_spawn",
                                      "ball_pocket",
                                      "ball_pocket_rattle",
                                      "ball_pocket_gravity",
                                      "player_ball_shoot",
                                      "score",
                                      "score_base",
                                      "boom",
                                      "buff_spawn",
                                      "buff_land",
                                      "heartbreak",
                                      "bush_ball",
                                      "cat_ball",
                                      "cauldron_ball",
                                      "dog_ball",
                                      "drill_ball",
                                      "egg_ball",
                                      "fireball_ball",
                                      "flowerbush_ball",
                                      "gacha_ball",
                                      "ghost_ball",
                                      "lightbulb_ball",
                                      "rat_ball",
                                      "scrap_ball",
                                      "star_ball",
                                      "tesla_ball",
                                      "tornado_ball",
                                      "ufo_ball",
                                      "zombie_ball",
                                      "coin",
                                      "coin_base",
                                      "coin_uppitchable",
                                      "coin_win",
                                      "coin_sell",
                                      "coin_lose",
                                      "coin_extra_shots",
                                      "enter_shop",
                                      "pickup_ball",
                                      "drop_ball",
                                      "mix_balls",
                                      "slide",
                                      "button_pos",
                                      "button_neg",
                                      "speech",
                                      "speech_popup",
                                      "achievement_popup",
                                      "win",
                                      "lose",
                                      "place_sticker",
                                      "remove_sticker",
                                      "bronze_medal",
                                      "silver_medal",
                                      "gold_medal",
                                      "diamond_medal",
                                      "ball_on_ball",
                                      "ball_on_wall",
                                      "bomb"};

// Gives the ids that exist on disk. The extension has to go, since coin.wav must compare equal to
// the id coin, and the set makes the lookups in the test independent of the listing's order.
std::set<std::string> effect_files() {
    std::set<std::string> ids;
    fs::path folder = engine::ContentFolder::file("sounds");
    for (const std::string& name : engine::Files::list(folder, engine::Files::Listing::FILES))
        if (name.ends_with(".wav")) ids.insert(Utils::base_name(name));
    return ids;
}

// Literal ids handed to the audio service or a driver's sound hook anywhere in the game's code.
std::set<std::string> ids_in_code() {
    // The real location is resolved first because the content folder may be reached through a
    // link: the parent of the link would be the folder holding the link, not the one that has the
    // game's code beside the content. A path that does not exist throws here.
    const fs::path source = fs::canonical(engine::ContentFolder::path()).parent_path() / "game";
    // The word boundary keeps display("x") or replay("x") from matching, while play("coin") and
    // play_sound("coin") both capture coin. The \s* lets the literal stand on the line after the
    // bracket. An id held in a variable is not found, which is why the table above is needed too.
    // The raw string has its own delimiter because the pattern itself contains a bracket followed
    // by a quote.
    const std::regex call(R"re(\bplay(?:_sound)?\(\s*"([a-z0-9_]+)")re");
    std::set<std::string> ids;
    // A missing source folder throws, so the test fails instead of scanning nothing.
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The text needs a named string that outlives the loop, because the regex iterators point
        // into it. Holding the whole file at once also lets a call broken over two lines match.
        const std::string code = text.str();
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            ids.insert((*it)[1]);
    }
    return ids;
}

// The table and the folder must be equal sets, so they are compared in both directions: the first
// loop finds an id without a file, the second a file that nobody listed. A new sound therefore
// needs its file and its entry together.
TEST(SoundIds, EverySoundPlayedIsAFileAndEveryFileIsPlayed) {
    const std::set<std::string> files = effect_files();
    for (const std::string& id : PLAYED) EXPECT_TRUE(files.count(id)) << id << " has no file";
    for (const std::string& id : files) EXPECT_TRUE(PLAYED.count(id)) << id << " is never played";

    const std::set<std::string> in_code = ids_in_code();
    // With an empty result the loop below would pass without checking anything, so a minimum
    // number of distinct ids is demanded first.
    EXPECT_GE(in_code.size(), 10u) << "the scan of the code found almost nothing";
    // One direction is enough here: an id with a file has already been checked against the table,
    // so a literal missing from the table fails in one loop or the other.
    for (const std::string& id : in_code) EXPECT_TRUE(files.count(id)) << id << " has no file";
}

}  // namespace
}  // namespace game
