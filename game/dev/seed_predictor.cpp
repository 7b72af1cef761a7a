/*
 * Replays a run's shops from one seed number and formats what they would offer. simulate carries a
 * growing list of offered sets from shop to shop: for each level it extends the list, reseeds, and
 * has one_shop roll the balls. Most draws come from engine::Random::shared(), so their number and
 * order decide the result, and a simulation leaves that generator reseeded although the methods
 * are const. Sets and balls must be given through load or set_content first. predict formats one
 * simulation, while search runs one per seed offset.
 */
#include "game/dev/seed_predictor.h"

#include "engine/core/random.h"
#include "engine/core/text_hash.h"
#include "game/data/record_file.h"
#include "game/utils/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace game {

namespace {

// Balls of this set are left out by both has_candidate and roll_ball, so a shop drawing from it
// gets null balls.
constexpr const char* CUBE_SET = "NEGATIVE";
constexpr int BALLS_PER_SHOP = 3;
const std::array<const char*, 4> RARITY_NAMES = {"COMMON", "UNCOMMON", "RARE", "LEGENDARY"};
const std::string RULE(42, '=');

/// The upper bounds of COMMON, UNCOMMON and RARE for a uniform number at a level: the weights
/// move from their start to their end over the first ten levels. The start's negative weights
/// push the bounds past 1, which leaves the higher rarities out early on.
std::array<double, 3> rarity_bounds(int level) {
    constexpr std::array<double, 4> START = {12.0, 3.0, -0.3, -0.5};
    constexpr std::array<double, 4> END = {8.0, 2.0, 1.0, 0.25};
    // Level 1 gives t = 0 and level 11 gives t = 1; levels outside that range use the nearer end.
    double t = std::clamp((level - 1) / 10.0, 0.0, 1.0);
    std::array<double, 4> w{};
    double sum = 0.0;
    for (size_t i = 0; i < w.size(); ++i) {
        w[i] = START[i] + (END[i] - START[i]) * t;
        sum += w[i];
    }
    // At level 1 the sum is 14.2, so the bounds are about 0.845, 1.056 and 1.035: they need not
    // rise. At level 11 the sum is 11.25 and they are about 0.711, 0.889 and 0.978, leaving some
    // 2% for LEGENDARY.
    return {w[0] / sum, (w[0] + w[1]) / sum, (w[0] + w[1] + w[2]) / sum};
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The order of the files becomes the order of the records, and picks are made by index, so it
// affects what a seed yields. A file that gives no record is skipped.
template <class Record>
std::vector<std::shared_ptr<const Record>> load_kind(const std::filesystem::path& folder) {
    std::vector<std::shared_ptr<const Record>> out;
    for (const std::string& file : Utils::get_all_files_with_extension(folder.string(), "json")) {
        std::vector<std::string> problems;
        if (auto record = load_record<Record>(file, problems)) out.push_back(std::move(record));
    }
    return out;
}

// A value beyond the four names is printed as its number.
std::string rarity_text(RARITY rarity) {
    auto r = static_cast<size_t>(rarity);
    return r < RARITY_NAMES.size() ? RARITY_NAMES[r] : std::to_string(r);
}

std::string list_text(const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
    return text + "]";
}

}  // namespace

bool SeedPredictor::load(const std::filesystem::path& data_folder) {
    set_content(load_kind<BallSet>(data_folder / "sets_data"),
                load_kind<BallResource>(data_folder / "balls_data"));
    return !sets_.empty() && !balls_.empty();
}

void SeedPredictor::set_content(std::vector<BallSetPtr> sets, std::vector<BallResourcePtr> balls) {
    sets_ = std::move(sets);
    balls_ = std::move(balls);
}

// Turns the cumulative bounds into separate chances that add up to 1. Clamping each bound between
// the previous one and 1 gives a rarity that cannot be rolled exactly 0: level 1 yields about
// 0.845, 0.155, 0 and 0. RARE first gets a chance at level 5 and LEGENDARY at level 8.
std::array<double, 4> SeedPredictor::rarity_chances(int level) {
    std::array<double, 3> bounds = rarity_bounds(level);
    std::array<double, 4> chances{};
    double below = 0.0;
    for (size_t i = 0; i < chances.size(); ++i) {
        double up_to = std::clamp(i < bounds.size() ? bounds[i] : 1.0, below, 1.0);
        chances[i] = up_to - below;
        below = up_to;
    }
    return chances;
}

int64_t SeedPredictor::seed_number(const std::string& text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: "42" and "+42" give 42, while "42a", an empty text or a
    // number too large for 64 bits falls through to the hash of the full text.
    if (begin != end && error == std::errc() && stop == end) return value;
    return int64_t{engine::hash_text(text)};
}

// Grows the list in place to one set per level, up to three when levels rise one at a time as in
// simulate: shop 1 keeps the starting set, shops 2 and 3 add one each, later shops change nothing.
// The size limit is tested on entry and not inside the loop, so skipping levels could add more.
// Reseeding with the same number on every call makes each addition start from the same point of
// the stream.
void SeedPredictor::update_offered_sets(std::vector<std::string>& offered, int level,
                                        int64_t seed) const {
    engine::Random& random = engine::Random::shared();
    random.seed(seed);
    if (offered.size() >= 3) return;
    while (static_cast<int>(offered.size()) < level) {
        std::vector<std::string> eligible;
        for (const BallSetPtr& set : sets_)
            if (!contains(offered, set->id) && set->can_be_chosen_by_shop &&
                (settings_.ASSUME_ALL_UNLOCKED || set->requires_achievement.empty()))
                eligible.push_back(set->id);
        auto index = random.pick_index(eligible.size());
        // Without an eligible set the list cannot grow, so the loop has to end here.
        if (!index) return;
        offered.push_back(eligible[*index]);
    }
}

// Must apply the same ball conditions as roll_ball, and accept a rarity only if its chance is
// above 0. Were it looser, the retry loop in one_shop could run without end.
bool SeedPredictor::has_candidate(const std::vector<std::string>& excluded, const std::string& set,
                                  int level) const {
    std::array<double, 4> chances = rarity_chances(level);
    return std::any_of(balls_.begin(), balls_.end(), [&](const BallResourcePtr& ball) {
        auto rarity = static_cast<size_t>(ball->rarity);
        return ball->can_drop && ball->from_set != CUBE_SET && ball->from_set == set &&
               !contains(excluded, ball->id) && rarity < chances.size() && chances[rarity] > 0.0;
    });
}

BallResourcePtr SeedPredictor::roll_ball(const std::vector<std::string>& excluded,
                                         const std::string& set, int level) const {
    engine::Random& random = engine::Random::shared();
    double u = random.randf();
    std::array<double, 3> bounds = rarity_bounds(level);
    // The order of the tests matters, since the third bound can be below the second. At level 1, u
    // = 0.9 is above 0.845 and below 1.056, so it gives UNCOMMON and the later tests are not
    // reached.
    RARITY rarity = u <= bounds[0]   ? RARITY::COMMON
                    : u <= bounds[1] ? RARITY::UNCOMMON
                    : u <= bounds[2] ? RARITY::RARE
                                     : RARITY::LEGENDARY;
    random.randf();  // drawn and unused, as the shop's rarity roll draws two
    std::vector<BallResourcePtr> candidates;
    for (const BallResourcePtr& ball : balls_)
        if (ball->can_drop && ball->from_set != CUBE_SET && !contains(excluded, ball->id) &&
            ball->from_set == set && ball->rarity == rarity)
            candidates.push_back(ball);
    auto index = random.pick_index(candidates.size());
    return index ? candidates[*index] : nullptr;
}

SeedPredictor::Shop SeedPredictor::one_shop(std::vector<std::string> offered, int level) const {
    engine::Random& random = engine::Random::shared();
    // The weighted set picks use a generator of their own, so they take nothing from the shared
    // stream that rolls the balls. The draw that seeds it is made even when a single set is
    // offered and no pick is needed.
    engine::Random own(int64_t{random.randi()});
    Shop shop;
    shop.sets = offered;
    std::vector<std::string> excluded;
    for (int i = 0; i < BALLS_PER_SHOP; ++i) {
        std::string set;
        if (offered.size() == 1) {
            set = offered[0];
        } else if (offered.size() == 2 || offered.size() == 3) {
            // The first set, which is the starting one, counts double: two sets are picked with
            // chances 2/3 and 1/3, three with 1/2, 1/4 and 1/4.
            std::vector<double> weights = {2.0, 1.0, 1.0};
            weights.resize(offered.size());
            set = offered[own.weighted_pick(weights).value_or(0)];
        } else if (!offered.empty()) {
            set = offered[random.randi() % offered.size()];
        }
        // A set with nothing left that a roll could give would be rolled for ever: it gives up.
        if (!has_candidate(excluded, set, level)) {
            shop.balls.push_back(nullptr);
            shop.gave_up_in.push_back(set);
            continue;
        }
        // A roll fails when the set has no remaining ball of the rolled rarity. Each failed try
        // still uses up shared draws, so it shifts the balls that follow.
        BallResourcePtr ball;
        while (!ball) ball = roll_ball(excluded, set, level);
        // Excluding by id keeps a ball from appearing twice in one shop; the list starts empty
        // again for the next.
        excluded.push_back(ball->id);
        shop.balls.push_back(ball);
    }
    return shop;
}

std::vector<SeedPredictor::Shop> SeedPredictor::simulate(int64_t seed, int count) const {
    std::vector<Shop> shops;
    std::vector<std::string> offered = {settings_.STARTING_SET};
    for (int k = 1; k <= count; ++k) {
        // Has to come before the reseeding below, as it seeds the shared generator itself; in the
        // other order the shops' rolls would no longer depend on the shop number or the rerolls.
        update_offered_sets(offered, k, seed);
        // With seed 100 and no rerolls, shop 3 rolls from 103. Seed 101 reaches 103 at its shop 2,
        // but with another level and set list, so the balls can differ.
        engine::Random::shared().seed(seed + k + settings_.TIMES_REROLLED_TOTAL);
        shops.push_back(one_shop(offered, k));
    }
    return shops;
}

std::string SeedPredictor::run() const {
    if (!settings_.SEARCH_BALL.empty()) return "SERACHING!\n" + search();
    return predict();
}

std::string SeedPredictor::predict() const {
    int64_t seed = seed_number(settings_.SEED_TEXT);
    std::string out = fmt::format("\n{}\nQARN SEED PREDICTOR\n", RULE);
    out += fmt::format("  Seed text : '{}'  ->  {}\n", settings_.SEED_TEXT, seed);
    out += fmt::format("  Start set : {}\n", settings_.STARTING_SET);
    out += fmt::format("  Shops     : {}\n{}\n\n", settings_.NUM_ROLLS, RULE);
    out += fmt::format("Loaded {} sets, {} balls.\n\n", sets_.size(), balls_.size());
    std::vector<Shop> shops = simulate(seed, settings_.NUM_ROLLS);
    for (size_t k = 0; k < shops.size(); ++k) {
        out +=
            fmt::format("--- Shop {} ---\n  Sets offered : {}\n", k + 1, list_text(shops[k].sets));
        // gave_up_in has one entry per null ball, not per slot, so it needs its own index: for a
        // ball, a null and a ball, the second slot reads entry 0.
        size_t gave_up = 0;
        for (size_t i = 0; i < shops[k].balls.size(); ++i) {
            const BallResourcePtr& ball = shops[k].balls[i];
            if (!ball) {
                out += fmt::format(
                    "  Ball {} : null  (set {} has no ball left that a roll at "
                    "level {} could give: stopped rolling)\n",
                    i + 1, shops[k].gave_up_in[gave_up++], k + 1);
                continue;
            }
            out += fmt::format("  Ball {} : [{}] {}  (set: {})\n", i + 1, rarity_text(ball->rarity),
                               ball->id, ball->from_set);
        }
        out += "\n";
    }
    return out;
}

std::string SeedPredictor::search() const {
    int64_t base = seed_number(settings_.SEED_TEXT);
    std::string out = fmt::format("\n{}\nBALL SEARCH\n", RULE);
    out += fmt::format("  Seed text   : '{}'  ->  {}\n", settings_.SEED_TEXT, base);
    out += fmt::format("  Start set   : {}\n", settings_.STARTING_SET);
    out += fmt::format("  Searching   : {}  in first {} shops\n", settings_.SEARCH_BALL,
                       settings_.SEARCH_IN_FIRST_X_SHOPS);
    out += fmt::format("  Max offsets : {}\n{}\n\n", settings_.MAX_SEED_OFFSET, RULE);
    bool found = false;
    // Both ends count, so a maximum of 500 runs 501 simulations. The search goes on after a hit
    // and lists every shop that has the ball.
    for (int offset = 0; offset <= settings_.MAX_SEED_OFFSET; ++offset) {
        std::vector<Shop> shops = simulate(base + offset, settings_.SEARCH_IN_FIRST_X_SHOPS);
        for (size_t k = 0; k < shops.size(); ++k)
            for (const BallResourcePtr& ball : shops[k].balls) {
                if (!ball || ball->id != settings_.SEARCH_BALL) continue;
                found = true;
                out += fmt::format(">>> FOUND '{}' at seed offset +{}  (numeric seed: {})\n",
                                   settings_.SEARCH_BALL, offset, base + offset);
                out += fmt::format("    Appears in shop {}\n\n", k + 1);
            }
    }
    if (!found)
        out += fmt::format("'{}' not found in first {} shops within {} seed offsets.\n",
                           settings_.SEARCH_BALL, settings_.SEARCH_IN_FIRST_X_SHOPS,
                           settings_.MAX_SEED_OFFSET);
    return out;
}

}  // namespace game
