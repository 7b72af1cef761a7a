#pragma once
// The run state that outlives a scene (the run being set up or played, the seed, the build and
// season flags) and the fixed rules every screen asks: shots, tickets, cubes, required scores, the
// daily challenge's numbers, plural forms and compact numbers.

#include "game/data/ball_resource.h"
#include "game/data/cue_resource.h"
#include "game/data/deck_resource.h"
#include "game/data/difficulty_resource.h"
#include "game/data/rarity.h"
#include "game/run/ball_item.h"
#include "game/saves/run_state.h"
#include "game/services/service.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Camera;

enum class RunMode { NORMAL, DAILY, DAILY_REPLAY };
enum class Scene { GAME, MENU, CUSTOMIZATION, GALLERY };
enum class UIAlign { None, TopLeft, BottomLeft, BottomCenter, TopCenter, TopRight };

class Global : public Service<Global>, public engine::Object, public engine::TaskScope {
public:
    // Rule tables. Levels count from 0: level L is round L + 1 as the player sees it.
    static constexpr std::array<int, 10> SHOTS_PER_ROUND = {5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
    static constexpr int MAX_SHOTS_POSSIBLE = 20;
    /// The seed text that fixes deck, difficulty and cubes of a run.
    static constexpr const char* SPECIAL_SEED_TEXT = "zorvel";
    static constexpr const char* DAILY_DIFFICULTY_ID = "diff_3";
    static constexpr const char* SEASONAL_SET_CHRISTMAS = "CHRISTMAS";

    /// The shots a round of that level starts with, before difficulty and cue modifiers.
    static int get_shots_for_level(int level);
    /// The neighbours of a rack spot (0..14) in table order; none outside the rack.
    static const std::vector<int>& get_adjacent_indices(int spot);
    /// The previous and the next pocket on the ring of six.
    static std::array<int, 2> get_adjacent_indices_pockets(int pocket);
    static bool does_level_give_snack_ticket(int level);
    static bool does_level_unlock_cocktail(int level);
    static int get_rounds_left_for_cocktail(int level);

    /// The round the required score is computed from: L + 1, growing fast past level 20.
    static double effective_round(int level);
    /// floor(r^2 * multiplier), saturating at the score cap.
    static int64_t req_score_mult(double round, double multiplier);
    /// The requirement multiplier of a difficulty's and an optional cue's whole percents.
    static double score_multiplier(int difficulty_percent, const CueResource* cue);
    static int64_t get_required_score(int level, int difficulty_percent, const CueResource* cue);
    static int get_target_round_from_diff(const DifficultyResource& difficulty);
    static bool is_cocktail_available_for_diff(const DifficultyResource* difficulty);
    static bool is_tapas_available_for_diff(const DifficultyResource* difficulty);

    static const char* get_daily_diff_id() { return DAILY_DIFFICULTY_ID; }
    static int get_daily_level(const engine::DateTime& date) {
        return get_daily_level(date.weekday);
    }
    /// The daily's level by weekday, 0 = Sunday .. 6 = Saturday: Monday 5 up to Sunday 11.
    static int get_daily_level(int weekday);
    static int64_t get_daily_money(int level);
    static int get_daily_snacks(int level);
    static int get_daily_cocktails(int level);
    /// Bronze, silver, gold and diamond scores for a round requiring `required`.
    static std::array<int64_t, 4> get_daily_thresholds(int64_t required);
    /// 0 (none) to 4 (diamond): how many thresholds the score reaches.
    static int get_medal_from_score_and_thresholds(int64_t score,
                                                   const std::array<int64_t, 4>& thresholds);

    /// A seed moved by a per-purpose offset; wraps around instead of overflowing.
    static int64_t seed_with_offset(int64_t seed, int64_t offset);
    /// The seed a typed text stands for: its value when it is a whole number (sign allowed),
    /// else its text hash plus 69.
    static int64_t seed_from_text(std::string_view text);
    /// Seasonal sets of a date: "CHRISTMAS" in December.
    static std::vector<std::string> get_seasonal_sets_for_date(const engine::DateTime& date);

    // Texts.
    /// The plural form index (0, 1 or 2) for a number in a locale ("en", "ru_RU", "ja", ...).
    static int get_plural_index(double value, std::string_view locale);
    /// Fills "{}" and "{2}" with the values and resolves "{p:a/b}" and "{p2:a/b}" choices.
    static std::string apply_plural_forms(std::string_view text, std::string_view value1,
                                          std::string_view value2, std::string_view locale);
    /// The same in the current locale.
    static int get_plural_index(double value);
    static std::string apply_plural_forms(std::string_view text, std::string_view value1 = "",
                                          std::string_view value2 = "");
    /// Every "[br]" of a translated text as a line break.
    static std::string replace_line_breaks(std::string text);
    /// The translated name of a rarity ("RARITY_COMMON", ...).
    static std::string get_rarity_name(RARITY rarity);
    /// Compact text of a number: plain below 10000, else "12.3k", "1.23M", "999k", ...
    static std::string format_number(int64_t value, int max_chars = 4, int max_decimals = 2);
    /// The number a value text starts with (0 when none).
    static double leading_number(std::string_view text);

    // Build kinds.
    bool IS_INTERNAL_BUILD = false;
    bool IS_PLAYTEST_BUILD = false;
    bool IS_SHOWCASE_BUILD = false;
    bool IS_RELEASE_BUILD = true;
    /// A debug build of the platform, or an internal or showcase build: every unlockable counts
    /// as unlocked. Computed at construction.
    bool IS_DEBUG_BUILD = false;

    bool ROTATED_TABLE = false;
    static constexpr double TRANSITION_TIME = 0.3;
    static constexpr double TRANSITION_HOVER_SUPPRESS_TIME = 0.5;
    static constexpr int UI_UPSCALE_MAX_HEIGHT = 800;
    static constexpr int MOBILE_PHYSICS_RATE = 140;
    /// The registry never holds this many wisps: the one that would fill it is refused.
    static constexpr size_t MAX_WISPS = 500;
    /// Balls leave out their particles.
    bool debug_disable_particles = false;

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
    int64_t seed = 0;
    std::string seed_text = "idk";
    bool seeded_run = false;
    bool creative_run = false;
    bool in_run = false;

    // Developer flags.
    /// The aim cast answers at once with its start point only.
    bool debug_disable_predictions = false;
    /// Balls draw their faces with the plain debug material.
    bool debug_disable_shaders = false;

    // Screen objects of the game scene, registered when they enter it.
    engine::Handle<Camera> camera;
    /// The camera's zoom after each refit.
    engine::Signal<engine::Vec2> zoom_changed;

    // Start-up data.
    /// "1-BALL" to "8-BALL", then "OVERFLOW-BALL".
    std::vector<BallResourcePtr> number_balls;
    /// The number-ball definition that shows a score: 1 to 8 that ball, anything else overflow.
    BallResourcePtr get_upgraded_number_ball(int64_t value) const;

    bool is_playing_daily() const { return run_mode != RunMode::NORMAL; }
    bool is_daily_replay() const { return run_mode == RunMode::DAILY_REPLAY; }
    bool is_special_seed() const { return seed_text == SPECIAL_SEED_TEXT; }

    /// Loads the number balls and the placeholders, sets the physics rate of phones and the
    /// seasons. The ball database must be loaded.
    void start();

    // Seeds.
    void generate_random_seed();
    void set_seed_text(const std::string& text);
    void set_seed(int64_t new_seed);
    void set_seeded(bool seeded) { seeded_run = seeded; }
    void set_creative(bool creative) { creative_run = creative; }
    /// The daily's three starting balls for a seed (fewer when too few commons qualify).
    std::vector<BallResourcePtr> build_from_seed(int64_t from_seed);
    /// Registers the in-game display and shows the seed on it.
    void set_floating_ui(engine::Node* display);

    // Seasons.
    bool is_halloween_month = false;
    bool is_christmas_month = false;
    bool is_halloween() const { return is_halloween_month; }
    bool is_christmas() const { return is_christmas_month; }
    std::string get_seasonal_set() const { return is_christmas() ? SEASONAL_SET_CHRISTMAS : ""; }
    static bool is_mobile();

    // Rules that look up a difficulty by id (an unknown id counts as no modifier).
    int64_t get_required_score_from_diff_id(int level, const std::string& diff_id,
                                            const CueResource* cue = nullptr) const;
    std::array<int64_t, 4> get_daily_thresholds_from_diff_id(int level,
                                                             const std::string& diff_id) const;
    int64_t get_daily_diamond_required_score(int level, const std::string& diff_id) const;
    int get_medal_from_score(int64_t score, int level, const std::string& diff_id) const;
    bool is_cocktail_available() const {
        return is_cocktail_available_for_diff(chosen_difficulty.get());
    }
    bool is_tapas_available() const { return is_tapas_available_for_diff(chosen_difficulty.get()); }

    /// Placeholders shown for a ball, cube and snack not found yet.
    BallItemPtr locked_ball_item;
    BallItemPtr locked_cube_item;
    BallItemPtr locked_passive_item;

    /// The in-game display showing the seed; absent outside a game.
    engine::Handle<engine::Node> floating_ui;

    // Screen objects that register themselves; a freed one reads as absent.
    engine::Handle<engine::Node> gameManager;
    engine::Handle<engine::Node> shopManager;
    engine::Handle<engine::Node> eventManager;
    engine::Handle<engine::Node> main_menu;
    engine::Handle<engine::Node> sticker_manager;

    // Scene changes.
    /// Builds each scene; the app registers them at start.
    std::map<Scene, std::function<std::unique_ptr<engine::Node>()>> scene_factories;
    /// What the covered transition asks of the tutorials, the overlay and the popups.
    struct TransitionHooks {
        std::function<void()> cancel_tutorial;
        std::function<void()> cover;
        std::function<void()> uncover;
        std::function<void(double seconds)> suppress_info;
        std::function<void()> close_all_popups;
    } transition_hooks;
    std::optional<Scene> current_scene;
    engine::Handle<engine::Node> current_scene_node;
    bool transitioning = false;
    bool IS_HOVER_SUPPRESSED = false;
    bool do_sync_save = false;

    void go_to_main_menu();
    void go_to_game() { _transition_to(Scene::GAME); }
    void go_to_gallery() { _transition_to(Scene::GALLERY); }
    void go_to_customization() { _transition_to(Scene::CUSTOMIZATION); }
    /// Switches at once, uncovered (the settings reset).
    void _transition_instant(Scene scene);

    // Hover.
    enum class InfoKind { Ball, Cube, Passive };
    struct HoverHooks {
        std::function<void(engine::Node& object, const BallItemPtr& item, InfoKind kind)> show_info;
        std::function<void()> hide_info;
        std::function<void()> hide_locked_info;
        std::function<void(engine::Node& object)> move_selection;
    } hover_hooks;
    BallItemPtr hovered_item;
    engine::Handle<engine::Node> hovered_item_object;
    /// A hover selection forced by the creative picker.
    BallItemPtr force_selected_item;
    engine::Handle<engine::Node> force_selected_object;
    void set_hovered_item(engine::Node& object, BallItemPtr item, InfoKind kind = InfoKind::Ball);
    void unset_hovered_item(engine::Node& object);
    void clear_hovered_item();
    /// While store screenshots are taken the hover stays put.
    bool capturing_screenshots = false;

    // Wisps: the flying effect carriers; none may be registered once the round is settled.
    /// What the registry asks of a wisp.
    class RegisteredWisp {
    public:
        virtual ~RegisteredWisp() = default;
        /// Fades out and frees itself; its action is not applied.
        virtual void kill_wisp() = 0;
        /// Dies and applies its action to its target at once.
        virtual void terminate() = 0;
        /// Hides, stops and frees itself at the end of the frame, never having acted.
        virtual void refuse() = 0;
    };
    /// Whether the running round's settlement is done; set by the game driver.
    std::function<bool()> round_end_done;
    std::vector<engine::Handle<engine::Node>> active_wisps;
    void add_wisp(engine::Node& wisp);
    void remove_wisp(engine::Node& wisp);
    void terminate_wisps();
    void clear_wisps();
    bool has_active_wisp() const { return !active_wisps.empty(); }

    // Per rendered frame, also while paused.
    double global_t = 0.0;
    double global_sin = 0.0;
    void process(double delta);

    /// Cube levels added at a level: with the special seed one at level 0 only.
    int get_cursed_ball_gain_for_level(int level, const DifficultyResource* difficulty) const;
    /// Cube levels a run must hold at a level.
    int get_cursed_ball_amount_for_level(int level, const DifficultyResource* difficulty) const;

private:
    void _transition_to(Scene scene);
    engine::Task<> _covered_transition(Scene scene);
    void _switch_scene(Scene scene);
    void _start_ticking();
    engine::Handle<engine::Node> _ticker;
};

}  // namespace game
