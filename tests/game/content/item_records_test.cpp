// The item records as shipped: every id the abilities and rules name has a record, every record
// loads cleanly, and every description uses only markup the game understands.

#include "game/data/ball_resource.h"
#include "game/data/record_file.h"
#include "game/events/events.h"
#include "game/services/global.h"
#include "game/services/text_formatter.h"
#include "game/table/ball_face.h"

#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace game;
namespace fs = std::filesystem;

namespace {

// The ids the rules name for each event: for a broadcast, the items that listen to it; for a
// direct event, the items that act on it. "SCORE-CHANGE" lists only what listens to its
// broadcast: ROBOCOOK acts on the direct one alone, so its entry must keep it off that list.
const std::map<std::string, std::string> LISTED = {
    {"ROUND-START",
     "WITCH MIMIC SMALL-NACHO FIREBALL CEO WEIGHTS BOUNCER PATCHWORK CRISP-SANDWITCH STRAWBERRY "
     "BLACKBERRY HAM-SANDWITCH AFTER-EIGHT DEMON GLITCH THORNS OLIVE BLACK-OLIVE WINGS JASMINE-TEA "
     "CHOCOLATE CROISSANT BLUE-CHEESE CUBERT ESPRESSO LOLLIPOP ICECUBE PRINTER YELLOW-CANDY "
     "CANDIED-APPLE CHOCCY-BAR ROASTED-CHESTNUT BAKED-YAM SUGAR-SKULL GREEN-CANDY CANDY-CORN "
     "CANDY-PIG BAUBLE"},
    {"SPAWN",
     "blank-stare BURGER CHICKEN COMPASS CONSTELLATION FLOWER-BUSH GACHA GHOST OOZE PIPING RAINBOW "
     "RAT SCREW SUN TAKOYAKI CLOCKTOWER STOVE LANTERN STARMAP BUTTERFLY MIRROR"},
    {"SPAWN-ANOTHER", "GRAVESTONE TYRANT CALCULATOR ROCKET GRAVESTONE-COOKIE"},
    {"SCORE-CHANGE", "SAND"},
    {"SHOOT", "HIT-BALL LUNA CLASSIC_TACO VEGGIE_TACO CRUNCHY_TACO PARROT CHERRY RAINBOW_TACO"},
    {"POCKET-ANOTHER",
     "LADYBUG COOLGUY DICE PLUSHIE DONUT CHEF-HAT ROBOT DOG PEACOCK UFO ROULETTE ROBOCOOK BEANS "
     "RED_DWARF ROCKET VAMPIRE SUNFLOWER-CUPCAKE TOAST CEREAL SAUSAGE_ROLL QUAIL_EGG EDAMAME "
     "FISH_FINGER STAR_COOKIE DAISY-CUPCAKE POKER-CHIP SCRAMBLED-EGGS PAPERWORK THORNS WEIGHTS "
     "CUBERT DEMON PATCHWORK BOUNCER GLITCH TIME_MACHINE PANELLET OVEN OBSERVATORY PARROT NUTS "
     "CLASSIC_TACO VEGGIE_TACO SOUR-BRICK CRUNCHY_TACO MOONCAKE PUZZLEBALL FRIDGE KEY-LIME "
     "FRUIT-SALAD RECYCLER AFTER-EIGHT SNAKE NEST TURBINE TESLA-BALL CLOCKTOWER POT 8-BAGEL SPIRIT "
     "COFFIN RAT-KING JELLYFISH CATERPILLAR BRAVAS SOYSAUCE CRISPS GUMMYBEAR GUMMYWORM "
     "RAINBOW_TACO PUMPKIN_PIE"},
    {"POCKET",
     "APPLE ASTEROID BACON BANANA BEACH-BALL BLACK-HOLE BOTTLE CAT CHEESE CHICKEN CONVEYOR EARTH "
     "EYEBALL FLOWER-BUSH FRIDGE FRIENDSPHERE FROG GALAXY GIFT GOLDEN-BALL JUPITER LETTUCE MACHINE "
     "MARS MEATBALL MERCURY MUSHROOM NEPTUNE ORANGE PANTS PIPING PLUTO REAPER RED-APPLE SATURN "
     "SKULL SMILEY STAR STAR_SYSTEM SUNFLOWER SUPERNOVA TIGER TORNADO TRACKS URANUS VENUS WHEEL "
     "WINDOW WORMHOLE LIGHTBULB ROSE YINYANG DRILL AI-BRAIN NESTING-DOLL SLOT JUGGLING-BALL "
     "KEYRING TRASH PRINTER DANDELION LOG BEAR OCTOPUS CANDLE LICH RAT-KING ANT JELLYFISH "
     "BUTTERFLY REPLICATOR COMET ONIGIRI TOOLBOX TOMATO RAINBOW EGG-TIMER STOVE ALIEN ANTENNA OOZE "
     "SNOWBALL SANTA"},
    {"HIT",
     "BOMB CLOUD SEAL WEREWOLF WEREWOLF_HUMAN ZOMBIE PINBALL FISHBOWL PUMPKIN BAUBLE GOAT CAGA_TIO "
     "COOTS SHEEP RACOON ASTRONAUT ASTEROID BLUEPRINT MARBLE"},
    {"HIT-WALL", "BRICKS PINBALL BOMB PUMPKIN CAGA_TIO CLOUD FISHBOWL EGG"},
    {"BUFF", "BEE BUSH MOSS EGG CATERPILLAR GINGERBREAD ROBOCOOK BEANS ANTIMATTER"},
    {"SCORE", "BASKETBALL TENNIS FOOTBALL"},
    {"REACH-SCORE", "GAMEBALL"},
    {"ROUND-END", "BUNNY MUFFIN MINI-MUFFIN TIGER-ROLL EGG-TIMER SNOWMAN"},
    {"MAX-ROLL", "FORTUNE-COOKIE"},
    {"TRANSFORM", "INCUBATOR"},
    {"TRANSFORM-ANOTHER", "SHARK_PLUSH"},
    {"PICKUP-DROPLET", "VACUUM"},
    {"PICK-CANDY", "YELLOW-CANDY CANDIED-APPLE CHOCCY-BAR GREEN-CANDY CANDY-CORN CANDY-PIG"},
    {"ENTER-SHOP", "TV-DINNER BATTERY AMBER ZORVEL TV INCUBATOR"},
    {"REROLL-SHOP", "CAULDRON"},
    {"BUY-ANOTHER", "SHRIMP FRIED-SHRIMP"},
    {"BUY", "GACHA"},
    {"SELL-ANOTHER", "CAULDRON"},
    {"SELL-SELF",
     "PET_FOOD ASTROLABE PIGGYBANK STONKS POTION LOVE-CAKE VITAMINS HALO-HALO HALLOWEEN-MUNCH"},
    {"UPGRADE-BALL", "BATTERY SCRAP"},
};

// Ids the rules name outside the event lists.
const std::vector<std::string> NAMED_IDS = {
    // placed, spawned, transformed into, obtained
    "IMP", "TUNGSTEN-BALL", "FISH", "BREAD", "ORANGE-JUICE", "JACK-O-LANTERN", "ENERGY-BALL",
    "UPGRADE-BALL", "CREATIVE-UPGRADE-BALL", "SATELLITE", "BOXING-GLOVE", "GAIA",
    // snacks the rules name
    "BIG-NACHO", "GUMMY-BRAIN", "LOTUS-ROOT",
    // records of the core: number balls, the cue ball, the locked and the pending placeholders
    "1-BALL", "2-BALL", "3-BALL", "4-BALL", "5-BALL", "6-BALL", "7-BALL", "8-BALL", "OVERFLOW-BALL",
    "PLAYER", "LOCKED", "LOCKED-CUBE", "LOCKED-PASSIVE", "PENDING"};

// Splits one event's entry at whitespace into a set, so line breaks and repeated names in the
// table do not matter. An event without an entry gives an empty set, which the two-way check below
// reads as "no item may act on this event".
std::set<std::string> ids_of(const std::map<std::string, std::string>& lists,
                             std::string_view event) {
    std::set<std::string> out;
    auto it = lists.find(std::string(event));
    if (it == lists.end()) return out;
    std::istringstream words(it->second);
    for (std::string id; words >> id;) out.insert(id);
    return out;
}

// Records whose English texts ship with the core's translations rather than the items' own.
const std::set<std::string> CORE_IDS = {
    "1-BALL", "2-BALL",        "3-BALL", "4-BALL", "5-BALL",      "6-BALL",         "7-BALL",
    "8-BALL", "OVERFLOW-BALL", "PLAYER", "LOCKED", "LOCKED-CUBE", "LOCKED-PASSIVE", "PENDING"};

// Balls only an ability or a rule brings into play: never offered by the shop.
const std::vector<std::string> CREATED_ONLY = {"IMP",
                                               "TUNGSTEN-BALL",
                                               "FISH",
                                               "BREAD",
                                               "ORANGE-JUICE",
                                               "SCRAP",
                                               "STAR",
                                               "EGG",
                                               "CHICKEN",
                                               "BUTTERFLY",
                                               "RAT-KING",
                                               "JACK-O-LANTERN",
                                               "SPIRIT",
                                               "BLUEPRINT",
                                               "SCREW",
                                               "WEREWOLF_HUMAN",
                                               "GIFT",
                                               "LOG",
                                               "ALIEN",
                                               "STAR_SYSTEM",
                                               "RAT",
                                               "PUMPKIN",
                                               "ENERGY-BALL",
                                               "UPGRADE-BALL",
                                               "CREATIVE-UPGRADE-BALL"};

// The markup the game's text formatter knows: keyword tokens and colour tags.
std::set<std::string> known_keywords() {
    // Tokens are kept with their leading #, because markup_problems looks up the matched text
    // whole. Reading them from the formatter's own table means a keyword added there is accepted
    // here without an edit.
    std::set<std::string> out;
    for (const auto& keyword : TextFormatter::KEYWORD_CONFIG) out.insert(keyword.token);
    return out;
}
std::set<std::string> known_colour_tags() {
    // Colour tags are kept as bare names, without brackets or slash, so that one entry serves both
    // the opening and the closing form.
    std::set<std::string> out;
    for (const auto& tag : TextFormatter::FORMAT_CONFIG) out.insert(tag.tag);
    return out;
}
const std::set<std::string> KEYWORDS = known_keywords();
const std::set<std::string> COLOUR_TAGS = known_colour_tags();

// The tags a record may carry. SetsTagsAndFaces refuses others, so a new tag has to be added here,
// and it needs an English text as well or the card would show the raw name.
const std::set<std::string> TAGS = {"TAG_NUMBER", "TAG_PLANET", "TAG_PLANET?", "TAG_FRIEND",
                                    "TAG_FOOD",   "TAG_STAR",   "TAG_BREAD",   "TAG_TECH"};
const std::set<std::string> BALL_SETS = {"1_CLASSIC", "2_NATURE", "3_TECH",  "4_SPOOKY",
                                         "5_FRIENDS", "6_FOOD",   "7_SPACE", "CHRISTMAS"};
// The creative picker and the gallery lay a set out as a triangle of 21.
constexpr size_t SET_SIZE = 21;

// A loaded item with what the tests need to know about its origin: the bare file name, which must
// match the id, and whether it came from the snack folder, which decides how many levels it has
// and which checks apply.
struct Record {
    std::string file;
    bool snack = false;
    BallResourcePtr data;
};

// GoogleTest makes a new fixture object for each test, so the loaded records are static and shared
// by the whole suite. Tests must leave them unchanged, because a later test would see the
// difference.
class ItemRecords : public testing::Test {
protected:
    // Runs once before the first test of the suite. It asserts nothing itself: load problems are
    // collected, and EveryRecordLoadsCleanly reports them all together.
    static void SetUpTestSuite() {
        const fs::path data = engine::ContentFolder::file("data");
        _load(data / "balls_data", false);
        _load(data / "passives_data", true);
        // The English texts have to be loaded and selected here, as the tests on names,
        // descriptions and tags compare translated text with its key.
        auto& server = engine::TranslationServer::get();
        server.load_folder(engine::ContentFolder::file("translations"));
        server.set_locale("en");
    }

