#pragma once
// The cue ball: the one ball the player strikes. Every rendered frame it reads the input (a
// pointer dragged back from where it was pressed, or a controller's stick), keeps the aim, and
// drives the aim guide, the shot widget and the cue's looks. FAST mode fires on release; in
// precise mode (the PRECISE shot mode or the confirmation setting) the release arms the shot,
// which then waits for the widget's fire control and can be steered.
//
// A shot is an impulse of at most 2500 along the aim, handed to the round driver, which spends
// a shot. A pocketed cue ball scores nothing and comes back near its start spot. One is made
// for every round, so everything it holds (mods, start spot) lasts one round.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/table/ball.h"
#include "game/table/cue_aim.h"
#include "game/table/cue_looks.h"

namespace game {

class AimGuide;
class CueView;
class ShootUI;

class PlayerBall : public Ball {
public:
    /// The shot length for full power.
    static constexpr float MAX_SHOT_LENGTH = 200.0f;
    static constexpr float AIM_DEADZONE = 0.2f;
    /// The aim reminder's screen-edge band, half of it on each side.
    static constexpr float SCREEN_BOUNDARY = 100.0f;
    /// A shot fires only above this power.
    static constexpr float MIN_SHOT_POWER = 50.0f;
    /// FAST mode fires along the direction held this long before the release.
    static constexpr double FAST_DIRECTION_WINDOW = 0.1;
    static constexpr float IMPULSE_PER_POWER = 12.5f;
    static constexpr float MAX_IMPULSE = 2500.0f;
    /// Radians per unit of steering (a second of holding a steering control).
    static constexpr float STEER_TURN = 2.0f * engine::PI * 0.003f;
    static constexpr float CONTROLLER_STEER_RATE = 1.3f;
    static constexpr float WHEEL_STEER = 0.1f;
    static constexpr float WHEEL_TURN = 0.005f;
    /// A press closer than this to the cue ball counts toward the aim reminder.
    static constexpr float AWKWARD_PRESS_DISTANCE = 60.0f;
    static constexpr int AIM_REMINDER_THRESHOLD = 4;
    static constexpr float RESPAWN_MIN_OFFSET = 1.0f;
    static constexpr float RESPAWN_MAX_OFFSET = 100.0f;
    static constexpr float CAMERA_PUSH = 5.0f;
    static constexpr float CUE_BASE_OFFSET = -400.0f;
    static constexpr float CUE_DRAW_BACK = 0.4f;

    /// The cue that aims with the one-segment guide.
    static constexpr const char* SHORT_GUIDE_CUE = "gambler_cue";

    /// `short_guide`: the one-segment guide in place of the full one; by default when the run
    /// is played with the gambler's cue.
    PlayerBall(engine::PhysicsWorld& world, TableDriver* driver,
               bool short_guide = uses_short_guide());
    /// Whether the run's cue aims with the short guide.
    static bool uses_short_guide();

    void ready() override;

    // --- what the driver, pockets and abilities call -------------------------------------------
    /// Ball's initialisation; the current position becomes the start spot.
    void ball_init() override;
    /// Comes back at a random point 1 to 100 units from `pos`, awake.
    void respawn_at_position(engine::Vec2 pos);
    /// Falls in, scores nothing, and comes back near the start spot at rest.
    void pocket(Pocket* which_pocket, double extra_multiplier = 1.0) override;
    bool can_be_pocketed() const override { return !has_mod("IGNORE_POCKETS"); }
    void hit(Ball& other) override;
    void add_mod(const std::string& name) { mods_.push_back(name); }
    bool has_mod(const std::string& name) const;
    /// The shot while one is being prepared.
    std::optional<engine::Vec2> get_shot() const;
    /// Fires `shot`: its look and sound always, the impulse only while the driver allows a shot.
    void shoot(engine::Vec2 shot);
    /// Drops any shot being prepared and hides the guide and the widget.
    void pause_cancel_shot();
    void go_shop() { pause_cancel_shot(); }

    // --- the widget's controls -------------------------------------------------------------------
    /// In precise mode fires the prepared shot; otherwise nothing.
    void _on_shoot_button_pressed();
    void _on_left_button_held(double delta) { steer(-static_cast<float>(delta)); }
    void _on_right_button_held(double delta) { steer(static_cast<float>(delta)); }
    /// Turns the shot by `amount` steering units; positive is clockwise on screen.
    void steer(float amount) { aim_.shot = aim_.shot.rotated(STEER_TURN * amount); }

    /// The impulse a shot vector gives: 12.5 per unit of power, power capped at 200.
    static engine::Vec2 impulse_for(engine::Vec2 shot);

    // --- what it shows and where it stands ------------------------------------------------------
    const CueAim& aim() const { return aim_; }
    const CueLooks& cue_looks() const { return cue_looks_; }
    /// Where it was placed for the round; a pocketed cue ball comes back near it.
    engine::Vec2 start_pos() const { return start_pos_; }
    /// It came back from a pocket this frame.
    bool just_respawned() const { return just_respawned_; }
    const std::vector<std::string>& mods() const { return mods_; }
    int shots_fired() const { return shots_fired_; }
    AimGuide* prediction() const { return prediction_; }
    ShootUI* shoot_ui() const { return shoot_ui_; }
    CueView* cue_view() const { return cue_view_; }

    /// A shot was fired and handed to the driver.
    engine::Signal<> shot_fired;

private:
    void process(double delta) override;
    /// What the interface left: a press on a control never reaches the table.
    void unhandled_input(engine::InputEvent& event) override;

    void read_input(double delta);
    void update_drag_line();
    void aim_reminder(engine::Vec2 screen_point, float distance);
    bool _is_free() const;

    engine::Vec2 start_pos_;
    CueAim aim_;
    CueLooks cue_looks_;
    double clock_ = 0.0;
    bool just_respawned_ = false;
    std::vector<std::string> mods_;
    bool has_hit_ball_ = true;
    bool show_line_ = true;
    int shots_fired_ = 0;
    AimGuide* prediction_ = nullptr;
    ShootUI* shoot_ui_ = nullptr;
    CueView* cue_view_ = nullptr;
};

}  // namespace game
