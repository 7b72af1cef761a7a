/*
 * Builds the title screen, keeps its captions and alerts in step with the services, and leads on
 * to popups and scenes. The constructor makes the controls, enter_tree resets the run choices in
 * Global, and ready refreshes what can be shown at once and starts two coroutines: one waits for
 * the patch notes, the other queues hints and starts the cloud sync after a pause. The wish to
 * upload travels from SceneChanger into `should_push_save_`, where the two cloud handlers read it.
 * A run starts through go_play, which prefers the saved run to the choices already in Global.
 */
#include "game/menus/main_menu.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/io/os.h"
#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/data/game_info.h"
#include "game/menus/menu_backdrop.h"
#include "game/menus/seasonal_popup.h"
#include "game/services/achievement_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/cloud_save_manager.h"
#include "game/services/customization_manager.h"
#include "game/services/daily_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/info_popup.h"
#include "game/ui/overlay.h"
#include "game/ui/tutorial_hints.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/web_link.h"

namespace game {

namespace {

using P = Colors::PRESETS;

const engine::Color TITLE_COLOR = engine::Color::from_rgba8(0xfb, 0xf4, 0xe2);
constexpr int TITLE_SIZE = 84;
constexpr engine::Vec2 PLAY_SIZE{340.0f, 84.0f};
constexpr engine::Vec2 WIDE_SIZE{340.0f, 60.0f};
constexpr engine::Vec2 SMALL_SIZE{160.0f, 56.0f};
constexpr float DOOR_SEPARATION = 14.0f;

}  // namespace

MainMenu::MainMenu() : engine::Node("MainMenu") {
    backdrop = &add_child<MenuBackdrop>();
    auto& layer = add_child<engine::CanvasLayer>("MenuLayer");
    auto& root = layer.add_child<engine::Control>("Root");
    root.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // This control covers the whole screen, so it must not catch the mouse itself; the buttons
    // inside it still take their own presses. The containers in build_buttons follow the same
    // rule.
    root.set_mouse_filter(engine::MouseFilter::IGNORE);
    build_buttons(root);
}

MainMenu::~MainMenu() = default;

void MainMenu::build_buttons(engine::Control& root) {
    auto& center = root.add_child<engine::CenterContainer>("Center");
    center.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    center.set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& column = center.add_child<engine::BoxContainer>(true, "Column");
    column.set_separation(18.0f);
    column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    column.set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& title = column.add_child<engine::RichTextLabel>("", "Title");
    title_ = &title;
    title.set_fit_content(true);
    title.set_autowrap(false);
    title.set_font_size(TITLE_SIZE);
    title.set_default_color(TITLE_COLOR);
    title.set_horizontal_alignment(engine::HAlign::CENTER);
    title.set_mouse_filter(engine::MouseFilter::IGNORE);
    title.set_text(std::string("[b][wave amp=6 freq=2]") + GAME_NAME + "[/wave][/b]");

    // Both helpers add the button as they make it, so the order of the calls is the order on the
    // screen.
    auto wide = [&](const char* key, P preset, engine::Vec2 size) -> CustomButton& {
        auto& button = column.add_child<CustomButton>(key, preset);
        button.set_custom_minimum_size(size);
        button.set_h_size_flags(engine::SizeFlags::SHRINK_CENTER);
        return button;
    };
    play_button = &wide("UI_PLAY", P::POSITIVE, PLAY_SIZE);
    daily_button = &wide("UI_DAILY", P::ORANGE, WIDE_SIZE);
    // Starts with the same four columns as `door_columns_`; fit_layout sets the grid only when its
    // count differs from that field, so the two must agree from the start.
    doors_ = &column.add_child<engine::GridContainer>(4, "Doors");
    doors_->set_separation(DOOR_SEPARATION, DOOR_SEPARATION);
    doors_->set_h_size_flags(engine::SizeFlags::SHRINK_CENTER);
    auto small = [&](const char* key, P preset) -> CustomButton& {
        auto& button = doors_->add_child<CustomButton>(key, preset);
        button.set_custom_minimum_size(SMALL_SIZE);
        return button;
    };
    info_button = &small("UI_INFO", P::SETTINGS);
    gallery_button = &small("UI_GALLERY", P::PURPLE);
    customization_button = &small("UI_CUSTOMIZATION", P::YELLOW);
    settings_button = &small("UI_SETTINGS", P::SETTINGS);
    exit_button = &wide("UI_EXIT", P::NEGATIVE, WIDE_SIZE);
    exit_button->is_negative = true;

    // Stands in the corner under the root, outside the centred column. Where it is hidden on
    // mobile, fit_layout leaves its rectangle out and the balls may roll there.
    home_page_button = &root.add_child<CustomButton>("UI_HOME_PAGE", P::DARK, "HomePage");
    home_page_button->set_anchors_and_offsets_preset(engine::LayoutPreset::BOTTOM_RIGHT, 16.0f);
    home_page_button->set_visible(!Global::is_mobile());

    // The handlers below capture the UIManager that this reference names, not the local reference,
    // so they can run long after this method has returned.
    UIManager& ui = UIManager::get();
    play_button->pressed.connect(this, [this] { on_play_pressed(); });
    daily_button->pressed.connect(this, [this] { on_daily_pressed(); });
    TutorialHints::place(*this, "main_menu");
    info_button->pressed.connect(this, [this, &ui] {
        // The alert told of this version's notes; the info popup shows them.
        if (info_button->is_alert) AnalyticsManager::get().mark_patchnotes_seen();
        // Cleared after the test above; the other way round the notes would never be marked as
        // seen.
        info_button->set_alert(false);
        ui.open_info();
    });
    gallery_button->pressed.connect(this, [] { Global::get().scenes.go_to_gallery(); });
    customization_button->pressed.connect(this, [&ui] { ui.open_customization(); });
    settings_button->pressed.connect(this, [&ui] { ui.open_settings(); });
    exit_button->pressed.connect(this, [this] { on_exit_pressed(); });
    home_page_button->pressed.connect(this, [] { WebLink::open(InfoPopup::HOME_PAGE_URL); });
}

// Drops what an earlier run left in Global, so that go_play begins from a normal run and cannot
// pick up an old chosen state.
void MainMenu::enter_tree() {
    Global& global = Global::get();
    global.set_main_menu(this);
    global.set_in_run(false);
    global.run_mode = RunMode::NORMAL;
    global.chosen_run_state.reset();
}

void MainMenu::exit_tree() {
    Global& global = Global::get();
    // When one main menu replaces another, the new one may have registered itself already; the
    // test keeps the old one from wiping that entry.
    if (global.main_menu().get() == this) global.set_main_menu(nullptr);
}

void MainMenu::ready() {
    tree()->set_paused(false);
    UIManager::get().overlay().uncover();
    AudioManager& audio = AudioManager::get();
    audio.stop_ambient();
    audio.ensure_game_music();
    // Shows the run state already in memory; refresh_run_state below reads the file and sets the
    // caption again.
    update_play_caption();
    // A new profile is asked for its consent first, ahead of every queued popup.
    if (AchievementManager::get().check_analytics_first_time()) UIManager::get().open_analytics();
    refresh_run_state();
    update_daily_alert();
    (void)patchnotes_alert();
    AchievementManager& achievements = AchievementManager::get();
    // The migrations run ahead of has_any_unseen_unlock, so the customization alert is worked out
    // after they have done their part.
    achievements._migrate_seen_unlocks();
    achievements._migrate_seen_decks();
    customization_button->set_alert(achievements.has_any_unseen_unlock());
    if (Global::get().IS_PLAYTEST_BUILD) achievements.unlock_achievement("win_diff_6");
    greet_seasons();
    // Runs after the playtest and seasonal unlocks above, so that it finds them already made.
    achievements.refresh_unlocked_achievements();
    // The keyboard and the pad start on the way into a run, and come back to it whenever the
    // last popup closes, so they are never left without a control to move from. A popup opened
    // above (the first start's consent) keeps the focus it took.
    if (!UIManager::get().is_popup_open()) play_button->grab_focus();
    UIManager::get().popup_state_changed.connect(this, [this](bool open) {
        if (!open) play_button->grab_focus();
    });
    // Settles the columns and the kept-out places before the first process call, which then
    // repeats this every frame.
    fit_layout();
    (void)startup_checks();
}

void MainMenu::process(double) {
    // Following the window by polling costs little: an unchanged column count sets nothing, and
    // keep_out_of returns early when it gets the same rectangles.
    fit_layout();
}

void MainMenu::fit_layout() {
    // The four doors stand in a row where the row fits over the backdrop's cloth, two by two
    // where it would stick out past the table (a landscape window shows the table upright).
    const float row = 4.0f * SMALL_SIZE.x + 3.0f * DOOR_SEPARATION;
    // The row needs 4 * 160 + 3 * 14 = 682 units: a cloth 700 wide on the screen keeps all four
    // doors in a row, one 600 wide gives two columns.
    int columns = row <= backdrop->cloth_screen_width() ? 4 : 2;
    if (columns != door_columns_) {
        door_columns_ = columns;
        doors_->set_columns(columns);
    }
    // The backdrop's balls roll round the title and the buttons, never under them.
    std::vector<engine::Rect2> menu;
    const engine::Control* parts[] = {title_, play_button, daily_button,
                                      doors_, exit_button, home_page_button};
    for (const engine::Control* part : parts)
        if (part->is_visible_in_tree()) menu.push_back(part->get_global_rect());
    // The rectangles are in screen coordinates and the list is complete each time: the backdrop
    // converts them to its own world and replaces the former set with them.
    backdrop->keep_out_of(menu);
}

void MainMenu::greet_seasons() {
    // One row per season. `open` points to a UIManager method, so the loop below can treat the
    // seasons alike.
    struct Season {
        bool active;
        const char* seen_flag;
        void (UIManager::*open)();
        const char* achievement;
        const char* bar;
    };
    const Global& global = Global::get();
    const Season seasons[] = {
        {global.is_halloween(), SeasonalPopup::HALLOWEEN_SEEN, &UIManager::open_halloween,
         "play_halloween", CustomizationManager::HALLOWEEN_BAR},
        {global.is_christmas(), SeasonalPopup::CHRISTMAS_SEEN, &UIManager::open_christmas,
         "play_christmas", CustomizationManager::CHRISTMAS_BAR},
    };
    AchievementManager& achievements = AchievementManager::get();
    UIManager& ui = UIManager::get();
    for (const Season& season : seasons) {
        if (!season.active) continue;
        // The popup may open after this method has returned and `seasons` is gone, so the lambda
        // takes its own copy of the method pointer.
        if (!achievements.has_flag(season.seen_flag))
            ui.queue_popup([&ui, open = season.open] { (ui.*open)(); });
        // The achievement also marks that the bar was handed out. Later visits stop here, so a
        // player who has since put on another bar keeps it.
        if (achievements.is_achievement_unlocked(season.achievement)) continue;
        // The season's bar is the player's from the first visit of the season on, and worn.
        achievements.unlock_achievement(season.achievement);
        const auto& cosmetics = BallDatabase::get().id_to_cosmetic;
        // A bar the database does not hold is passed over; the achievement stays unlocked all the
        // same.
        if (auto bar = cosmetics.find(season.bar); bar != cosmetics.end())
            CustomizationManager::get().set_cosmetic(*bar->second);
    }
}

engine::Task<> MainMenu::startup_checks() {
    // ready runs to its end during this wait, so the hints below are queued after a seasonal
    // greeting, and the unlock test sees what ready has unlocked.
    co_await engine::wait(STARTUP_WAIT);
    const Global& global = Global::get();
    TutorialManager& tutorials = TutorialManager::get();
    UIManager& ui = UIManager::get();
    if (AchievementManager::get().is_daily_unlocked())
        ui.queue_popup([&tutorials] { tutorials.check_specific("daily-1"); });
    if (!global.IS_RELEASE_BUILD)
        ui.queue_popup([&tutorials] { tutorials.check_specific("welcome-playtest-1"); });
    if (!global.get_seasonal_set().empty())
        ui.queue_popup([&tutorials] { tutorials.check_specific("seasonal-1"); });
    start_cloud_sync();
}

engine::Task<> MainMenu::patchnotes_alert() {
    AnalyticsManager& analytics = AnalyticsManager::get();
    if (analytics.has_seen_patchnotes()) co_return;
    // Waits only when the notes have not arrived yet. The test is made again afterwards, so a
    // fetch that ends with empty notes raises no alert.
    if (analytics.patchnotes.empty()) co_await analytics.patchnotes_fetched;
    if (!analytics.patchnotes.empty()) info_button->set_alert(true);
}

void MainMenu::start_cloud_sync() {
    CloudSaveManager& cloud = CloudSaveManager::get();
    // The three handlers are connected before sync is called, so an answer that comes during the
    // call still finds them.
    cloud.cloud_save_available.connect(this, [this](const SaveData& save) { on_cloud_save(save); });
    cloud.sync_completed.connect(this, [this](bool found) { on_sync_completed(found); });
    // A replaced save makes everything this screen has read out of date; loading the scene anew
    // runs ready again and reads it afresh.
    cloud.save_replaced.connect(this, [] { Global::get().scenes.go_to_main_menu(); });
    SceneChanger& scenes = Global::get().scenes;
    // The wish is moved, not copied: clearing it in SceneChanger keeps the next visit to the menu
    // from uploading again without a new reason.
    should_push_save_ = scenes.do_sync_save;
    scenes.do_sync_save = false;
    cloud.sync();
}

void MainMenu::on_cloud_save(const SaveData& save) {
    CloudSaveManager& cloud = CloudSaveManager::get();
    if (cloud.is_cloud_newer(&save) || cloud.is_local_newer(&save))
        UIManager::get().queue_popup([] { UIManager::get().open_cloud_save(); });
    else if (should_push_save_)
        cloud.push_save();
    else
        cloud.dismiss_pending_cloud_save();
    // The wish is dropped even when the player is asked, so on_sync_completed cannot upload over
    // the copy that waits for an answer.
    should_push_save_ = false;
    cloud_sync_complete = true;
}

void MainMenu::on_sync_completed(bool found) {
    cloud_sync_complete = true;
    CloudSaveManager& cloud = CloudSaveManager::get();
    // Each of these stops the upload: a copy was found, one still waits for a decision, or nobody
    // asked for a push. A local profile therefore goes up from here only where there is nothing to
    // overwrite.
    if (found || cloud.has_pending_cloud_save() || !should_push_save_) return;
    engine::Log::info("No cloud save present, pushing local after run");
    cloud.push_save();
    should_push_save_ = false;
}

void MainMenu::on_daily_pressed() {
    if (AchievementManager::get().is_daily_unlocked()) {
        UIManager::get().open_daily();
        return;
    }
    // Needed on the locked path only: once the daily is unlocked, its alert depends on whether
    // today's was played, not on a press.
    daily_button->set_alert(false);
    // A locked daily tells how it is unlocked: by its hint where hints show, else by a notice,
    // never by a door that does nothing.
    TutorialManager& tutorials = TutorialManager::get();
    // Null when there is no such hint. A missing hint, hints switched off or another one in
    // progress all lead to the notice at the end.
    TutorialPopup* requirement = tutorials.find("daily-unlock-1");
    if (requirement && tutorials.enabled && tutorials.is_free()) {
        // It points at the door, and its box stands clear of it. The door stands on the
        // screen, the hint in the title's world under its camera.
        const engine::Transform2D screen_to_world =
            requirement->get_global_transform() *
            requirement->get_screen_transform().affine_inverse();
        // The product works from right to left: the inverse takes the button's centre from the
        // screen into the hint's own space, and the global transform carries it on into the world.
        requirement->set_highlight_position(
            screen_to_world.xform(daily_button->get_global_rect().center()));
        tutorials.show_popup(*requirement);
        return;
    }
    UIManager::get().open_confirm("UI_DAILY", "UI_DAILY_LOCKED", /*only_confirm=*/true);
}

void MainMenu::update_daily_alert() {
    AchievementManager& achievements = AchievementManager::get();
    daily_button->set_alert(achievements.is_daily_unlocked()
                                ? !DailyManager::get().has_played_daily_today()
                                : achievements.check_daily_first_time());
}

void MainMenu::refresh_run_state() {
    // The caption depends on SaveManager's `run_state`, so the file is read first.
    SaveManager::get().load_run_state();
    update_play_caption();
}

void MainMenu::update_play_caption() {
    play_button->set_text(SaveManager::get().run_state ? "UI_CONTINUE" : "UI_PLAY");
}

void MainMenu::on_play_pressed() {
    UIManager& ui = UIManager::get();
    // The same test as in update_play_caption, so the button does what it says: continue with a
    // saved run, choose a deck without one.
    if (SaveManager::get().run_state)
        ui.open_continue();
    else
        ui.open_decks();
}

void MainMenu::on_exit_pressed() {
    // Whatever the player changed in the menus reaches the disk before the program ends.
    SaveManager::get().flush_all();
    // Comes after the flush, because a listener may end the program as soon as it hears this.
    exit_requested.emit();
}

void MainMenu::go_play() {
    Global& global = Global::get();
    SaveManager& saves = SaveManager::get();
    // choose_saved_run is called inside the condition for its effect, and only for a normal run
    // that has a save; another run mode leaves the saved run alone. A refusal is logged and the
    // start goes on with what Global holds.
    if (global.run_mode == RunMode::NORMAL && saves.run_state && !saves.choose_saved_run())
        engine::Log::warn("The saved run cannot be continued; a new run starts");
    // A chosen state outranks the set-up, so the run goes on with its own deck, difficulty and
    // cue. An unknown deck or difficulty id leaves the choice in Global as it was, while the cue
    // is always assigned.
    if (const RunStatePtr& state = global.chosen_run_state) {
        const BallDatabase& database = BallDatabase::get();
        if (auto deck = database.get_deck_by_id(state->chosen_deck_id)) global.chosen_deck = deck;
        if (auto diff = database.get_difficulty_by_id(state->chosen_difficulty_id))
            global.chosen_difficulty = diff;
        global.chosen_cue = database.get_cue_or_basic(state->cue_id);
    }
    global.scenes.go_to_game();
}

}  // namespace game