    static void _load(const fs::path& folder, bool snack) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // A directory iterator gives files in no fixed order. Sorting makes the list of problems
        // the same on each machine, and also decides which file stays when two carry the same id:
        // the later one replaces the earlier.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::vector<std::string> problems;
            // Fresh for each file, so that the loop below can put the right file name in front of
            // each problem.
            auto record = load_record<BallResource>(path, problems);
            for (const auto& p : problems)
                load_problems.push_back(path.filename().string() + ": " + p);
            // A file that yields no record is left out of the table, but its problems have already
            // been kept above.
            if (record) records[record->id] = {path.filename().string(), snack, record};
        }
    }

    // Keyed by id in sorted order, so loops over it report failures in a stable order. Indexing
    // with [] would add an empty record for an unknown id, whose data is null, so tests that index
    // this way assert that the id is present first.
    static inline std::map<std::string, Record> records;
    static inline std::vector<std::string> load_problems;
};

// Joins the ids outside the event lists with those of every event. Repeats are kept, as PARROT,
// listed for both SHOOT and POCKET-ANOTHER, shows; they cost one more lookup and change no result.
std::vector<std::string> all_named_ids() {
    std::vector<std::string> ids = NAMED_IDS;
    for (const auto& [event, text] : LISTED) {
        std::set<std::string> listed = ids_of(LISTED, event);
        ids.insert(ids.end(), listed.begin(), listed.end());
    }
    return ids;
}

