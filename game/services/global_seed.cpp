// Seeds, the daily starting build and the seasons.

#include "game/services/ball_database.h"
#include "game/services/global.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/text_hash.h"
#include "engine/io/os.h"

#include <fmt/format.h>

namespace game {

bool Global::is_mobile() {
    return engine::Os::is_mobile();
}

void Global::start() {
    if (IS_INTERNAL_BUILD) engine::Log::set_min_level(engine::Log::Level::TRACE);
    BallDatabase& db = BallDatabase::get();
    // Emptied first, so a second start does not add the balls twice.
    number_balls_.clear();
    // The order fixes the index: 1-BALL lands at 0, 8-BALL at 7 and OVERFLOW-BALL at 8.
    for (const char* id : {"1-BALL", "2-BALL", "3-BALL", "4-BALL", "5-BALL", "6-BALL", "7-BALL",
                           "8-BALL", "OVERFLOW-BALL"}) {
        auto ball = db.get_ball_by_id(id);
        if (!ball) {
            engine::Log::error("Number ball [%s] is missing from the content", id);
            // A gap would move each later ball down one index, so the list ends up either complete
            // or empty.
            number_balls_.clear();
            break;
        }
        number_balls_.push_back(ball);
    }
    // An item comes back even when its ball is missing; its data is then null and an error is
    // logged.
    auto placeholder = [&](const char* id) {
        auto item = std::make_shared<BallItem>();
        item->set_data(db.get_ball_by_id(id));
        if (!item->data)
            engine::Log::error("Placeholder ball [%s] is missing from the content", id);
        return item;
    };
    locked_ball_item_ = placeholder("LOCKED");
    locked_cube_item_ = placeholder("LOCKED-CUBE");
    locked_passive_item_ = placeholder("LOCKED-PASSIVE");

    if (auto* tree = engine::SceneTree::current(); tree && is_mobile())
        tree->set_physics_rate(MOBILE_PHYSICS_RATE);

    int month = engine::Clock::get().local_date_time().month;
    // A playtest build turns on both seasons at once, whatever the month.
    is_halloween_month_ = month == 10 || IS_PLAYTEST_BUILD;
    is_christmas_month_ = month == 12 || IS_PLAYTEST_BUILD;
    start_ticking();
}

void Global::generate_random_seed() {
    auto now = engine::Clock::get().local_date_time();
    // The stamp is exact to the second, so two calls within one second give the same seed.
    std::string stamp =
        fmt::format("{}T{:02}:{:02}:{:02}", now.date_text(), now.hour, now.minute, now.second);
    seed_ = int64_t{engine::hash_text(stamp)};
    seed_text_ = std::to_string(seed_);
    engine::Random::shared().seed(seed_);
    seed_changed.emit(seed_text_, seed_, false, creative_run_);
}

void Global::set_seed_text(const std::string& text) {
    // Stored before set_seed runs, because set_seed sends seed_text_ with its signal.
    seed_text_ = text;
    int64_t from_text = rules::seed_from_text(text);
    // A special seed fixes the difficulty and the deck here, before the signal, so listeners
    // already find both in place.
    if (is_special_seed()) {
        chosen_difficulty = BallDatabase::get().get_difficulty_by_id("diff_4");
        chosen_deck = BallDatabase::get().get_deck_by_id("1_CLASSIC");
    }
    set_seed(from_text);
}

void Global::set_seed(int64_t new_seed) {
    seed_ = new_seed;
    engine::Random::shared().seed(seed_);
    seed_changed.emit(seed_text_, seed_, seeded_run_, creative_run_);
}

// Reseeding the shared generator first makes the three balls repeat for the same seed. It also
// moves that generator for whoever draws next, while seed_ stays as it was.
std::vector<BallResourcePtr> Global::build_from_seed(int64_t from_seed) {
    BallDatabase& db = BallDatabase::get();
    engine::Random::shared().seed(from_seed);
    auto sets = db.get_random_sets_from_seed(from_seed);
    BallDatabase::BallDraw draw;
    for (const auto& set : sets)
        if (!set.empty()) draw.required_sets.push_back(set);
    draw.rarities = {RARITY::COMMON};
    return db.get_different_balls(3, draw);
}

}  // namespace game
