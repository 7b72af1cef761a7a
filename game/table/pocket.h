#pragma once
// A hole of the table that takes balls in and scores them: floor((ball score + extra score) x
// multiplier). It watches two capture circles (object balls, and the cue ball), pulls a captured
// ball in for half a second of frame time and then pockets it. Abilities raise its multiplier
// and extra score, close and open its doors, shield it, enlarge its capture area for a moment
// (suck) and let it hold items that return to the table when the next ball falls in.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/physics/physics_area.h"
#include "game/data/ball_item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Ball;
class TableDriver;

class Pocket : public engine::Node {
public:
    static constexpr float PULL_SPEED = 500.0f;
    static constexpr float PULL_FORCE = 1000.0f;
    static constexpr float PULL_LINEAR_DAMP = 32.0f;
    static constexpr float PULL_ANGULAR_DAMP = 10.0f;
    static constexpr float PULL_RATE = 2.0f;
    static constexpr float SUCK_RETURN_RATE = 5.0f;
    static constexpr const char* EXTRA_POSITIVE_COLOR = "#355af0";
    static constexpr const char* EXTRA_NEGATIVE_COLOR = "#c22c44";

    /// A table pocket at `position` with its two capture circles in `world`; `driver` is the
    /// run's round driver, or null on a table without a run.
    Pocket(engine::PhysicsWorld& world, TableDriver* driver, engine::Vec2 position,
           float capture_radius, float cue_capture_radius, std::string name = "Pocket");
    ~Pocket() override;

    engine::Vec2 position;
    double base_multiplier = 2.0;
    double extra_multiplier = 0.0;
    int64_t extra_score = 0;
    bool shielded = false;
    bool closeable = true;
    bool closed = false;
    std::vector<engine::Handle<Ball>> pulled_objects;
    std::vector<engine::Handle<Ball>> unpocketable_balls_on_top;
    std::vector<BallItem> held_balls;

    // --- capture -----------------------------------------------------------------------------
    void _on_area_2d_body_entered(engine::PhysicsBody2D* body);
    void _on_area_2d_body_exited(engine::PhysicsBody2D* body);
    void _on_area_2d_white_ball_body_entered(engine::PhysicsBody2D* body);
    void absorb_ball(Ball& ball);
    void free_ball(Ball& ball);

    // --- scoring -----------------------------------------------------------------------------
    double get_multiplier() const { return base_multiplier + extra_multiplier; }
    virtual void add_multiplier(double amount);
    void set_multiplier(double amount);
    void reset_multiplier();
    int64_t get_extra_score() const { return extra_score; }
    void add_extra_score(double amount);
    virtual void reset_extra_score();
    int64_t get_score(int64_t base_score) const;
    int64_t get_score_imp(int64_t base_score) const;

    // --- doors, shield, holes, suck, held balls ----------------------------------------------
    void shield();
    void set_shield(bool is_shielded);
    void close_pocket();
    void open_pocket();
    void show_hole();
    void spawn() { scale = 0.0f; }
    void increase_suck(float amount);
    void add_held_ball(const BallItem& ball_item);
    void free_held_balls();
    void set_colors(const std::vector<engine::Color>& colors);
    /// At every round start: numbers, doors, shield, held and pulled balls back to rest.
    void reset_status();

    // --- looks -------------------------------------------------------------------------------
    void update_label();
    void update_extra_score_label();
    std::string multiplier_label;
    bool extra_score_visible = false;
    std::string extra_score_label;
    engine::Color extra_score_color;
    /// The last label animation played: "label_appear" or "label_bump".
    std::string extra_score_animation;
    bool shield_visible = false;
    bool skull_visible = false;
    bool hole_visible = false;
    engine::Color door_color = engine::Color::from_rgba8(60, 40, 30);
    /// 1 closed, 0 open; eases between them.
    float door_amount = 0.0f;
    /// The suck look's opacity, 0 to 1.
    float suck_alpha = 0.0f;
    /// Grows from 0 for a black hole.
    float scale = 1.0f;
    /// The object-ball capture area's scale (the suck factor).
    float area_scale = 1.0f;
    float capture_radius() const { return capture_radius_; }

protected:
    /// A virtual pocket: no capture areas, no looks.
    Pocket(std::string name, TableDriver* driver);
    void apply_area_scale();

private:
    void process(double delta) override;

    TableDriver* driver_;
    engine::PhysicsArea* area_ = nullptr;
    engine::PhysicsArea* cue_area_ = nullptr;
    float capture_radius_ = 0.0f;
};

}  // namespace game