// Problems of one description's markup, for its record's value lists.
std::vector<std::string> markup_problems(const std::string& text, const BallResource& ball) {
    // Problems are gathered rather than returned at the first one, so a record with several
    // mistakes shows them all in one run.
    std::vector<std::string> found;
    // Static, so the pattern is compiled once and not for each description. It takes the longest
    // run of capitals: in "#ABCd" the text looked up is "#ABC".
    static const std::regex keyword(R"(#[A-Z]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), keyword);
         it != std::sregex_iterator(); ++it)
        if (!KEYWORDS.count(it->str())) found.push_back("unknown keyword " + it->str());

    // Tags: line breaks, or a known colour tag opened and closed on the same line.
    static const std::regex tag(R"(\[(/?)([a-z]+)\])");
    // Name of the colour tag now open, or empty when there is none. One string is enough because
    // tags may not nest.
    std::string open;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        const bool closing = (*it)[1].length() > 0;
        // A line break has no closing form. It leaves the open tag as it is, so a tag that spans a
        // break is reported for the break and can still be closed properly afterwards. "[/br]"
        // does not come this way and is judged as a colour tag.
        if (name == "br" && !closing) {
            if (!open.empty()) found.push_back("[" + open + "] spans a line break");
            continue;
        }
        // An opening tag is wrong while another is open, and a closing tag is wrong when none is
        // open or the names differ. With tags a and b, "[a][b]" is reported at "[b]" and "[a][/b]"
        // at "[/b]".
        if (!COLOUR_TAGS.count(name)) {
            found.push_back("unknown tag " + it->str());
        } else if (closing != !open.empty() || (closing && name != open)) {
            found.push_back("unbalanced tag " + it->str());
        }
        // The state moves on even after a problem, so one mistake does not make the tags behind it
        // fail as well. In "[a][b][/b]" the second tag is reported and the third then matches it.
        open = closing ? "" : name;
    }
    if (!open.empty()) found.push_back("[" + open + "] is never closed");

    // Braces: values need their list, and plural choices need at least one form.
    static const std::regex brace(R"(\{([^}]*)\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), brace);
         it != std::sregex_iterator(); ++it) {
        const std::string inner = (*it)[1];
        // rfind with position 0 can match only at the start, so it serves as a "begins with" test.
        // An empty pair of braces and "p:" belong to the first value list.
        const bool first = inner.empty() || inner.rfind("p:", 0) == 0;
        // The second list is reached through "2" and "p2:". What fits neither group is reported as
        // unknown.
        const bool second = inner == "2" || inner.rfind("p2:", 0) == 0;
        if (!first && !second) found.push_back("unknown marker " + it->str());
        // A size equal to that of the prefix means that nothing follows the colon: "{p:}" has an
        // inner size of 2 and "{p2:}" one of 3.
        if ((inner.rfind("p:", 0) == 0 && inner.size() == 2) ||
            (inner.rfind("p2:", 0) == 0 && inner.size() == 3))
            found.push_back("empty plural choice " + it->str());
        // Picks the list that the marker reads, so "{}" needs level_modifiers and "{2}" needs
        // level_modifiers2 to hold something.
        if ((inner.empty() || inner == "2") &&
            (inner.empty() ? ball.level_modifiers : ball.level_modifiers2).empty())
            found.push_back(it->str() + " without a value list");
    }
    // The reverse check, for values that no player would see. The first list counts as shown
    // through "{}" or through a plural choice that depends on it.
    if (!ball.level_modifiers.empty() && text.find("{}") == std::string::npos &&
        text.find("{p:") == std::string::npos)
        found.push_back("level_modifiers that the text never shows");
    // For the second list only "{2}" counts as showing the values; a "{p2:" choice alone does not.
    if (!ball.level_modifiers2.empty() && text.find("{2}") == std::string::npos)
        found.push_back("level_modifiers2 that the text never shows");
    return found;
}

