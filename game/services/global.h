#pragma once
// The run state that outlives a scene: the run being set up or played, the seed, the build and
// season flags, the screen objects others reach, and its parts: scene changes, hover and the
// wisps in flight. The fixed rules live in game/rules; the few that read this state are asked
// here.

#include "game/data/ball_item.h"
#include "game/data/ball_resource.h"
#include "game/data/cue_resource.h"
#include "game/data/deck_resource.h"
#include "game/data/difficulty_resource.h"
#include "game/data/item_run.h"
#include "game/data/run_state.h"
#include "game/rules/season_rules.h"
#include "game/rules/seed_rules.h"
#include "game/services/hover_state.h"
#include "game/services/scene_changer.h"
#include "game/services/service.h"
#include "game/services/wisp_registry.h"
#include "game/services/world_view.h"

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Camera;
class MainMenu;
class StickerManager;
class ServiceTicker;

enum class RunMode { NORMAL, DAILY, DAILY_REPLAY };

class Global : public Service<Global>, public engine::Object, public ItemRun {
public:
    // Build kinds.
    bool IS_INTERNAL_BUILD = false;
    bool IS_PLAYTEST_BUILD = false;
    bool IS_SHOWCASE_BUILD = false;
    bool IS_RELEASE_BUILD = true;
    /// A debug build of the platform, or an internal or showcase build: every unlockable counts
    /// as unlocked. Computed at construction.
    bool IS_DEBUG_BUILD = false;
    static constexpr int MOBILE_PHYSICS_RATE = 140;

    Global();
    ~Global() override;

    // Run selection.
    DeckResourcePtr chosen_deck;
    DifficultyResourcePtr chosen_difficulty;
    CueResourcePtr chosen_cue;
    /// The run the game scene takes up when it starts; null starts a new one.
    RunStatePtr chosen_run_state;
    RunMode run_mode = RunMode::NORMAL;
    std::string current_daily_date;
    /// Between a run's start and the title screen's return.
    bool in_run() const { return in_run_; }
    void set_in_run(bool in_run) { in_run_ = in_run; }

    // Developer flags.
    /// The aim cast answers at once with its start point only.
    bool debug_disable_predictions = false;
    /// Balls draw their faces with the plain debug material.
    bool debug_disable_shaders = false;
    /// No named effect plays: the effect manager spawns nothing.
    bool debug_disable_particles = false;

    // Screen objects, registered when they enter the tree; a freed one reads as absent.
    /// The title screen while it is the scene.
    const engine::Handle<MainMenu>& main_menu() const { return main_menu_; }
    void set_main_menu(engine::Handle<MainMenu> menu) { main_menu_ = menu; }
    const engine::Handle<Camera>& camera() const { return camera_; }
    void set_camera(engine::Handle<Camera> camera) { camera_ = camera; }
    /// The customization screen's sticker editor while that screen is open.
    const engine::Handle<StickerManager>& sticker_manager() const { return sticker_manager_; }
    void set_sticker_manager(engine::Handle<StickerManager> editor) { sticker_manager_ = editor; }
    /// The camera's zoom after each refit.
    engine::Signal<engine::Vec2> zoom_changed;
    /// The zoom `zoom_changed` last told, for what is made after it.
    engine::Vec2 zoom() const { return zoom_; }
    /// Keeps the camera's new zoom and tells it.
    void set_zoom(engine::Vec2 zoom);

    /// A screen anchor in the world from the current camera (zero with none).
    engine::Vec2 get_ui_position(UIAlign align, engine::Vec2 offset = {}) const;
    /// The window is at most 800 pixels high.
    bool is_small_screen() const;
    /// The developer's switch that shows or hides the in-game interface (the console's
    /// `toggle_ui`), and its change: what shows it reads it when it starts and follows the
    /// signal after.
    bool ui_visible() const { return ui_visible_; }
    void set_ui_visible(bool visible);
    engine::Signal<bool> ui_visibility_changed;
    /// Whether the shop's selection lies on a priced counter slot, the item and whether it is a
    /// snack; told when it changes (false, none, false when it ends).
    engine::Signal<bool, BallItemPtr, bool> shop_select_changed;
    void set_shop_selection(bool selected, BallItemPtr item, bool is_passive);

    // Parts.
    HoverState hover;
    SceneChanger scenes{hover};
    WispRegistry wisps;

