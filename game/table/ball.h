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
// recorded during the steps are handled once per rendered frame (`process`). Its state lives in
// parts that others read and only its operations change; the table's view draws its looks.

#include "engine/core/task.h"
#include "engine/physics/physics_body_2d.h"
#include "game/data/ball_item.h"
#include "game/table/ball_contacts.h"
#include "game/table/ball_life.h"
#include "game/table/ball_looks.h"
#include "game/table/ball_motion.h"
#include "game/table/event_listener.h"
#include "game/table/upgrade_def.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class Pocket;
class ShortPrediction;
class TableDriver;
class VirtualPocket;

class Ball : public engine::PhysicsBody2D, public EventListener {
public:
    static constexpr float RADIUS = 17.0f;
    static constexpr float BASE_LINEAR_DAMP = 1.5f;
    static constexpr float ANGULAR_DAMP = 0.5f;
    static constexpr float STOP_SPEED = 10.0f;
    static constexpr float SPEED_CAP = 2500.0f;
    static constexpr float PUSH_IMPULSE = 600.0f;
    static constexpr float HOVER_RADIUS = 20.0f;
    /// Collision layer of table balls; cushions use the other bits.
    static constexpr uint32_t BALL_LAYER = 1u << 0;
    static constexpr uint32_t CUSHION_LAYER = 1u << 1;

    /// `driver` is the run's round driver, or null for a ball on a table without a run.
    Ball(engine::PhysicsWorld& world, TableDriver* driver, std::string name = "Ball");
    ~Ball() override;

    // --- what it is and where it stands ------------------------------------------------------
    const BallItemPtr& ball_item() const { return item_; }
    const BallItemPtr& ball_item_og() const { return item_og_; }
    const BallLife& life() const { return life_; }
    const BallMotion& motion() const { return motion_; }
    const BallContacts& ball_contacts() const { return contacts_; }
    const BallLooks& looks() const { return looks_; }
    /// The orientation with the roll since it was last asked turned in: for drawing.
    const engine::Basis& rolled_orientation();
    /// Made by a spawn rather than from the build.
    bool is_temporary() const { return temporary_; }
    void set_temporary() { temporary_ = true; }
    /// Before the ball enters the scene, so that the cue ball stays out of the cast registry.
    void make_cue_ball() { is_player_ = true; }
    bool is_hovered() const { return hovered_; }
    /// The ball's slot in the pocketed row.
    engine::Vec2 pocketed_position() const { return pocketed_position_; }
    void set_pocketed_position(engine::Vec2 slot) { pocketed_position_ = slot; }
    /// Runs a pocket's pull on by `amount`; true once it is complete.
    bool advance_pull(float amount);

    // --- item binding ------------------------------------------------------------------------
    /// Keeps `item` as the build item and works on a deep copy of it.
    void set_item(BallItemPtr item);
    /// Gives a side of the working item a new definition (and the build item too when
    /// `permanent`), then rebuilds the looks and the weight class.
    void set_data(BallResourcePtr definition, bool permanent = false, int side = 0) override;
    /// Once, after the ball entered the scene: start orientation, ready, unlocked.
    virtual void ball_init();

    // --- motion ------------------------------------------------------------------------------
    // Each movement effect unlocks the ball.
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
    float get_radius() const { return RADIUS * motion_.scale_modifier; }

    // --- contacts ----------------------------------------------------------------------------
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

    bool is_alive() const;
    bool is_active() const { return is_alive() && !life_.is_passive; }
    virtual bool is_targetable() const;
    virtual bool can_be_pocketed() const;

    // --- score, statuses, weight, variables --------------------------------------------------
    virtual int64_t get_score() const;
    void upgrade(int64_t amount, const UpgradeDef& how = {}) override;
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
    bool is_on_fire() const override { return item_->flaming; }
    bool is_fleeting() const { return item_->fleeting; }
    bool is_locked() const { return item_->locked; }
    bool is_shielded() const { return item_->shielded; }
    bool is_shield_broken() const { return item_->shield_broken; }
    bool is_a_star() const;
    void gain_random_modifier();

    void set_weight(BallItem::WEIGHT_LEVEL weight);
    BallItem::WEIGHT_LEVEL get_weight() const { return item_->weight_state; }
    void update_initial_weight();
    virtual void update_weight();

    bool has_variable(const std::string& name) const { return variables_.count(name) > 0; }
    double get_variable(const std::string& name) const;
    void set_variable(const std::string& name, double value) { variables_[name] = value; }
    void reset_variables();

    // --- levels and item queries -------------------------------------------------------------
    void set_level(int new_level);
    void increase_level(int amount);
    BallItem* get_item() override { return item_.get(); }
    bool has_id(const std::string& id) const { return item_->has_id(id); }
    bool has_tag(const std::string& tag) const { return item_->has_tag(tag); }
    int get_id_level(const std::string& id, bool counts_effect = false) const;

    // --- looks -------------------------------------------------------------------------------
    virtual void update_score_label();
    void update_level_spark();
    void flash() override { looks_.flash_alpha = 1.0f; }
    /// The flash fades on the frame clock, paused or not; the view calls it every frame.
    void fade_flash(double delta);
    void reset_rotation() {
        looks_.orientation = BallLooks::start_orientation();
        looks_.unrolled = {};
    }
    void reset_angle(float random_amount);
    void number_ball_after_mix();
    void number_ball_after_score_change();
    void set_display_main_menu();
    virtual void select_process();

    // --- engine hooks and the event system's questions ---------------------------------------
    void ready() override;
    void before_step(double delta) override;
    void after_step(double delta) override;
    engine::Object& listener_object() override { return *this; }
    engine::Vec2 listener_position() const override { return position(); }
    bool will_be_alive() const override { return life_.alive; }
    bool is_cue_ball() const override { return is_player_; }

protected:
    /// The per-frame rules that every ball shares: contacts, flags, rolling, flash, size.
    void frame_rules(double delta);
    void handle_contacts();
    void _roll(float turn_per_unit);
    void update_size_and_tint(double delta);
    void set_collision(bool on) { set_collision_enabled(on); }
    void set_drawn_scale(float scale);

    TableDriver* driver_;
    BallItemPtr item_;
    BallItemPtr item_og_;
    BallLife life_;
    BallMotion motion_;
    BallLooks looks_;

private:
    void process(double delta) override { frame_rules(delta); }

    void physics_rules(double delta);
    void movement_effects(double delta);
    void _sweep(double delta);
    void apply_statuses();
    void refresh_edge_color();
    void _on_body_entered(const engine::BodyContact& contact);
    /// A ball with the id "LUNA" carries a short guide along the cue ball's shot.
    void keep_luna_guide();
    void update_luna_guide(double delta);
    /// Whether either side's definition has the trait.
    bool has_trait(bool BallResource::*trait) const;
    /// Phones and tablets test the hover only in a frame with a fresh press.
    static bool hover_test_due();

    BallContacts contacts_;
    std::map<std::string, double> variables_;
    engine::Vec2 pocketed_position_;
    bool temporary_ = false;
    bool is_player_ = false;
    bool is_reaper_ = false;
    bool hovered_ = false;
    std::unique_ptr<VirtualPocket> virtual_pocket_;
    engine::Handle<ShortPrediction> luna_guide_;
};

}  // namespace game