/// The CIE 1976 colour difference (Delta E*ab) of two sRGB colours, in CIELAB under D65: about
/// 2 is the least a viewer notices side by side, 10 and more reads as another colour at a
/// glance.
double colour_difference(engine::Color a, engine::Color b) {
    // Converts one colour in three steps: sRGB to linear light, linear light to XYZ relative to
    // the white point, and XYZ to L, a and b. Alpha plays no part, so a translucent colour must be
    // blended with its ground before it comes here.
    auto lab = [](engine::Color c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        double r = linear(c.r), g = linear(c.g), bl = linear(c.b);
        // The divisors are the X and Z of the white point, and Y needs none because its weights
        // add up to 1. White therefore gives ratios of about 1 on all three axes, which makes L
        // 100 and leaves a and b close to 0.
        double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) {
            constexpr double D = 6.0 / 29.0;
            // The cube root is too steep near zero, so a straight line takes over below D cubed,
            // about 0.0089. The two meet there: the root gives 6/29, and the line gives 2/29 +
            // 4/29. For black the line gives 4/29, and 116 * 4/29 - 16 makes L exactly 0.
            return t > D * D * D ? std::cbrt(t) : t / (3 * D * D) + 4.0 / 29.0;
        };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    auto p = lab(a), q = lab(b);
    // The plain distance between the two points, which is why equal colours give 0 and the order
    // of the arguments does not matter.
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

}  // namespace

// Guards the measure that the cue ball and outline tests rest on. Black against white checks the
// lightness axis alone, red against blue brings in a and b, and equal colours must give nothing.
TEST(ColourDifference, MatchesKnownValues) {
    // Reads the parsed colour without a check, so it is meant for well-formed literals such as
    // those below.
    const auto hex = [](const char* text) { return *engine::Color::from_hex(text); };
    EXPECT_NEAR(colour_difference(hex("#ffffff"), hex("#000000")), 100.0, 0.01);
    EXPECT_NEAR(colour_difference(hex("#ff0000"), hex("#0000ff")), 176.3, 0.2);
    EXPECT_NEAR(colour_difference(hex("#808080"), hex("#808080")), 0.0, 1e-9);
}

TEST_F(ItemRecords, EveryRecordLoadsCleanly) {
    EXPECT_TRUE(load_problems.empty()) << testing::PrintToString(load_problems);
    // A lower bound, so adding items needs no edit here, while an empty or half-read folder cannot
    // pass as one without problems.
    EXPECT_GT(records.size(), 250u);
}

