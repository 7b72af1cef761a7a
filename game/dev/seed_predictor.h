#pragma once
// A model of the shop's seeded choices, replayed outside the game: for a seed text it prints the
// sets on offer and the three balls of each of a run's first shops, or it searches seed offsets
// for one under which a ball is offered early. Its rules are its own, simpler than the shop's
// (no levelled or mixed offers, no seasonal sets, the seed without the typed seed's offset), so
// what it prints is where a seed's shops lean, not their exact stock.

#include "game/data/ball_resource.h"
#include "game/data/ball_set.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class SeedPredictor {
public:
    struct Settings {
        std::string SEED_TEXT = "zorvel";
        std::string STARTING_SET = "1_CLASSIC";
        int NUM_ROLLS = 10;
        bool ASSUME_ALL_UNLOCKED = true;
        int64_t TIMES_REROLLED_TOTAL = 0;
        /// Empty: prediction; else the ball id searched for.
        std::string SEARCH_BALL = "TURBINE";
        int SEARCH_IN_FIRST_X_SHOPS = 5;
        int MAX_SEED_OFFSET = 500;
    };

    /// One simulated shop: the sets on offer and its three balls, null where the set drawn from
    /// had no ball left to offer.
    struct Shop {
        std::vector<std::string> sets;
        std::vector<BallResourcePtr> balls;
        /// The set each null ball gave up on.
        std::vector<std::string> gave_up_in;
    };

    explicit SeedPredictor(Settings settings) : settings_(std::move(settings)) {}

    /// Reads the sets and balls under `data_folder` (its sets_data and balls_data); false when
    /// either comes out empty.
    bool load(const std::filesystem::path& data_folder);
    /// Or takes them as they are, in load order.
    void set_content(std::vector<BallSetPtr> sets, std::vector<BallResourcePtr> balls);

    /// The text read as a whole number when it is one, else its text hash.
    static int64_t seed_number(const std::string& text);
    /// The chance of each rarity, COMMON to LEGENDARY, that the model's roll gives at a level.
    static std::array<double, 4> rarity_chances(int level);
    /// Shops 1 to `count` for a seed number.
    std::vector<Shop> simulate(int64_t seed, int count) const;

    /// What the tool prints: the prediction, or the search when `SEARCH_BALL` is set.
    std::string run() const;
    std::string predict() const;
    std::string search() const;

private:
    void update_offered_sets(std::vector<std::string>& offered, int level, int64_t seed) const;
    Shop one_shop(std::vector<std::string> offered, int level) const;
    /// One try at a ball of `set` at a rarity rolled for `level`; null when none has it.
    BallResourcePtr roll_ball(const std::vector<std::string>& excluded, const std::string& set,
                              int level) const;
    /// Whether some roll at `level` could give a ball of `set` not yet excluded: the repeated
    /// roll stops when none could.
    bool has_candidate(const std::vector<std::string>& excluded, const std::string& set,
                       int level) const;

    Settings settings_;
    std::vector<BallSetPtr> sets_;
    std::vector<BallResourcePtr> balls_;
};

}  // namespace game
