#pragma once
// The popup registry: one popup of every kind, made when it is first asked for (most runs open
// few of them) and kept for the whole program, in a scene of its own above every game scene. It
// keeps the stack of open popups (the last is on top), pauses the game tree exactly while any is
// open, queues openers that must wait until nothing shows, and answers the back request (the
// "settings" action: Escape, a pad's Start, the phone's back button).
//
// A screen opens a popup through `open(kind)` or its named opener (`open_settings`,
// `open_confirm`, ...) and, for the popups whose own screens are still to come, hears the button
// the player chose through `button_pressed`; `press` chooses one from code (the bot, tests). A
// new popup kind derives from CustomPopupMenu and is one entry of the kinds table (POPUP_KINDS);
// what an opener hands its popup waits here (`settings_tab_to_open`, ...) for the popup to read.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/data/ball_resource.h"
#include "game/data/custom_resource.h"
#include "game/data/run_state.h"
#include "game/services/round_over_info.h"
#include "game/services/service.h"
#include "game/ui/popup_kinds.h"

namespace game {

class ConfirmPopup;
class InfoDisplay;
class CustomPopupMenu;
class Overlay;
class ServiceTicker;
class StandInPopup;
class ToastNotification;

class UIManager : public Service<UIManager>, public engine::Object, public engine::TaskScope {
public:
    static constexpr double REGISTER_SUPPRESS_TIME = 0.2;
    static constexpr double LANGUAGE_WARNING_DELAY = 0.1;

    UIManager();
    ~UIManager() override;
    /// Makes the registry's scene in the current tree; its popups come when first asked for.
    void start();

    /// Adds a kind to the table's, after them; one already there is replaced.
    void add_kind(PopupKindEntry entry);

    // --- openers ---------------------------------------------------------------------------
    /// Opens the popup of a kind, after `delay` extra seconds.
    void open(PopupKind kind, double delay = 0.0);
    void open_settings(int tab = 0);
    void open_decks();
    void open_continue();
    void open_daily();
    /// The end of a daily: the run's snapshot and its round's score; buttons "main_menu" and
    /// "leaderboards".
    void open_daily_result(RunState run, int64_t score);
    /// The round-over popup, after `delay` extra seconds; its button is "continue".
    void open_round_over(const RoundOverInfo& info, double delay = 0.0);
    /// The end of the run, with its summary; buttons "main_menu", "play_again" and, after a
    /// win, "endless".
    void open_game_over(bool win, RunState run);
    void open_analytics();
    /// The daily leaderboards of a date key.
    void open_leaderboards(const std::string& date_key);
    /// The summary of a stored run (a played daily), shown as it ended.
    void open_run_info(const RunState& run_state);
    void open_patchnotes();
    void open_info();
    void open_accessibility();
    void open_debug();
    /// A cube joined the run; button "ok".
    void open_cube_added(BallResourcePtr cube_data);
    void open_language();
    /// Asks a question; listen to `selected()` of the popup handed back.
    ConfirmPopup& open_confirm(const std::string& title, const std::string& description = "",
                               bool only_confirm = false);
    void open_outdated();
    /// Waits a moment, then opens the language warning.
    void open_language_warning();
    /// Closes every popup, then opens the player's cubes.
    /// The cubes a run holds, each shown as it comes.
    void open_cubes(std::vector<BallItemPtr> cubes);
    void open_cloud_save();
    /// The creative picker, on the snacks or on the balls.
    void open_creative(bool passives);
    void open_halloween();
    void open_christmas();
    /// A part of a scene that takes the back request before the settings would open (the shop
    /// at a bar): it answers whether it took the request. It goes with its owner.
    void set_back_taker(engine::Node& owner, std::function<bool()> take);
    void open_modifiers();
    void open_achievement();
    /// The title screen's door to the table customization.
    void open_customization();
    /// The game's own bug report form.
    void open_report_bug();

    // --- stack and pause -------------------------------------------------------------------
    void register_popup(CustomPopupMenu& popup);
    /// Takes it off the stack; `notify` tells `popup_state_changed` when that empties it.
    void deregister_popup(CustomPopupMenu& popup, bool notify = true);
    /// The highest panel layer among the open popups but `exclude`, at least 1.
    int get_top_popup_layer(const CustomPopupMenu* exclude = nullptr) const;
    bool is_popup_open() const { return !active_popups.empty(); }
    CustomPopupMenu* top_popup() const;
    /// Pauses the game tree exactly while a popup is open or a tutorial hint shows.
    void update_pause();
    /// Keeps the hover cards hidden for `time` seconds of the tree's unpaused clock.
    void suppress(double time);
    bool is_suppressed() const;
    void close_all();
    /// Closes every popup at once and drops the queued openers.
    void instant_close_all();
    /// Calls `opener` now when nothing shows, else once nothing does.
    void queue_popup(std::function<void()> opener);