    // Start-up data.
    /// "1-BALL" to "8-BALL", then "OVERFLOW-BALL".
    const std::vector<BallResourcePtr>& number_balls() const { return number_balls_; }
    /// `start` takes them from the ball database; a test may hand in its own.
    void set_number_balls(std::vector<BallResourcePtr> balls) { number_balls_ = std::move(balls); }
    /// The number-ball definition that shows a score: 1 to 8 that ball, anything else overflow.
    BallResourcePtr get_upgraded_number_ball(int64_t value) const override;
    /// Placeholders shown for a ball, cube and snack not found yet.
    const BallItemPtr& locked_ball_item() const { return locked_ball_item_; }
    const BallItemPtr& locked_cube_item() const { return locked_cube_item_; }
    const BallItemPtr& locked_passive_item() const { return locked_passive_item_; }

    bool is_creative_run() const override { return creative_run_; }
    bool is_playing_daily() const { return run_mode != RunMode::NORMAL; }
    bool is_daily_replay() const { return run_mode == RunMode::DAILY_REPLAY; }
    bool is_special_seed() const { return rules::is_special_seed(seed_text_); }

    /// Lets an internal build log every level, loads the number balls and the placeholders, sets
    /// the physics rate of phones and the seasons. The ball database must be loaded.
    void start();

    // Seeds.
    /// The run's seed (0 when none is set), from which the shop, the cubes and the abilities
    /// reseed the shared stream; its text as the player typed or was shown it.
    int64_t seed() const { return seed_; }
    const std::string& seed_text() const { return seed_text_; }
    /// Set when a run is set up or continued; kept after the run until the next one is set up.
    bool seeded_run() const { return seeded_run_; }
    bool creative_run() const { return creative_run_; }
    void generate_random_seed();
    void set_seed_text(const std::string& text);
    void set_seed(int64_t new_seed);
    void set_seeded(bool seeded) { seeded_run_ = seeded; }
    void set_creative(bool creative) { creative_run_ = creative; }
    /// The daily's three starting balls for a seed (fewer when too few commons qualify).
    std::vector<BallResourcePtr> build_from_seed(int64_t from_seed);
    /// The seed as the in-game display shows it, at each change: its text, the number, whether
    /// the player chose it (a drawn seed never is) and whether the run is creative.
    engine::Signal<std::string, int64_t, bool, bool> seed_changed;

    // Seasons.
    bool is_halloween() const { return is_halloween_month_; }
    bool is_christmas() const { return is_christmas_month_; }
    /// `start` reads the season from the month; a test pins it.
    void set_seasons(bool halloween, bool christmas) {
        is_halloween_month_ = halloween;
        is_christmas_month_ = christmas;
    }
    std::string get_seasonal_set() const {
        return is_christmas() ? rules::SEASONAL_SET_CHRISTMAS : "";
    }
    static bool is_mobile();

    // Rules that read this run's seed text or chosen difficulty, or look up a difficulty by id (an
    // unknown id counts as no modifier).
    int get_cursed_ball_gain_for_level(int level, const DifficultyResource* difficulty) const;
    int get_cursed_ball_amount_for_level(int level, const DifficultyResource* difficulty) const;
    int64_t get_required_score_from_diff_id(int level, const std::string& diff_id,
                                            const CueResource* cue = nullptr) const;
    std::array<int64_t, 4> get_daily_thresholds_from_diff_id(int level,
                                                             const std::string& diff_id) const;
    int64_t get_daily_diamond_required_score(int level, const std::string& diff_id) const;
    int get_medal_from_score(int64_t score, int level, const std::string& diff_id) const;
    bool is_cocktail_available() const;
    bool is_tapas_available() const;

    // Per rendered frame, also while paused: the hover follows its object, the keyboard's
    // fullscreen shortcut switches the window, and the interface's wobble clock advances.
    static constexpr float SMALL_SCREEN_HEIGHT = 800.0f;
    void process(double delta);
    /// The interface's wobble clock, in seconds, and the sine its wobbles share.
    double global_t() const { return global_t_; }
    double global_sin() const { return global_sin_; }

private:
    void start_ticking();
    void toggle_fullscreen_on_request();

    int64_t seed_ = 0;
    std::string seed_text_ = "idk";
    bool seeded_run_ = false;
    bool creative_run_ = false;
    bool in_run_ = false;
    engine::Handle<MainMenu> main_menu_;
    engine::Handle<Camera> camera_;
    bool ui_visible_ = true;
    engine::Handle<StickerManager> sticker_manager_;
    engine::Vec2 zoom_{1.0f, 1.0f};
    std::vector<BallResourcePtr> number_balls_;
    BallItemPtr locked_ball_item_;
    BallItemPtr locked_cube_item_;
    BallItemPtr locked_passive_item_;
    bool is_halloween_month_ = false;
    bool is_christmas_month_ = false;
    double global_t_ = 0.0;
    double global_sin_ = 0.0;
    engine::Handle<ServiceTicker> ticker_;
    BallItemPtr shop_selection_;
};

}  // namespace game