TEST_F(ItemRecords, EveryNamedIdHasARecord) {
    for (const auto& id : all_named_ids()) EXPECT_TRUE(records.count(id)) << id;
    for (const auto& id : CREATED_ONLY) EXPECT_TRUE(records.count(id)) << id;
}

TEST_F(ItemRecords, TableTraitsSitOnTheBallsTheRulesGiveThem) {
    // Both ways: each trait is on exactly these records.
    struct Trait {
        // Used in the failure message, since the sets being compared do not say which trait they
        // belong to.
        const char* name;
        std::function<bool(const BallResource&)> has;
        std::set<std::string> ids;
    };
    const std::vector<Trait> traits = {
        {"ignores_upgrades",
         [](auto& b) { return b.ignores_upgrades; },
         {"IMP", "TUNGSTEN-BALL", "COOTS"}},
        {"untargetable", [](auto& b) { return b.untargetable; }, {"IMP", "TUNGSTEN-BALL"}},
        {"unpocketable",
         [](auto& b) { return b.unpocketable; },
         {"SATELLITE", "COOTS", "ENERGY-BALL"}},
        {"unpocketable_while_on_table",
         [](auto& b) { return b.unpocketable_while_on_table == "GIFT"; },
         {"SANTA"}},
        {"respawns_when_pocketed", [](auto& b) { return b.respawns_when_pocketed; }, {"SANTA"}},
        {"ignores_pocket_extra_score",
         [](auto& b) { return b.ignores_pocket_extra_score; },
         {"IMP"}},
        {"scores_nothing_when_pocketed",
         [](auto& b) { return b.scores_nothing_when_pocketed; },
         {"WEREWOLF"}},
        {"adds_nothing_to_round", [](auto& b) { return b.adds_nothing_to_round; }, {"POT"}},
        {"shows_score_of_one", [](auto& b) { return b.shows_score_of_one; }, {"DICE"}},
        {"draws_death_line", [](auto& b) { return b.draws_death_line; }, {"REAPER"}},
    };
    for (const Trait& trait : traits) {
        // Gathers every record that has the trait and compares whole sets, so a trait missing from
        // a listed ball and one set on an unlisted ball both fail.
        std::set<std::string> found;
        for (const auto& [id, record] : records)
            if (trait.has(*record.data)) found.insert(id);
        EXPECT_EQ(found, trait.ids) << trait.name;
    }
    // This trait holds an id instead of a flag, and the table above looks for "GIFT" alone. A
    // record that named another id would go unnoticed there, so each value must be empty or
    // "GIFT".
    for (const auto& [id, record] : records)
        EXPECT_TRUE(record.data->unpocketable_while_on_table.empty() ||
                    record.data->unpocketable_while_on_table == "GIFT")
            << id;

    const std::map<std::string, WEIGHT_LEVEL> weights = {
        {"FISH", WEIGHT_LEVEL::LIGHT},    {"BAUBLE", WEIGHT_LEVEL::LIGHT},
        {"PLUTO", WEIGHT_LEVEL::LIGHT},   {"ANT", WEIGHT_LEVEL::LIGHT},
        {"JUPITER", WEIGHT_LEVEL::HEAVY}, {"TUNGSTEN-BALL", WEIGHT_LEVEL::VERY_HEAVY}};
    // Weight is optional in a record, and just the records that set it are collected. An item that
    // spells out a weight without being listed above therefore fails, whatever the weight is.
    std::map<std::string, WEIGHT_LEVEL> found;
    for (const auto& [id, record] : records)
        if (record.data->weight) found[id] = *record.data->weight;
    EXPECT_EQ(found, weights);
}

TEST_F(ItemRecords, FileNamesMatchIds) {
    for (const auto& [id, record] : records) EXPECT_EQ(record.file, id + ".json");
}

TEST_F(ItemRecords, TextsExistAndUseKnownMarkup) {
    auto& server = engine::TranslationServer::get();
    // Problems met while the translation folder was read come first, as they may explain missing
    // texts reported further down.
    EXPECT_TRUE(server.problems().empty()) << testing::PrintToString(server.problems());
    for (const auto& [id, record] : records) {
        const BallResource& ball = *record.data;
        const std::string text = server.translate(ball.description);
        // The records of the core are excused from the text checks alone. Their markup and tags
        // are still judged below.
        if (!CORE_IDS.count(id)) {
            // A key without a translation comes back unchanged, so getting the key itself means
            // that the text is missing.
            EXPECT_NE(server.translate(ball.name), ball.name) << id << ": no English name";
            EXPECT_NE(text, ball.description) << id << ": no English description";
        }
        for (const auto& problem : markup_problems(text, ball))
            ADD_FAILURE() << id << ": " << problem;
        for (const std::string& tag : ball.tags)
            EXPECT_NE(server.translate(tag), tag) << id << ": the card would show " << tag;
    }
}

