// Prints the sets and balls a seed's first shops lean toward, or searches seed offsets for one
// under which a ball is offered in the first shops (see game/dev/seed_predictor.h for the model).
//
//   build/seed_predictor [--seed TEXT] [--start-set ID] [--shops N] [--locked] [--rerolls N]
//                        [--predict | --search ID] [--search-shops N] [--max-offset N]
//                        [--content DIR]

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/content_folder.h"
#include "game/data/game_info.h"
#include "game/dev/seed_predictor.h"

namespace {

// True only if the whole text is one number that fits: "12" passes, while "12x" stops early, an
// empty text has no digits and an overflowing one reports an error. When nothing valid is read,
// `out` keeps its old value.
bool read_number(std::string_view text, int64_t& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

int usage(const char* problem) {
    std::fprintf(stderr,
                 "seed_predictor: %s\nusage: seed_predictor [--seed TEXT] [--start-set ID] "
                 "[--shops N] [--locked] [--rerolls N] [--predict | --search ID] "
                 "[--search-shops N] [--max-offset N] [--content DIR]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    game::SeedPredictor::Settings settings;
    std::string content;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // The two options without a value are handled before the check for a missing one, so
        // either may stand last on the line.
        if (arg == "--locked") {
            settings.ASSUME_ALL_UNLOCKED = false;
            continue;
        }
        if (arg == "--predict") {
            // --predict and --search both write SEARCH_BALL, so the later one on the line decides.
            settings.SEARCH_BALL.clear();
            continue;
        }
        if (i + 1 >= argc) return usage("an option is missing its value");
        std::string value = argv[++i];
        int64_t number = 0;
        // Tried on every value, but the result matters only to the options that go through
        // count(); a numeric --seed is still kept as text.
        bool is_number = read_number(value, number);
        // Stores the number if it lies between `least` and 1000000, and otherwise leaves the field
        // alone and returns false. The field's own type is deduced for the cast. For example,
        // --shops 0 is refused because its least is 1, while --rerolls 0 is accepted.
        auto count = [&](auto& field, int64_t least) {
            if (!is_number || number < least || number > 1'000'000) return false;
            field = static_cast<std::remove_reference_t<decltype(field)>>(number);
            return true;
        };
        bool ok = true;
        if (arg == "--seed")
            settings.SEED_TEXT = value;
        else if (arg == "--start-set")
            settings.STARTING_SET = value;
        else if (arg == "--search")
            settings.SEARCH_BALL = value;
        else if (arg == "--content")
            content = value;
        else if (arg == "--shops")
            ok = count(settings.NUM_ROLLS, 1);
        else if (arg == "--rerolls")
            ok = count(settings.TIMES_REROLLED_TOTAL, 0);
        else if (arg == "--search-shops")
            ok = count(settings.SEARCH_IN_FIRST_X_SHOPS, 1);
        else if (arg == "--max-offset")
            ok = count(settings.MAX_SEED_OFFSET, 0);
        else
            return usage(("unknown option " + std::string(arg)).c_str());
        if (!ok) return usage(("a count from 0 to 1000000 is wanted, not " + value).c_str());
    }
    if (!engine::ContentFolder::find(game::GAME_ID, content)) return 1;
    game::SeedPredictor predictor(settings);
    if (!predictor.load(engine::ContentFolder::file("data"))) {
        std::fprintf(stderr, "Seed predictor: failed to load data.\n");
        return 1;
    }
    // Written with fputs, so a percent sign in the result is printed as it is and not read as a
    // format.
    std::fputs(predictor.run().c_str(), stdout);
    return 0;
}
