#pragma once
// A small glowing carrier that takes one effect from where an ability fired to its target and
// applies it on arrival: it pops upward, drifts, then homes in on a ball, a pocket or a point of
// the table, or on a ball of the build in the shop. While it flies it is registered with Global's
// registry, so the round waits for it.
//
// Created by the game's senders (`BuffWisps::send_wisp`): given the run's landing, added as a
// child of the game, then given its target, cargo, start position and look. It steps once per
// rendered frame and stands still while the game is paused; it frees itself one second after it
// died.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "game/data/ball_item.h"
#include "game/data/ball_resource.h"
#include "game/events/listener_handle.h"
#include "game/services/wisp_registry.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Ball;
class Pocket;
class WispLanding;

/// What a wisp flies to: a ball (gone once it is freed or not alive), a pocket, or a point.
struct WispTarget {
    engine::Handle<Ball> ball{};
    /// A ball of the build in the shop; its buff is for good.
    ListenerHandle shop_ball{};
    engine::Handle<Pocket> pocket{};
    std::optional<engine::Vec2> point{};
};

/// What a wisp carries; each flag adds one action, which the run's landing applies on arrival in
/// a fixed order (see WispLanding).
struct WispCargo {
    /// Score added to the target ball last; 0 adds nothing.
    int64_t buff_size = 1;
    /// The buff also goes to the ball's owned item.
    bool is_permanent = false;
    /// Passed with the buff, so that the moss ability does not answer its own buffs.
    bool is_moss = false;
    /// After the buff, an egg whose score reached 10 hatches.
    bool do_hatch = false;
    /// Rerolled permanently on both sides into anything it is not.
    bool do_reroll = false;
    bool do_upgrade = false;
    bool do_flame = false;
    bool do_put_out = false;
    /// Shot at random with 1.5 x `shoot_force`, or nudged toward its closest pocket with
    /// 0.5 x `shoot_force`.
    bool do_shoot = false;
    bool do_nudge = false;
    float shoot_force = 1.0f;
    bool do_teleport = false;
    bool do_make_heavy = false;
    bool do_make_light = false;
    bool do_give_star = false;
    bool do_give_shield = false;
    bool do_lock = false;
    bool do_unlock = false;
    bool do_toggle_lock = false;
    /// Split into two copies of `split_amount` of its score each.
    bool do_split = false;
    float split_amount = 0.5f;
    bool split_lower_size = false;
    /// Pocketed without a pocket, scoring times `pocket_multiplier`.
    bool do_pocket = false;
    double pocket_multiplier = 2.0;
    /// Takes `transform_target`'s definitions: on both sides, or only on its "RAT" sides.
    bool do_transform = false;
    bool do_transform_rat = false;
    BallItemPtr transform_target{};
    /// A ball placed at the target: of `spawn_data` at `spawn_level`, else `spawn_item`. Score,
    /// lock and weight are set after the ball's own "SPAWN"; -1 keeps them.
    bool do_spawn = false;
    BallResourcePtr spawn_data{};
    BallItemPtr spawn_item{};
    int spawn_level = 1;
    int64_t spawn_score = -1;
    bool do_spawn_locked = false;
    int spawn_weight = -1;
    std::string effect_source{};
    /// A copy of `copy_reference` placed at the target, locked with `copy_locked`; with
    /// `do_passive` it parks on the next passive spot, and with every spot taken nothing lands
    /// and the arrival ends there.
    bool do_spawn_copy = false;
    BallItemPtr copy_reference{};
    bool copy_locked = false;
    bool do_passive = false;
    /// An explosion at the target's position.
    bool do_boom = false;
    /// A lost target ball is replaced by a random active ball rather than ending the flight.
    bool allow_random_retarget = false;
};

class Wisp : public WispRegistry::RegisteredWisp {
public:
    enum class STATE { SPAWNING, HOMING };

    static constexpr int TRAIL_CAP = 150;
    static constexpr double TRAIL_REBUILD_INTERVAL = 0.05;
    static constexpr double TRAIL_SAMPLE_INTERVAL = 0.02;
    /// Real seconds of homing after which a wisp gives up.
    static constexpr double HOMING_TIME_LIMIT = 5.0;
    static constexpr double FADE_TIME = 1.0;
    /// The velocity kept per 1/60 s: the flight's damping.
    static constexpr float DAMPING = 0.9f;

    /// Wisps that own a tail now.
    static int trailed_count;

    // Tuned so that a homing wisp tops out near 1000 units/s and crosses the table in about
    // a second at any frame rate: the damping alone would hold the acceleration of the first
    // design to about 10 units/s.
    float initial_upward_speed = 100.0f;
    float homing_acceleration = 5000.0f;
    float start_homing_after = 1.5f;
    int max_points = 50;

    Wisp();
    ~Wisp() override;

    void enter_tree() override;
    void exit_tree() override;
    void draw(engine::Renderer& renderer) override;

    void set_target(WispTarget new_target) { target = std::move(new_target); }
    /// What its cargo does on a table ball or point, and where it retargets; without one the
    /// wisp lands with no effect there.
    void set_landing(WispLanding* landing) { landing_ = landing; }
    /// The look of a name (see WispLook); a name it does not know changes nothing.
    void set_effect(const std::string& name);
    void terminate() override;
    void kill_wisp() override;
    void refuse() override;
    /// Takes a random active ball as the new target when allowed; true when it found one.
    bool try_redirect();
    /// The target's position now; none for a target that is gone.
    std::optional<engine::Vec2> get_target_pos() const;

    WispCargo cargo;
    WispTarget target;
    engine::Vec2 velocity;
    double time_active = 0.0;
    double time_homing = 0.0;
    STATE current_state = STATE::SPAWNING;
    bool is_alive = true;
    double t_dead = 0.0;
    float speed_mod = 1.25f;
    float rotate_mod = 1.0f;
    std::string effect = "none";

protected:
    /// The arrival's actions on a target that is there; a pocket wisp has its own.
    virtual void deliver();

private:
    void process(double delta) override;

    bool target_gone() const;
    void _home(double delta);
    void update_tail(double delta);

    WispLanding* landing_ = nullptr;
    float scale_ = 0.0f;
    float angle_ = 0.0f;
    engine::Color tint_ = engine::Color::white();
    engine::Color tail_color_ = engine::Color::white();
    float tail_width_ = 6.0f;
    std::string head_;
    engine::TexturePtr head_texture_;
    bool hidden_ = false;

    bool has_trail_ = false;
    std::vector<engine::Vec2> ring_;
    size_t ring_index_ = 0;
    size_t ring_count_ = 0;
    double sample_timer_ = 0.0;
    double rebuild_timer_ = 0.0;
    std::vector<engine::Vec2> tail_line_;
};

}  // namespace game