TEST_F(ItemRecords, LevelValuesCoverEveryLevel) {
    for (const auto& [id, record] : records) {
        const BallResource& ball = *record.data;
        // Snacks have three levels and balls five. Levels count from 1.
        const int levels = record.snack ? 3 : 5;
        for (const auto* list : {&ball.level_modifiers, &ball.level_modifiers2}) {
            // An item whose text shows no values has no list, which is allowed.
            if (list->empty()) continue;
            for (int level = 1; level <= levels; ++level) {
                // The pattern accepts an optional sign and then a digit, so "+2" and "50%" pass
                // while "x2" does not.
                const std::string value = BallResource::level_value(*list, level);
                // The plural forms read the number at the start of a value.
                EXPECT_TRUE(std::regex_search(value, std::regex(R"(^[+-]?[0-9])")))
                    << id << " level " << level << ": \"" << value << "\"";
            }
        }
        // Every level reads as plain text once the values are in and the markup is drawn: no
        // marker, token or tag is left for the player to see.
        for (int level = 1; level <= levels; ++level) {
            // The order follows the way to the screen: the values and plural forms for this level
            // go in first, then the formatter turns keywords into markup, and the parser below
            // separates the text from that markup.
            const std::string markup = TextFormatter::format(ball.get_formatted_description(level));
            std::string seen;
            for (const auto& item : engine::parse_rich_text(markup))
                if (item.kind == engine::RichItem::Kind::TEXT)
                    seen += std::string(item.text.begin(), item.text.end());
            // Looks for any bracket or brace, or a # followed by a capital letter. A # before a
            // digit is allowed, since it cannot begin a keyword.
            EXPECT_FALSE(std::regex_search(seen, std::regex(R"([\[\]{}]|#[A-Z])")))
                << id << " level " << level << ": " << seen;
        }
    }
}

TEST_F(ItemRecords, SetsTagsAndFaces) {
    std::map<std::string, size_t> droppable_per_set;
    // Indexing creates missing entries with a count of 0, so a set without any commons fails the
    // comparison below with 0 instead of needing a check of its own.
    std::map<std::string, std::map<RARITY, int>> offers;
    for (const auto& [id, record] : records) {
        const BallResource& ball = *record.data;
        if (id != "PLAYER") {  // the cue ball is drawn by the table, not from a face
            // A face may be an emoji, a pool ball number or a drawn picture. A texture that parses
            // to none of these would leave the item without a picture.
            BallFace::Picture picture = BallFace::parse(ball.texture);
            EXPECT_TRUE(!picture.emoji.empty() || picture.pool || !picture.drawn.empty())
                << id << ": " << ball.texture;
        }
        for (const auto& tag : ball.tags) EXPECT_TRUE(TAGS.count(tag)) << id << ": " << tag;
        if (record.snack) {
            // Snacks belong to no set. They name the sets they require instead, and those names
            // must exist.
            EXPECT_TRUE(ball.from_set.empty()) << id;
            for (const auto& set : ball.passive_requires_sets)
                EXPECT_TRUE(BALL_SETS.count(set)) << id;
            // Snacks must not reach the counts below, which describe the balls of a set.
            continue;
        }
        // Cubes and balls that cannot drop are left out, so they take up no place in the triangle
        // of a set and do not count as shop offers.
        if (ball.can_drop && !ball.is_cube()) {
            EXPECT_TRUE(BALL_SETS.count(ball.from_set)) << id << ": " << ball.from_set;
            ++droppable_per_set[ball.from_set];
            ++offers[ball.from_set][ball.rarity];
        }
    }
    // A set may hold fewer than 21 balls, but a 22nd would have no place in the triangle.
    for (const auto& [set, count] : droppable_per_set) EXPECT_LE(count, SET_SIZE) << set;
    // Early shops roll only commons and uncommons and stock three offers from one set.
    for (const auto& set : BALL_SETS) {
        if (set == "CHRISTMAS") continue;  // seasonal: one offer in 21 at most
        EXPECT_GE(offers[set][RARITY::COMMON], 3) << set;
        EXPECT_GE(offers[set][RARITY::UNCOMMON], 3) << set;
    }
    for (const auto& id : CREATED_ONLY) {
        auto it = records.find(id);
        // Ends the test if the id is missing, because the next line reads through the iterator.
        ASSERT_NE(it, records.end()) << id;
        EXPECT_FALSE(it->second.data->can_drop) << id;
    }
}

