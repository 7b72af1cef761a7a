#pragma once
// The title screen: the scene the game opens on and every return to the menu lands in. Its
// buttons lead to every other screen; it owns the one way a run starts, `go_play`, which the
// run set-up, the continue popup and the daily call once the choices are in Global. Behind the
// buttons balls shoot at each other on a table of their own.

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/control.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/data/save_data.h"

namespace game {

class CustomButton;
class MenuBackdrop;

class MainMenu : public engine::Node {
public:
    static constexpr double STARTUP_WAIT = 1.0;

    MainMenu();
    ~MainMenu() override;

    void enter_tree() override;
    void exit_tree() override;
    void ready() override;

    /// Starts the run Global holds: the saved run in a normal run when there is one, else what
    /// the set-up chose.
    void go_play();
    /// Reads the run file again and names the play button after it.
    void refresh_run_state();
    /// The set-up or the daily was dismissed.
    void menu_close() {}
    /// The exit button, and the settings' one: every save reaches the disk, then the app quits.
    void on_exit_pressed();

    CustomButton* play_button = nullptr;
    CustomButton* daily_button = nullptr;
    CustomButton* info_button = nullptr;
    CustomButton* gallery_button = nullptr;
    CustomButton* customization_button = nullptr;
    CustomButton* settings_button = nullptr;
    CustomButton* exit_button = nullptr;
    CustomButton* home_page_button = nullptr;
    MenuBackdrop* backdrop = nullptr;
    bool cloud_sync_complete = false;

    /// The exit button: the app quits once the saves are written.
    engine::Signal<> exit_requested;

private:
    void process(double delta) override;

    void build_buttons(engine::Control& root);
    void on_play_pressed();
    /// Opens the daily once it is unlocked; before, says what unlocks it.
    void on_daily_pressed();
    /// Before the daily is unlocked the alert greets a new profile once; after, it shows while
    /// today's daily is not played.
    void update_daily_alert();
    void update_play_caption();
    void fit_layout();
    /// October's and December's greeting, achievement and bar.
    void greet_seasons();
    engine::Task<> startup_checks();
    /// The info button's alert, once this version's unseen patch notes are known.
    engine::Task<> patchnotes_alert();
    /// Listens to the cloud's answers, takes the wish to push, and asks the store.
    void start_cloud_sync();
    /// Differing stamps ask the player; equal ones push after a run, else drop the copy.
    void on_cloud_save(const SaveData& save);
    /// No cloud copy at all after a run: the local profile goes up.
    void on_sync_completed(bool found);

    /// Came back from a run or the customization screen: the profile goes up once synced.
    bool should_push_save_ = false;

    engine::RichTextLabel* title_ = nullptr;
    engine::GridContainer* doors_ = nullptr;
    int door_columns_ = 4;
};

}  // namespace game
