#pragma once
// The table scene's root: the cloth with its cushions, the six pockets in ring order, the
// fifteen rack spots, the cue spot, the play rectangle that keeps balls on the cloth, the
// rectangles for random placement, and the displays around the cloth (score, round caption,
// money, hearts, the shots-left pips, the pocketed-ball row and the end-round button). It answers
// positions and holds what the displays show; the round driver reaches everything through it. The
// displays' places follow the window: chosen anew each time the camera refits to a new size.
//
// The table also sets the physics world's rules for a billiards table: no gravity, damping that
// does not depend on the step rate (so 60 and 140 steps per second play the same), lively
// cushions and balls that bounce however slowly they meet.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"
#include "game/table/display_layout.h"
#include "game/table/passive_ball_spots.h"
#include "game/table/table_looks.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Ball;
class FinishRoundButton;
class HpInfo;
class Pentagram;
class PlanetsDisplay;
class Pocket;
class PocketedBallRow;
class ScoreDisplayDiamond;
class ShotsInfo;
class StickerLayer;
class TableCustomization;
class TableDriver;

class Table : public engine::Node {
public:
    static constexpr float BALL_BOUNCE = 0.92f;
    static constexpr float BALL_FRICTION = 0.05f;
    static constexpr float CUSHION_BOUNCE = 0.8f;
    static constexpr float CUSHION_FRICTION = 0.1f;
    /// Impacts slower than this do not bounce; low, so balls never cling to a cushion.
    static constexpr float RESTITUTION_THRESHOLD = 5.0f;

    /// `driver` is the run's round driver, handed on to the pockets and the shot pips; null for
    /// a table without a run.
    Table(engine::PhysicsWorld& world, TableDriver* driver);
    ~Table() override;

    void ready() override;

    // --- positions ---------------------------------------------------------------------------
    const std::vector<Pocket*>& get_pockets() const { return pockets; }
    const std::array<engine::Vec2, 15>& get_ball_positions() const { return ball_positions; }
    engine::Vec2 get_player_ball_position() const { return player_ball_position; }
    engine::Vec2 clamp_pos(engine::Vec2 pos) const { return clamp_.clamp(pos); }
    engine::Vec2 get_random_position() const;
    engine::Vec2 get_random_position_extended() const;
    engine::Vec2 get_score_position() const { return score_position; }
    PocketedBallRow* get_graveyard() { return graveyard; }
    HpInfo* get_hp_info() { return hp_info; }
    /// The equipped palette's base colour, which the table's own figures take.
    engine::Color get_base_color() const { return base_color; }

    // --- the round's figures -----------------------------------------------------------------
    /// One stroke more of the candles' figure.
    void increase_pentagram();
    /// A new round: no strokes, no resting passive balls.
    void reset_table_stuff();
    /// The planets row shows ball records, so the game adds it; a table without the content
    /// stands without it.
    void add_planets_display();

    // --- the passive-ball spots --------------------------------------------------------------
    std::optional<engine::Vec2> get_passive_ball_spot() const {
        return passive_ball_spots.get_pos();
    }
    void add_to_passive_balls(Ball& ball) { passive_ball_spots.add_passive_ball(ball); }
    void remove_from_passive_balls(Ball& ball) { passive_ball_spots.remove_passive_ball(ball); }
    bool can_add_passive_ball() const {
        return passive_ball_spots.get_count() < static_cast<int>(PassiveBallSpots::SPOT_COUNT);
    }
    int get_passive_ball_count() const { return passive_ball_spots.get_count(); }

    // --- displays ----------------------------------------------------------------------------
    void update_score_display(int64_t score, int64_t required_score);
    void update_money(int64_t money_amount);
    void update_round_text(const std::string& text) { round_text = text; }
    void update_score_target(int64_t required_score);
    void update_score_daily_targets(const std::array<int64_t, 4>& thresholds);
    /// `amount` hearts out of the run's `max_hp`, animated unless `instant`; hidden in runs
    /// without hearts.
    void update_hp(int amount, int max_hp, bool instant = false);
    void flash_score();
    /// Offers the end-round button, or takes it away.
    void show_end_round();
    void hide_end_round();
    /// The "score_reached" effect at the score display.
    void show_score_reached();

    // --- what the scene holds ----------------------------------------------------------------
    std::vector<Pocket*> pockets;
    std::array<engine::Vec2, 15> ball_positions;
    engine::Vec2 player_ball_position;
    std::vector<engine::PhysicsBody2D*> cushions;
    PocketedBallRow* graveyard = nullptr;
    HpInfo* hp_info = nullptr;
    Pentagram* pentagram = nullptr;
    PlanetsDisplay* planets_display = nullptr;
    ScoreDisplayDiamond* score_display_diamond = nullptr;
    ShotsInfo* shots_info = nullptr;
    PassiveBallSpots passive_ball_spots;
    FinishRoundButton* finish_round_button = nullptr;
    engine::Vec2 score_position;
    /// The stickers the player laid out, and the cosmetics that dress the table.
    StickerLayer* stickers = nullptr;
    TableCustomization* customization = nullptr;
    /// What the cosmetics make of the table's looks.
    TableLooks looks;
    engine::Color base_color = TableLooks::DEFAULT_PALETTE[1];

    // Display state.
    std::string score_label;
    std::string money_label;
    std::string round_text;
    int64_t score = 0;
    int64_t score_target = 0;
    bool daily_mode = false;
    std::array<int64_t, 4> daily_thresholds{};
    int index = 0;
    int medal = 0;
    bool creative_run = false;
    /// Where the displays stand for the current window.
    DisplayLayout layout;
    bool is_daily = false;

private:
    void choose_layout();
    /// The end-round button ends the round that is still moving.
    void _on_finish_button_pressed();

    engine::PhysicsWorld& world_;
    TableDriver* driver_;
    engine::Rect2 clamp_;
    engine::Rect2 spawn_;
    engine::Rect2 extended_;
};

}  // namespace game