TEST_F(ItemRecords, CubesAndSnacksLiveWhereTheDatabaseLooksForThem) {
    const std::set<std::string> cubes = {"BOUNCER", "CEO",    "CLOCKTOWER", "CUBERT",
                                         "DEMON",   "GLITCH", "PAPERWORK",  "PATCHWORK",
                                         "THORNS",  "TYRANT", "WEIGHTS"};
    for (const auto& id : cubes) {
        // Asserted before indexing with [], which would otherwise add an empty record to the
        // shared table and then read through its null data.
        ASSERT_TRUE(records.count(id)) << id;
        // Checked in one direction: the ids listed here must be cubes, but a cube that is not
        // listed is no failure.
        EXPECT_TRUE(records[id].data->is_cube()) << id;
        EXPECT_FALSE(records[id].snack) << id;
    }
    for (const auto& id : {"SMALL-NACHO", "BIG-NACHO", "GUMMY-BRAIN", "HALLOWEEN-MUNCH",
                           "LOTUS-ROOT", "CHERRY", "FORTUNE-COOKIE", "CLASSIC_TACO"}) {
        ASSERT_TRUE(records.count(id)) << id;
        EXPECT_TRUE(records[id].snack) << id;
        EXPECT_TRUE(records[id].data->can_drop) << id;
    }
    // Reached only if the loop above found this id, as a failed ASSERT leaves the test.
    EXPECT_EQ(records["HALLOWEEN-MUNCH"].data->passive_special_section, SpecialSection::HALLOWEEN);
}

TEST_F(ItemRecords, NoBallCanBeTakenForTheCueBall) {
    // A rolling ball turns its face away and shows the rim in its main colour. Shading and
    // motion wash small differences out, so a ball stays at twice the at-a-glance difference
    // from the cue ball's colour.
    constexpr double MIN_DIFFERENCE = 20.0;
    ASSERT_TRUE(records.count("PLAYER"));
    // Copied once from the cue ball's own record, so a change of its colour is measured against
    // all balls without an edit here.
    const engine::Color cue = records.at("PLAYER").data->main_color;
    for (const auto& [id, record] : records) {
        if (record.snack || id == "PLAYER") continue;
        // Only the main colours are compared, as that is what the rim shows. A similar colour
        // inside the face itself is no failure.
        EXPECT_GE(colour_difference(record.data->main_color, cue), MIN_DIFFERENCE)
            << id << " " << record.data->main_color.to_hex() << " is close to the cue ball's "
            << cue.to_hex();
    }
}

TEST_F(ItemRecords, AbilityEntriesAndTheListedIdsMatchBothWays) {
    // Generic, because each descriptor may be a type of its own. Both differences are spelled out
    // id by id, so a failure says whether the table or the ability is the one missing.
    auto check = [](const auto& event) {
        const std::set<std::string> listed = ids_of(LISTED, event.name);
        std::set<std::string> entries;
        // An event may come without an ability table. Its entries then stay empty, and any id
        // listed for it is reported as having no entry.
        if (event.abilities)
            for (const std::string& id : event.abilities().ids()) entries.insert(id);
        for (const std::string& id : entries)
            EXPECT_TRUE(listed.count(id)) << event.name << ": unlisted entry " << id;
        for (const std::string& id : listed)
            EXPECT_TRUE(entries.count(id)) << event.name << ": " << id << " has no entry";
    };
    // The descriptors form a tuple, which an ordinary loop cannot walk. The fold over the comma
    // operator calls check once for each of them, in order.
    std::apply([&](const auto&... events) { (check(events), ...); }, event::DESCRIPTORS);
}

TEST_F(ItemRecords, EveryFaceRenders) {
    // Each character of a face is drawn by a font that has it (no missing-glyph box), and the
    // baked face shows a picture on the record's colour, not a flat disc.
    engine::Font& font = engine::FontLibrary::get().font(BallFace::SIZE);
    for (const auto& [id, record] : records) {
        if (id == "PLAYER") continue;
        BallFace::Picture picture = BallFace::parse(record.data->texture);
        // Emoji and mark are decoded together into code points, because a glyph lookup works on a
        // code point and not on UTF-8 bytes.
        std::u32string cps = engine::utf8_decode(picture.emoji + picture.mark);
        for (size_t i = 0; i < cps.size(); ++i) {
            char32_t cp = cps[i];
            if (cp == 0xFE0F || cp == 0x200D) continue;  // selectors and joiners draw nothing
            // The second argument tells the font that U+FE0F comes next, which asks for the emoji
            // form of a character that also has a text form. The bound is tested first, so the
            // last character does not read past the end.
            engine::FontFace* face = font.face_for(cp, i + 1 < cps.size() && cps[i + 1] == 0xFE0F);
            EXPECT_TRUE(face && face->has_glyph(cp)) << id << " U+" << std::hex << uint32_t(cp);
        }
        // A copy, so that clearing the texture does not touch the shared record. Baked with the
        // same colour but no picture, it gives the plain disc, and what differs from it must come
        // from the picture.
        BallResource bare = *record.data;
        bare.texture.clear();
        engine::Image face = BallFace::bake_image(*record.data, 64);
        engine::Image disc = BallFace::bake_image(bare, 64);
        int differing = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                engine::Color a = face.get_pixel(x, y), b = disc.get_pixel(x, y);
                // The channel that differs most decides, and 0.05 is about 13 steps of 255, so
                // slight rounding differences do not count as a picture.
                float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                differing += d > 0.05f ? 1 : 0;
            }
        // The bound is one pixel in sixteen: 64 * 64 / 16 is 256, so at least 257 pixels have to
        // differ.
        EXPECT_GT(differing, 64 * 64 / 16) << id << " shows no picture";
    }
}

