#pragma once
// One ball on the table: a rigid circle that carries one item of the run and turns it into
// motion, looks, scoring and the hooks of the event system. It lives for one round and works on
// its own deep copy of the item (the working item); permanent changes go to the item it was made
// from (the build item).
//
// Creation order: construct, `set_item`, place it, add it to the balls' parent (the scene-entry
// step runs on `ready`), `ball_init`, then `respawn(position)` (the cue ball uses `spawn`).
//
// Motion rules run at every physics step before the engine's step (`before_step`); contacts
// recorded during the steps are handled once per rendered frame (`process`), so each ball of a
// touching pair raises "HIT" at most once a frame however many steps reported the touch.
//
// The looks are computed here as plain values (size, tint, orientation, label, effects) and
// drawn by the table's view.

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/basis.h"
#include "game/events/event_listener.h"
#include "game/run/ball_item.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class Pocket;
class VirtualPocket;
class TableDriver;

class Ball : public engine::PhysicsBody2D, public EventListener {
public:
    static constexpr float RADIUS = 17.0f;
    static constexpr float BASE_LINEAR_DAMP = 1.5f;
    static constexpr float ANGULAR_DAMP = 0.5f;
    static constexpr float STOP_SPEED = 10.0f;
    static constexpr float SPEED_CAP = 2500.0f;
    static constexpr float PUSH_IMPULSE = 600.0f;
    static constexpr float BALL_SUBSTEP_VELOCITY_THRESHOLD = 80.0f;
    static constexpr float BALL_SUBSTEP_VELOCITY_THRESHOLD_SQ = 6400.0f;
    static constexpr float BALL_SUBSTEP_SEPARATION = 1.0f;
    static constexpr int SUBSTEP_MAX_ITERATIONS = 4;
    static constexpr float SUBSTEP_BACKOFF = 0.5f;
    static constexpr float HOVER_RADIUS = 20.0f;
    /// Collision layer of table balls; cushions use the other bits.
    static constexpr uint32_t BALL_LAYER = 1u << 0;
    static constexpr uint32_t CUSHION_LAYER = 1u << 1;

    explicit Ball(engine::PhysicsWorld& world, std::string name = "Ball");
    ~Ball() override;

    // --- item binding ------------------------------------------------------------------------
    /// Keeps `item` as the build item and works on a deep copy of it.
    void set_item(BallItemPtr item);
    /// Gives a side of the working item a new definition (and the build item too when
    /// `permanent`), then rebuilds the looks and the weight class.
    virtual void set_data(BallResourcePtr definition, bool permanent = false, int side = 0);
    /// Once, after the ball entered the scene: start orientation, ready, unlocked.
    virtual void ball_init();
    BallItemPtr ball_item;
    BallItemPtr ball_item_og;
    bool is_temporary = false;

    // --- life flags --------------------------------------------------------------------------
    bool alive = true;
    bool spawned = false;
    bool inited = false;
    bool in_graveyard = false;
    bool in_graveyard_final = false;
    bool gone = false;
    bool falling = false;
    bool was_alive_one_frame_ago = true;
    bool pocketed_this_frame = false;
    bool is_player = false;
    bool is_passive = false;
    bool is_reaper = false;

    // --- motion ------------------------------------------------------------------------------
    engine::Vec2 prev_pos;
    /// Distance moved during the last rendered frame (units per frame).
    float speed_amount = 0.0f;
    engine::Vec2 speed_dir;
    engine::Vec2 speed_dir_global;
    engine::Vec2 rotate_axis;
    float scale_modifier = 1.0f;
    float linear_damp_mod = 1.0f;
    float pocket_timer = 1.0f;
    bool pulled = false;
    double chase_flowers = 0.0;
    double snake_movement = 0.0;
    double move_rocket = 0.0;
    double chase_pockets = 0.0;
    double move_direction = 0.0;
    double move_target = 0.0;
    engine::Vec2 snake_direction{1.0f, 0.0f};
    engine::Vec2 direction_to_move;
    engine::Vec2 target_to_move_to;
    int64_t _ball_substep_tick = -1;

    void set_chase_flowers(double time);
    void set_snake_movement(double time);
    void set_move_rocket(double time);
    void set_chase_pockets(double time);
    void set_move_direction(double time, engine::Vec2 direction);
    void pull_towards(engine::Vec2 position, double time);
    /// Waits two physics steps, then an impulse of 600 x strength along `dir`.
    engine::Task<> shoot_dir(engine::Vec2 dir, float strength = 1.0f);
    engine::Task<> shoot_random(float strength = 1.0f);
    void set_linear_damp_mod(float factor);
    bool is_moving() const;
    float get_radius() const { return RADIUS * scale_modifier; }

    // --- contacts ----------------------------------------------------------------------------
    std::vector<engine::Handle<Ball>> ball_collision_map;
    bool is_collision_wall = false;
    engine::Vec2 collision_wall_normal;
    bool colliding_with_wall = false;
    engine::Handle<Ball> last_collided_ball;
    virtual void hit(Ball& other);
    void hit_wall(engine::Vec2 normal);

