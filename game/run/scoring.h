#pragma once
// The round's score, shots and money: the score with its cap and the events it raises, the
// floating score and money numbers with the score sound's combo, the shots counter, what a
// pocketing reports, and the money and hearts abilities and the shop change.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/data/ball_item.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace game {

class Ball;
class EventManager;
class Pocket;
class PlayerInfo;
struct RoundState;
class RunCounters;
class ScoreDisplay;
class ShotsInfo;
class Table;

/// What `add_score` adds, and what it raises and shows.
struct ScoreDef {
    int64_t amount = 0;
    /// Where the floating number shows.
    engine::Vec2 location{};
    /// A closing score (balls counted at the round's end): no "SCORE" is raised.
    bool is_final = false;
    bool display = true;
    Ball* source_ball = nullptr;
    /// Clear: neither "SCORE" nor "REACH-SCORE" is raised.
    bool chains = true;
    /// Counts after the round has ended.
    bool ignore_round_end = false;
};

/// Money paid from the table with its floating number.
struct GoldDef {
    engine::Vec2 pos{};
    int64_t amount = 0;
    bool vertical = false;
    double scale = 1.5;
    /// The coin sound rises in pitch within a combo.
    bool uppitchable = false;
    /// Picks the coin sound of a plain gain.
    std::string source{};
};

class Scoring {
public:
    static constexpr double SCORE_COMBO_TIME = 2.0;
    static constexpr double MAX_SCORE_PITCH = 4.0;
    static constexpr int64_t SCORE_CAP_PAYOUT = 10;

    /// Floating numbers become children of `scene`.
    Scoring(engine::Node& scene, Table& table, ShotsInfo& shots_info, PlayerInfo& player_info,
            EventManager& events, RoundState& round, RunCounters& counters);

    // --- score ---------------------------------------------------------------------------------
    void add_score(const ScoreDef& def);
    /// Lowers the score when it covers `amount`; false and no change otherwise.
    bool remove_score(int64_t amount);
    void set_score(int64_t amount);
    /// True once the score has passed plus or minus the cap, until the next round.
    bool game_broken();
    int64_t get_max_score() const;
    int64_t get_required_score() const;
    /// The score sound's combo window runs out while nothing scores.
    void count_down_combo(double delta);

    // --- floating numbers ----------------------------------------------------------------------
    void display_score(int64_t amount, engine::Vec2 location);
    /// The number it shows, for the caller to count on with `redisplay`.
    ScoreDisplay& display_money(int64_t amount, engine::Vec2 location, double scale_mod = 1.0,
                                bool vertical = false, const std::string& extra_text = "");

    // --- shots ---------------------------------------------------------------------------------
    /// A shot is spent and "SHOOT" raised.
    void shoot(engine::Vec2 impulse);
    bool can_shoot() const;
    bool has_shots() const;
    int get_shots_left() const;
    void gain_shots(int amount);
    void lose_shots(int amount);

    // --- pocketing -----------------------------------------------------------------------------
    /// Statistics, the shockwave and the pocket events of a pocketing.
    void ball_pocketed(Ball& ball, const BallItem& item, Pocket* pocket, int64_t pocketed_score);

    // --- money and hearts ----------------------------------------------------------------------
    void gain_gold(const GoldDef& def);
    bool try_buy(int64_t price);
    /// One heart more, while below three.
    void heal();
    void set_player_build(int index, BallItemPtr item);

    /// The new score after it is added to, lowered or set: the table's score display follows it.
    engine::Signal<int64_t> score_changed;

    int64_t score = 0;
    double score_combo_time = SCORE_COMBO_TIME;
    double pitch_score = 1.0;

private:
    void cap_score();

    engine::Node& scene_;
    Table& table_;
    ShotsInfo& shots_info_;
    PlayerInfo& player_info_;
    EventManager& events_;
    RoundState& round_;
    RunCounters& counters_;
};

}  // namespace game