namespace {

/// The share of a face's outline, as it is drawn on `ground`, that stands apart from it: a face
/// is told from its sphere by its edge, and shading and the small sizes the game shows faces at
/// wash out anything closer than this.
double outline_apart(const std::string& reference, engine::Color ground) {
    // Measured with colour_difference, and stricter than the 20 asked between a ball and the cue
    // ball.
    constexpr double MIN_DIFFERENCE = 25.0;
    constexpr int SIDE = 64;
    engine::Image picture = BallFace::picture_image(reference, SIDE, 0.8f, ground);
    // A pixel counts as part of the picture from half opacity on. Positions outside the image
    // count as empty, which keeps get_pixel within bounds and gives a picture that touches the
    // border an outline there.
    auto shown = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < SIDE && y < SIDE && picture.get_pixel(x, y).a >= 0.5f;
    };
    int edge = 0, apart = 0;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            // Skips empty pixels and those with all four direct neighbours shown. What remains is
            // the outline, one pixel deep; diagonal neighbours are not looked at.
            if (!shown(x, y) ||
                (shown(x - 1, y) && shown(x + 1, y) && shown(x, y - 1) && shown(x, y + 1)))
                continue;
            ++edge;
            engine::Color p = picture.get_pixel(x, y);
            // The pixel is blended with the ground by its own alpha first, so soft edges are
            // judged as they appear. Black at half opacity on white becomes mid grey, whose
            // difference from white is about 47 and still counts, while a paler colour may fall
            // below 25.
            apart +=
                colour_difference(ground.lerp(p.with_alpha(1.0f), p.a), ground) >= MIN_DIFFERENCE
                    ? 1
                    : 0;
        }
    // A picture with no visible pixel has no outline. It gets 0 instead of a division by zero, and
    // so fails the caller's bound.
    return edge ? static_cast<double>(apart) / edge : 0.0;
}

}  // namespace

TEST_F(ItemRecords, EveryFaceStandsOutFromItsSphereOrPlate) {
    // A ball's face lies on its own colour; a snack's on the plate's cream.
    const engine::Color plate = engine::Color::from_rgba8(0xfa, 0xf7, 0xf0);
    for (const auto& [id, record] : records) {
        if (id == "PLAYER") continue;
        const BallResource& ball = *record.data;
        // A pool ball's disc has the colour of the sphere by design, so its outline would blend in
        // and fail here.
        if (BallFace::parse(ball.texture).pool) continue;  // its own test below
        engine::Color ground = record.snack ? plate : ball.main_color;
        // Four fifths of the outline must stand apart: with 200 edge pixels, 160 pass and 159 do
        // not. The rest leaves room for details that come close to the ground.
        EXPECT_GE(outline_apart(ball.texture, ground), 0.8)
            << id << " " << ball.texture << " fades into " << ground.to_hex();
    }
}

TEST_F(ItemRecords, NumberBallsArePoolBallsInTheirOwnColours) {
    for (int n = 1; n <= 8; ++n) {
        const std::string id = std::to_string(n) + "-BALL";
        ASSERT_TRUE(records.count(id)) << id;
        const BallResource& ball = *records.at(id).data;
        // Ties the number in the id to the number on the face, so 3-BALL cannot show another
        // ball's digit.
        EXPECT_EQ(BallFace::parse(ball.texture).pool, n) << id;
        // The face's disc runs out to the sphere's edge, so the two must be one colour.
        EXPECT_EQ(ball.main_color.to_hex(), BallFace::pool_color(n).to_hex()) << id;
    }
    for (const auto& [id, record] : records) {
        // The other direction, over all records: whatever looks like a pool ball must carry the
        // number tag. A tagged item with a different kind of face is not refused.
        if (BallFace::parse(record.data->texture).pool) {
            EXPECT_TRUE(record.data->has_tag("TAG_NUMBER")) << id << " looks like a number ball";
        }
    }
}

TEST_F(ItemRecords, NoTwoItemsShareAFaceUnlessTheyAreVariants) {
    // Maps each texture to the first id that uses it, so that a clash can name both items.
    std::map<std::string, std::string> first_with;
    for (const auto& [id, record] : records) {
        const BallResource& ball = *record.data;
        if (id == "PLAYER") continue;
        // A declared variant has to match its base exactly, and is then kept out of the map.
        // Without the early continue it would clash with that base.
        if (!ball.face_variant_of.empty()) {
            ASSERT_TRUE(records.count(ball.face_variant_of)) << id;
            EXPECT_EQ(records.at(ball.face_variant_of).data->texture, ball.texture) << id;
            continue;
        }
        // emplace leaves an existing entry alone, so on a repeat the iterator still points to the
        // earlier owner of the face, which the message prints.
        auto [it, fresh] = first_with.emplace(ball.texture, id);
        EXPECT_TRUE(fresh) << id << " and " << it->second << " share " << ball.texture;
    }
}
