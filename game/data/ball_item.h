#pragma once
// One ball, cube or snack owned or offered during a run: a definition (and a second one once
// mixed) with what changes during the run: level, scores, weight class and statuses. A plain
// value; holders share it through BallItemPtr, a copy is a deep copy.

#include "engine/core/math.h"
#include "game/data/ball_resource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BallItem {
public:
    using WEIGHT_LEVEL = game::WEIGHT_LEVEL;

    /// Scores are cut to it when raised; no score or price computed from a level passes it.
    static constexpr int64_t SCORE_CAP = 1'000'000'000'000;
    static constexpr int MAX_EFFECT_LEVEL = 5;
    static constexpr const char* NUMBER_TAG = "TAG_NUMBER";

    BallResourcePtr data;
    BallResourcePtr mixed_data;
    int64_t base_score = 0;
    int64_t temp_extra_score = 0;
    int level = 1;
    WEIGHT_LEVEL weight_state = WEIGHT_LEVEL::NORMAL;
    bool flaming = false;
    bool fleeting = false;
    bool star_power = false;
    bool shielded = false;
    bool shield_broken = false;
    bool locked = false;
    /// When set, stands for the item's own ids in id queries; never saved.
    std::string copy_id;

    // Scores.
    int64_t get_base_score() const { return base_score; }
    int64_t get_nontemp_score() const { return base_score; }
    int64_t get_score() const;
    int64_t get_extra_score() const { return temp_extra_score; }
    void levelup(int add_level = 1, int64_t add_score = 0);
    void add_extra_score(int64_t amount);
    void set_base_score(int64_t amount);
    void add_temp_extra_score(int64_t amount);
    void reset_extra_score() { temp_extra_score = 0; }
    void round_end() { temp_extra_score = 0; }
    int64_t get_default_score() const { return get_default_score_at_level(level); }
    int64_t get_default_score_at_level(int at_level) const;

    // Ids and sides: side 0 is the main definition, side 1 the mixed-in one.
    bool is_mixed() const { return mixed_data != nullptr; }
    bool has_id(const std::string& id) const;
    bool has_id_on_side(const std::string& id, int side = 0) const;
    int get_side(const std::string& id) const;
    const BallResourcePtr& get_data_side(int side) const;
    /// The copy id when set; else the id of that side, "" for side 1 of an unmixed item.
    std::string get_id_side(int side) const;
    std::vector<std::string> get_id_list() const;
    std::string get_mixed_id() const;
    std::string get_mixed_id_flipped() const;
    void set_copy_id(const std::string& id) { copy_id = id; }
    void clear_copy_id() { copy_id.clear(); }

    std::vector<std::string> get_tags() const;
    bool has_tag(const std::string& tag) const;

    // Display.
    /// The main name, and " + " and the second name for a mixed item.
    std::string get_formatted_name() const;
    /// The description at the effect level (or at `at_level` when overridden); a mixed item
    /// adds a line of five middle dots and the second description.
    std::string get_formatted_description(bool override_level = false, int at_level = 0) const;
    engine::Color get_color() const;
    int get_display_level() const;
    int get_effect_level() const;
    RARITY get_rarity() const;

    /// Sets a side's definition; a number ball becomes the one that shows the base score, and a
    /// second side equal to the first is dropped. A null side 1 unmixes the item.
    void set_data(BallResourcePtr definition, int side = 0);
    void number_ball_after_mix();
    void number_ball_after_score_change();

    /// 3, 4, 6 or 9 by each side's rarity, times 2^(level - 1); 0 in a creative run.
    int64_t get_buy_price() const;
    int64_t get_sell_price() const { return get_buy_price() / 2; }

    static bool is_number_ball(const BallResourcePtr& definition);

private:
    void number_sides_follow(int64_t score);
};

using BallItemPtr = std::shared_ptr<BallItem>;

}  // namespace game
