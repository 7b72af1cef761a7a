#pragma once
// The popup registry. Any open popup pauses the game tree until the last one closes. The popups
// are records without looks: a screen (or a test, or the autoplay bot) presses their buttons
// through `press`, and whoever opened one hears the press through `button_pressed`.
// Having no looks, no popup can be seen, so none may trap the player: the back request (the
// "settings" action: Escape, a pad's Start) always closes the top one.

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/data/ball_resource.h"
#include "game/services/service.h"

#include <string>
#include <vector>

namespace game {

class ServiceTicker;

enum class PopupKind { ROUND_OVER, GAME_OVER, DAILY_RESULT, CUBE_ADDED, SETTINGS };

struct Popup {
    PopupKind kind;
    bool win = false;
    BallResourcePtr cube;
};

class UIManager : public Service<UIManager>, public engine::Object, public engine::TaskScope {
public:
    ~UIManager() override;
    /// Starts the per-frame step in the current tree.
    void start();

    /// The round-over popup, after `delay` extra seconds; its button is "continue".
    void open_round_over(bool win, double delay = 0.0);
    /// The end of the run; buttons "main_menu", "play_again" and, after a win, "endless".
    void open_game_over(bool win);
    /// The daily's result; buttons "main_menu" and "play_again".
    void open_daily_result();
    /// A cube joined the run; button "ok".
    void open_cube_added(BallResourcePtr cube);
    /// Opens the settings when closed, closes them when open.
    void toggle_settings();
    bool is_settings_open() const { return is_open(PopupKind::SETTINGS); }

    /// Keeps the hover cards hidden for `time` seconds of the tree's unpaused clock.
    void supress(double time);
    bool is_suppressed() const;

    void open(Popup popup);
    /// Closes the popups of that kind; false when none was open.
    bool close(PopupKind kind);
    /// Closes every popup at once.
    void instant_close_all();
    bool is_open(PopupKind kind) const;
    bool has_open_popup() const { return !popups.empty(); }

    /// Presses a button of an open popup: the popup closes, then `button_pressed` tells who
    /// opened it. False when no such popup is open.
    bool press(PopupKind kind, const std::string& button);
    /// The button a popup's closing answers with, so that whoever opened it goes on as if the
    /// player had chosen it ("continue" for the round over, ...).
    static const char* close_button(PopupKind kind);
    /// The back request: closes the top popup through its close button. Ignored while a
    /// tutorial hint shows or a scene transition runs; with no popup open it does nothing.
    void handle_back();
    /// Every rendered frame, also while paused: the "settings" action makes a back request.
    void process(double delta);

    std::vector<Popup> popups;
    /// True when the first popup opens, false when the last one closes.
    engine::Signal<bool> popup_state_changed;
    engine::Signal<PopupKind, std::string> button_pressed;

private:
    engine::Task<> _open_later(Popup popup, double delay);
    void _set_paused(bool paused);
    double _suppressed_until = 0.0;
    engine::Handle<ServiceTicker> _ticker;
};

}  // namespace game