    // --- pocketing and life cycle ------------------------------------------------------------
    /// Scores the ball into `which_pocket` (null: an ability pocketing it directly with the
    /// factor `extra_multiplier`), then saves it or lets it die.
    virtual void pocket(Pocket* which_pocket, double extra_multiplier = 1.0);
    virtual void unalive();
    void after_unalive();
    bool should_respawn_for_another_reason() const;
    virtual bool respawn(engine::Vec2 pos);
    void spawn();
    void set_falling();
    void unset_falling();
    void break_for_round();
    void try_break_for_round();
    /// Leaves the driver's lists, the event system and the physics registry at once, and is
    /// freed at the end of the frame.
    void destroy();
    void reset_item() { destroy(); }
    void set_passive();

    bool is_alive() const { return alive && was_alive_one_frame_ago && !pocketed_this_frame; }
    bool is_active() const { return is_alive() && !is_passive; }
    virtual bool is_targetable() const;
    virtual bool can_be_pocketed() const;

    // --- score, statuses, weight, variables --------------------------------------------------
    virtual int64_t get_score() const;
    void upgrade(int64_t amount, bool permanent = false, bool do_effect = true, bool chain = true,
                 bool can_go_negative = false, bool is_moss = false);
    void upgrade_permanent(int64_t amount);
    void set_score(int64_t amount);
    void reset_score();

    void set_locked(bool state);
    void set_star(bool state);
    void set_shield(bool state);
    void set_shield_broken(bool state);
    void set_flame(bool state);
    void set_fleeting();
    bool try_flame();
    bool try_lock();
    bool try_put_out();
    bool is_on_fire() const override { return ball_item && ball_item->flaming; }
    bool is_fleeting() const { return ball_item && ball_item->fleeting; }
    bool is_locked() const { return ball_item && ball_item->locked; }
    bool is_shielded() const { return ball_item && ball_item->shielded; }
    bool is_shield_broken() const { return ball_item && ball_item->shield_broken; }
    bool is_a_star() const;
    void gain_random_modifier();

    void set_weight(BallItem::WEIGHT_LEVEL weight);
    BallItem::WEIGHT_LEVEL get_weight() const { return ball_item->weight_state; }
    void update_initial_weight();
    virtual void update_weight();

    std::map<std::string, double> variables;
    bool has_variable(const std::string& name) const { return variables.count(name) > 0; }
    double get_variable(const std::string& name) const;
    void set_variable(const std::string& name, double value) { variables[name] = value; }
    void reset_variables();

    // --- levels and item queries -------------------------------------------------------------
    void set_level(int new_level);
    void increase_level(int amount);
    BallItem* get_item() override { return ball_item.get(); }
    bool has_id(const std::string& id) const { return ball_item && ball_item->has_id(id); }
    bool has_tag(const std::string& tag) const { return ball_item && ball_item->has_tag(tag); }
    int get_id_level(const std::string& id, bool counts_effect = false) const;

    // --- looks -------------------------------------------------------------------------------
    /// The rolling look: the orientation whose basis rows the face shader takes.
    engine::Basis orientation;
    float drawn_scale = 0.0f;
    engine::Color tint = engine::Color::white();
    /// 0.75 while fleeting.
    float opacity = 1.0f;
    float flash_alpha = 0.0f;
    engine::Color edge_color = engine::Color::black();
    bool score_panel_visible = true;
    std::string score_label;
    bool particles_emitting = false;
    int particle_amount = 0;
    bool outline_visible = false;
    float outline_radius2 = 0.26f;
    float score_effects_saturation = 0.0f;
    float score_effects_hue = 0.0f;
    bool score_effects_visible = true;
    /// 0 hidden, else the spark level 2 to 5.
    int level_spark = 0;
    bool death_line_visible = false;
    /// Drawing order of the ball's parts; below the table while in the pocketed row.
    int z_index = 2;
    engine::Vec2 pocketed_position;

    /// Energy balls hide the face sprite and glow instead.
    bool face_hidden = false;
    /// The orientation a fresh ball rests in.
    static engine::Basis start_orientation();

    virtual void update_score_label();
    void update_level_spark();
    void flash();
    void reset_rotation();
    void reset_angle(float random_amount);
    void number_ball_after_mix();
    void number_ball_after_score_change();
    void set_display_main_menu();
    virtual void select_process();
    bool hovered = false;

    // --- engine hooks ------------------------------------------------------------------------
    void ready() override;
    void process(double delta) override;
    void before_step(double delta) override;
    void after_step(double delta) override;

    // --- listener ----------------------------------------------------------------------------
    engine::Object& listener_object() override { return *this; }
    engine::Vec2 listener_position() const override { return position(); }
    bool will_be_alive() const override { return alive; }
    bool is_cue_ball() const override { return is_player; }

protected:
    /// The per-frame rules that every ball shares: contacts, flags, rolling, flash, size.
    void _handle_contacts();
    void _roll(float turn_per_unit);
    void _update_size_and_tint(double delta);
    void _physics_rules(double delta);
    void _movement_effects(double delta);
    void _wall_sweep(double delta);
    void _ball_sweep(double delta);
    void _apply_statuses();
    void _set_collision(bool on);
    void _set_drawn_scale(float scale);
    void _on_body_entered(const engine::BodyContact& contact);
    /// Phones and tablets test the hover only in a frame with a fresh press.
    static bool _hover_test_due();

private:
    std::unique_ptr<VirtualPocket> _virtual_pocket;
};

}  // namespace game