    // --- by kind ---------------------------------------------------------------------------
    CustomPopupMenu& popup(PopupKind kind);
    /// The stand-in of a kind whose screen is still to come; null for the others.
    StandInPopup* stand_in(PopupKind kind);
    bool is_open(PopupKind kind) const;
    /// Closes the popup of that kind; false when it was not open.
    bool close(PopupKind kind);
    /// Presses a button of an open popup by its id, as its player would; a stand-in closes,
    /// then `button_pressed` tells. False
    /// when no such popup is open or has that button.
    bool press(PopupKind kind, const std::string& button);

    void toggle_settings();
    bool is_settings_open() const { return is_open(PopupKind::SETTINGS); }
    /// The back request: closes the top popup through its close action; over nothing it takes
    /// the scene's own way back when it has one (`scene_back`); otherwise, or over a popup that
    /// cannot be closed, it opens or closes the settings. Ignored while a tutorial hint shows or
    /// a scene transition runs.
    void handle_back();
    /// Takes the interface font for the current locale.
    void apply_locale_font();
    /// Shows an achievement's toast once those before it have gone.
    void show_toast(const std::string& ach_id);
    /// The cover of scene changes.
    Overlay& overlay();
    /// The one hover card, over every scene. A template only so that the registry need not
    /// see the card's class, which stands above it with the shop.
    template <class Card = InfoDisplay>
    Card& info_display() {
        ensure_scene();
        return *static_cast<Card*>(info_.get());
    }
    ToastNotification& toast();

    /// Every rendered frame, also while paused: the back request and the queue.
    void process(double delta);

    std::vector<engine::Handle<CustomPopupMenu>> active_popups;
    std::vector<std::function<void()>> popup_queue;
    bool using_nonjua_font = false;
    bool are_cubes_open = false;
    /// The settings tab the settings popup opens on.
    int settings_tab_to_open = 0;
    /// What the round-over popup shows: the round driver's result of the round.
    RoundOverInfo round_over_to_show;
    /// Whether the game-over popup shows a win, and the run it sums up.
    bool game_won_to_show = true;
    RunState game_over_run_to_show;
    /// The daily the daily result popup shows, and its score.
    RunState daily_run_to_show;
    /// What the run info popup shows next.
    RunState run_state_to_show;
    int64_t daily_score_to_show = 0;
    /// The date key the leaderboards popup shows.
    std::string leaderboard_date_to_show;
    /// The cube the cube-added popup shows.
    /// The content the unlock popup presents.
    std::shared_ptr<const CustomResource> unlock_to_show;
    BallResourcePtr cube_to_show;
    /// The cubes the cubes popup shows.
    std::vector<BallItemPtr> cubes_to_show;
    /// The creative picker opens on the snacks (true) or the balls.
    bool creative_passives = false;

    /// True when the first popup opens, false when the last one closes.
    engine::Signal<bool> popup_state_changed;
    /// The button a stand-in's player chose, or its close answer when it was left.
    engine::Signal<PopupKind, std::string> button_pressed;
    /// The back request over no popup, for a scene that has its own way back (the gallery, the
    /// customization screen): while it is connected, the settings do not open.
    engine::Signal<> scene_back;

private:
    engine::Handle<engine::Node> back_taker_owner_;
    std::function<bool()> back_taker_;

    void build_scene(engine::Node& scene);
    CustomPopupMenu& build_popup(PopupKind kind);
    void ensure_scene();
    engine::Task<> open_later(PopupKind kind, double delay);
    bool is_busy() const;
    void show_pending_unlock();

    double suppressed_until_ = 0.0;
    engine::Handle<ServiceTicker> scene_;
    engine::Handle<Overlay> overlay_;
    engine::Handle<engine::Node> info_;
    engine::Handle<ToastNotification> toast_;
    PopupKinds kinds_ = POPUP_KINDS;
    std::map<PopupKind, engine::Handle<CustomPopupMenu>> popups_;
};

}  // namespace game
