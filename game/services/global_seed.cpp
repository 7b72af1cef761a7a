// Seeds, the daily starting build and the seasons.

#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/ui/seed_display.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/text_hash.h"
#include "engine/io/os.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

namespace {

// Text seeds land beside digit seeds, never on 0 ("no seed" for the shop).
constexpr int64_t TEXT_SEED_OFFSET = 69;

}  // namespace

int64_t Global::seed_with_offset(int64_t seed, int64_t offset) {
    return static_cast<int64_t>(static_cast<uint64_t>(seed) + static_cast<uint64_t>(offset));
}

int64_t Global::seed_from_text(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    bool all_digits = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (all_digits) {
        int64_t value = 0;
        std::string_view number = text.front() == '+' ? text.substr(1) : text;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Digits too long for 64 bits are still a stable text: they hash like any other.
        if (error == std::errc() && end == number.data() + number.size()) return value;
    }
    return int64_t{engine::hash_text(text)} + TEXT_SEED_OFFSET;
}

std::vector<std::string> Global::get_seasonal_sets_for_date(const engine::DateTime& date) {
    if (date.month == 12) return {SEASONAL_SET_CHRISTMAS};
    return {};
}

bool Global::is_mobile() {
    return engine::Os::is_mobile();
}

void Global::start() {
    auto* db = BallDatabase::get_if();
    if (!db) {
        engine::Log::error("Global started before the ball database");
        return;
    }
    number_balls.clear();
    for (const char* id : {"1-BALL", "2-BALL", "3-BALL", "4-BALL", "5-BALL", "6-BALL", "7-BALL",
                           "8-BALL", "OVERFLOW-BALL"}) {
        auto ball = db->get_ball_by_id(id);
        if (!ball) {
            engine::Log::error("Number ball [%s] is missing from the content", id);
            number_balls.clear();
            break;
        }
        number_balls.push_back(ball);
    }
    auto placeholder = [&](const char* id) {
        auto item = std::make_shared<BallItem>();
        item->set_data(db->get_ball_by_id(id));
        if (!item->data)
            engine::Log::error("Placeholder ball [%s] is missing from the content", id);
        return item;
    };
    locked_ball_item = placeholder("LOCKED");
    locked_cube_item = placeholder("LOCKED-CUBE");
    locked_passive_item = placeholder("LOCKED-PASSIVE");

    if (auto* tree = engine::SceneTree::current(); tree && is_mobile())
        tree->set_physics_rate(MOBILE_PHYSICS_RATE);

    int month = engine::Clock::get().local_date_time().month;
    is_halloween_month = month == 10 || IS_PLAYTEST_BUILD;
    is_christmas_month = month == 12 || IS_PLAYTEST_BUILD;
    _start_ticking();
}

void Global::generate_random_seed() {
    auto now = engine::Clock::get().local_date_time();
    std::string stamp =
        fmt::format("{}T{:02}:{:02}:{:02}", now.date_text(), now.hour, now.minute, now.second);
    seed = int64_t{engine::hash_text(stamp)};
    seed_text = std::to_string(seed);
    engine::Random::shared().seed(seed);
    if (auto* display = dynamic_cast<SeedDisplay*>(floating_ui.get()))
        display->show_seed(seed_text, seed, false, creative_run);
}

void Global::set_seed_text(const std::string& text) {
    seed_text = text;
    int64_t from_text = seed_from_text(text);
    if (is_special_seed()) {
        if (auto* db = BallDatabase::get_if()) {
            chosen_difficulty = db->get_difficulty_by_id("diff_4");
            chosen_deck = db->get_deck_by_id("1_CLASSIC");
        }
    }
    set_seed(from_text);
}

void Global::set_seed(int64_t new_seed) {
    seed = new_seed;
    engine::Random::shared().seed(seed);
    if (auto* display = dynamic_cast<SeedDisplay*>(floating_ui.get()))
        display->show_seed(seed_text, seed, seeded_run, creative_run);
}

void Global::set_floating_ui(engine::Node* display) {
    floating_ui = display;
    if (auto* seed_display = dynamic_cast<SeedDisplay*>(display))
        seed_display->show_seed(seed_text, seed, seeded_run, creative_run);
}

std::vector<BallResourcePtr> Global::build_from_seed(int64_t from_seed) {
    auto* db = BallDatabase::get_if();
    if (!db) return {};
    engine::Random::shared().seed(from_seed);
    auto sets = db->get_random_sets_from_seed(from_seed);
    BallDatabase::BallDraw draw;
    for (const auto& set : sets)
        if (!set.empty()) draw.required_sets.push_back(set);
    draw.rarities = {RARITY::COMMON};
    return db->get_different_balls(3, draw);
}

// --- rules by difficulty id ------------------------------------------------------------------

int64_t Global::get_required_score_from_diff_id(int level, const std::string& diff_id,
                                                const CueResource* cue) const {
    auto* db = BallDatabase::get_if();
    auto difficulty = db ? db->get_difficulty_by_id(diff_id) : nullptr;
    if (!difficulty) engine::Log::warn("Unknown difficulty id [%s]; no score modifier", diff_id);
    return get_required_score(level, difficulty ? difficulty->scoreRequirementModifier : 0, cue);
}

std::array<int64_t, 4> Global::get_daily_thresholds_from_diff_id(int level,
                                                                 const std::string& diff_id) const {
    return get_daily_thresholds(get_required_score_from_diff_id(level, diff_id));
}

int64_t Global::get_daily_diamond_required_score(int level, const std::string& diff_id) const {
    return get_daily_thresholds_from_diff_id(level, diff_id)[3];
}

int Global::get_medal_from_score(int64_t score, int level, const std::string& diff_id) const {
    return get_medal_from_score_and_thresholds(score,
                                               get_daily_thresholds_from_diff_id(level, diff_id));
}

}  // namespace game
