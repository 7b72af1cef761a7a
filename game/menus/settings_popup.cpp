/*
 * Builds the settings screen once, in the constructor, and refreshes it at each opening:
 * open_menu() decides which controls this moment shows, then copies the stored settings into them.
 * After that a control's signal carries its new value straight to SettingsManager, with no apply
 * step, and close_menu() saves the profile. Run buttons such as restart only emit button_pressed
 * on UIManager, and the listener does the work. Restoring a profile and pushing it to the cloud
 * wait for a confirm popup, whose answer arrives through a callback.
 */
#include "game/menus/settings_popup.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/os.h"
#include "engine/services/bug_report_overlay.h"
#include "engine/ui/grid_container.h"
#include "game/data/cosmetic.h"
#include "game/menus/main_menu.h"
#include "game/services/cloud_save_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/services/settings_manager.h"
#include "game/services/text_formatter.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_slider.h"
#include "game/ui/custom_tab_container.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/locale_sized_label.h"
#include "game/ui/multiselect_button.h"
#include "game/ui/toggle_selector.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/web_link.h"

namespace game {

namespace {

constexpr const char* TITLE = "UI_SETTINGS";
/// The languages whose words outgrow the slider captions at the normal size.
const std::vector<std::string> LONG_WORD_LOCALES = {"de", "ru"};
// Both captions get this minimum width, so the two sliders start at the same place as long as the
// words fit in it.
constexpr float CAPTION_WIDTH = 300.0f;

using P = Colors::PRESETS;

CustomToggle& setting_toggle(engine::Control& page, const char* key) {
    return page.add_child<CustomToggle>(key);
}

}  // namespace

// Creates the controls a given moment hides as well; show_for_this_moment() picks among them
// later, so the member pointers need no null checks after construction. The handlers capture
// `settings` and `ui` by reference, which works because those name the managers themselves; a
// reference to an object local to this constructor would dangle by the time a signal fires.
SettingsPopup::SettingsPopup()
    : CustomPopupMenu("SettingsPopup"),
      export_folder(std::filesystem::temp_directory_path() / "cuebound" / "debug_dump"),
      bug_reports(std::make_unique<engine::OfflineBugReportOverlay>()) {
    set_title(TITLE);
    SettingsManager& settings = SettingsManager::get();
    UIManager& ui = UIManager::get();

    tab_selector = &body->add_child<ToggleSelector>();
    tab_selector->set_alignment(engine::BoxContainer::Alignment::CENTER);
    // Tabs and pages are tied by order alone: the index of the toggle selected goes to
    // tab_container as the page number. Game, display, sound and more are 0 to 3 in both, and
    // SOUND_TAB is 2, so a tab put in ahead of the sound needs its page at the same place and a
    // new SOUND_TAB.
    for (const char* tab : {"UI_TAB_GAME", "UI_TAB_DISPLAY", "UI_TAB_SOUND", "UI_TAB_MORE"})
        tab_selector->add_child<CustomToggle>(tab).set_hide_icon(true);
    tab_container = &body->add_child<CustomTabContainer>();
    tab_container->set_custom_minimum_size(PAGE_SIZE);

    // The game.
    engine::BoxContainer& game_page = _page("Game");
    precise_shot_toggle = &setting_toggle(game_page, "UI_PRECISE_SHOT");
    screen_shake_toggle = &setting_toggle(game_page, "UI_SCREEN_SHAKE");
    accessibility_button = &_link(game_page, "UI_ACCESSIBILITY");
    language_button = &_link(game_page, "UI_LANGUAGE");
    language_panel = &game_page.add_child<engine::BoxContainer>(false, "LanguagePanel");
    language_selector = &language_panel->add_child<MultiselectButton>("LanguageSelector");
    // Locales go in as std::string, the type the language handler picks out of the option.
    for (const std::string& locale : engine::TranslationServer::get().loaded_locales())
        language_selector->options.emplace_back(locale);

    // The display.
    engine::BoxContainer& display_page = _page("Display");
    fullscreen_toggle = &setting_toggle(display_page, "UI_FULLSCREEN");
    resolution_selector = &display_page.add_child<MultiselectButton>("ResolutionSelector");
    crt_toggle = &setting_toggle(display_page, "UI_SCREEN_EFFECTS");
    particles_toggle = &setting_toggle(display_page, "UI_DISABLE_PARTICLES");
    battery_toggle = &setting_toggle(display_page, "UI_BATTERY_SAVER");

    // The sound.
    engine::BoxContainer& sound_page = _page("Sound");
    // Builds one captioned slider row on the sound page; `key` names the row and gives the caption
    // its text. The lambda captures locals by reference, so it is for use inside this constructor
    // only.
    auto slider_row = [&](const char* key) -> CustomSlider& {
        auto& row = sound_page.add_child<engine::BoxContainer>(false, key);
        row.set_separation(16.0f);
        auto& caption = row.add_child<LocaleSizedLabel>(key, LONG_WORD_LOCALES);
        caption.set_custom_minimum_size({CAPTION_WIDTH, 0.0f});
        caption.set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
        auto& slider = row.add_child<CustomSlider>();
        slider.set_h_size_flags(engine::SizeFlags::EXPAND_FILL);
        slider.set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
        return slider;
    };
    music_slider = &slider_row("UI_MUSIC");
    sfx_slider = &slider_row("UI_SFX");

    // More: links, the profile, the developer's buttons.
    engine::BoxContainer& more_page = _page("More");
    auto& more = more_page.add_child<engine::GridContainer>(2, "MoreButtons");
    analytics_button = &_link(more, "UI_ANALYTICS");
    privacy_button = &_link(more, "UI_PRIVACY_POLICY");
    bug_report_button = &_link(more, "UI_BUG_REPORT");
    restore_profile_button = &_link(more, "UI_RESTORE_SAVE");
    cloud_push_button = &_link(more, "UI_PUSH_SAVE");
    reset_button = &_link(more, "UI_RESET");
    reset_button->set_color_preset(P::NEGATIVE);
    reset_button->is_negative = true;
    copy_run_button = &_link(more, "UI_COPY_RUN");
    load_run_button = &_link(more, "UI_LOAD_RUN");
    debug_button = &_link(more, "UI_DEBUG");
    export_button = &_link(more, "Export user folder");

    // The run, and the way out.
    main_menu_restart_group = &buttons->add_child<engine::BoxContainer>(false, "RunButtons");
    main_menu_restart_group->set_separation(18.0f);
    main_menu_button =
        &main_menu_restart_group->add_child<CustomButton>("UI_MAIN_MENU", P::SETTINGS);
    restart_button = &main_menu_restart_group->add_child<CustomButton>("UI_RESTART", P::ORANGE);
    continue_button = &add_button("UI_CONTINUE", P::POSITIVE);
    exit_game_button = &add_button("UI_EXIT", P::NEGATIVE);
    exit_game_button->is_negative = true;

    tab_selector->selected.connect(this, [this](int idx) { tab_container->set_tab(idx); });
    tab_container->tab_opened.connect(this, [this, &settings](int idx) {
        // The sliders read the stored volumes again each time the sound tab opens, so a volume
        // changed elsewhere since take_settings() still shows.
        if (idx != SOUND_TAB) return;
        sfx_slider->set_value(static_cast<float>(settings.sfx_volume));
        music_slider->set_value(static_cast<float>(settings.music_volume));
    });
    music_slider->value_changed.connect(this,
                                        [&settings](float v) { settings.set_music_volume(v); });
    sfx_slider->value_changed.connect(this, [&settings](float v) { settings.set_sfx_volume(v); });
    fullscreen_toggle->toggled.connect(this, [this, &settings](bool on) {
        settings.set_fullscreen(on);
        // The choice of size is for a window alone, so going fullscreen hides it and leaving
        // fullscreen brings it back. show_for_this_moment() applies the same rule at opening;
        // change both together.
        resolution_selector->set_visible(!Global::is_mobile() && !on);
    });
    resolution_selector->option_selected.connect(this, [&settings](const MultiselectOption& o) {
        // get_if gives null for an option that holds another type, and such an option is ignored.
        if (auto* size = std::get_if<std::pair<int, int>>(&o)) settings.set_resolution(*size);
    });
    language_selector->option_selected.connect(this, [&settings](const MultiselectOption& o) {
        if (auto* code = std::get_if<std::string>(&o)) settings.set_language(*code);
    });
    crt_toggle->toggled.connect(this, [&settings](bool on) { settings.set_use_crt(on); });
    particles_toggle->toggled.connect(this,
                                      [&settings](bool on) { settings.set_disable_particles(on); });
    precise_shot_toggle->toggled.connect(this, [&settings](bool on) {
        settings.set_shot_mode(on ? SHOT_MODES::PRECISE : SHOT_MODES::FAST);
    });
    screen_shake_toggle->toggled.connect(
        this, [&settings](bool on) { settings.set_is_screen_shake(on); });
    battery_toggle->toggled.connect(this, [&settings](bool on) { settings.set_low_fps_mode(on); });

    continue_button->pressed.connect(this, [this] { close_menu(); });
    restart_button->pressed.connect(
        this, [] { UIManager::get().button_pressed.emit(PopupKind::SETTINGS, "restart"); });
    main_menu_button->pressed.connect(this, [this] { on_main_menu(); });
    exit_game_button->pressed.connect(this, [this] { on_exit(); });
    language_button->pressed.connect(this, [&ui] { ui.open_language(); });
    accessibility_button->pressed.connect(this, [&ui] { ui.open_accessibility(); });
    analytics_button->pressed.connect(this, [&ui] { ui.open_analytics(); });
    privacy_button->pressed.connect(this, [] { WebLink::open(PRIVACY_POLICY_URL); });
    bug_report_button->pressed.connect(this, [this] { on_bug_report(); });
    restore_profile_button->pressed.connect(this, [this] { on_restore_profile(); });
    cloud_push_button->pressed.connect(this, [this] { on_cloud_push(); });
    reset_button->pressed.connect(this, [] { showcase_reset(); });
    copy_run_button->pressed.connect(
        this, [] { UIManager::get().button_pressed.emit(PopupKind::SETTINGS, "copy_run"); });
    load_run_button->pressed.connect(this, [] {
        SaveManager& saves = SaveManager::get();
        // Without a run code on the clipboard nothing starts; the press leaves only a warning in
        // the log.
        if (saves.clipboard_has_run_state())
            saves.play_clipboard_run_state();
        else
            engine::Log::warn("The clipboard holds no run share code");
    });
    debug_button->pressed.connect(this, [&ui] { ui.open_debug(); });
    export_button->pressed.connect(this, [this] { on_export(); });

    // Hidden once, as the platform does not change while the game runs; no later step in this
    // class shows it again.
    if (Global::is_mobile()) fullscreen_toggle->hide();
    for (const auto& [index, size] : settings.get_available_resolutions())
        resolution_selector->options.emplace_back(size);
}

SettingsPopup::~SettingsPopup() = default;

// Each page gets the same rect, the PAGE_SIZE reserved by the container. The order of the calls
// fixes the page's tab index.
engine::BoxContainer& SettingsPopup::_page(const char* name) {
    auto& page = tab_container->add_child<engine::BoxContainer>(true, name);
    page.set_rect({{}, PAGE_SIZE});
    page.set_separation(12.0f);
    return page;
}

// Makes a button that fills the width its parent offers, in a page's single column or in one of
// the two columns of the grid on the last tab.
CustomButton& SettingsPopup::_link(engine::Control& parent, const char* key) {
    auto& button = parent.add_child<CustomButton>(key, P::SETTINGS);
    button.set_h_size_flags(engine::SizeFlags::EXPAND_FILL);
    return button;
}

// Refreshes the controls only after the base class has agreed to open; if it refuses, they are
// left as they were and the caller gets false.
bool SettingsPopup::open_menu(double extra_delay) {
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    show_for_this_moment();
    take_settings();
    // The selector is set silently and the page by its own call, so the two agree on tab 0 even if
    // the screen was last closed on another one.
    tab_selector->select(0, /*silent=*/true);
    tab_container->set_tab(0);
    return true;
}

// Works out visibility afresh from the run, the platform and the build, so nothing lingers from an
// earlier opening. In a run on a desktop the run buttons and continue show, while exit, language
// and restore do not; at the title it is the other way round. On mobile exit stays hidden at the
// title as well.
void SettingsPopup::show_for_this_moment() {
    const Global& global = Global::get();
    const bool in_run = global.in_run();
    const bool mobile = Global::is_mobile();
    main_menu_restart_group->set_visible(in_run);
    continue_button->set_visible(in_run);
    // In a daily run the button stays in sight but cannot be pressed.
    restart_button->set_disabled(global.is_playing_daily());
    language_panel->hide();
    exit_game_button->set_visible(!in_run && !mobile);
    resolution_selector->set_visible(!mobile && !SettingsManager::get().is_fullscreen);
    language_button->set_visible(!in_run);
    reset_button->set_visible(global.IS_SHOWCASE_BUILD);
    debug_button->hide();
    copy_run_button->hide();
    load_run_button->hide();
    battery_toggle->set_visible(mobile);
    // Without the platform's overlay the game's own form takes the report.
    bug_report_button->show();
    restore_profile_button->set_visible(!in_run);
    // Puts back the caption that a failed restore may have changed; the export caption below is
    // reset for the same reason.
    restore_profile_button->set_text("UI_RESTORE_SAVE");
    restore_profile_button->set_disabled(!SaveManager::get().has_overwritten_save());
    // Null when no main menu is up, and the uses below allow for it: the push button is then
    // hidden, and the || stops before `menu` is read through. With a menu up the button shows if
    // the cloud is available, but it stays disabled until an opening that finds the sync complete.
    const MainMenu* menu = global.main_menu().get();
    cloud_push_button->set_visible(menu && CloudSaveManager::get().is_available());
    cloud_push_button->set_disabled(!menu || !menu->cloud_sync_complete);
    export_button->set_visible(global.IS_DEBUG_BUILD);
    export_button->set_text("Export user folder");
}

// Copies one way, from the store to the controls. A new setting needs a line here as well as a
// handler in the constructor, or its control would show a stale value at the next opening.
void SettingsPopup::take_settings() {
    const SettingsManager& settings = SettingsManager::get();
    fullscreen_toggle->update_state(settings.is_fullscreen);
    resolution_selector->set_index_by_option(settings.resolution);
    language_selector->set_index_by_option(settings.language);
    crt_toggle->update_state(settings.use_crt);
    particles_toggle->update_state(settings.disable_particles);
    // Two modes share one toggle: PRECISE is on and anything else reads as off, the reverse of the
    // handler that stores PRECISE for on and FAST for off.
    precise_shot_toggle->update_state(settings.shot_mode == SHOT_MODES::PRECISE);
    screen_shake_toggle->update_state(settings.is_screen_shake);
    battery_toggle->update_state(settings.low_fps_mode);
    sfx_slider->set_value(static_cast<float>(settings.sfx_volume));
    music_slider->set_value(static_cast<float>(settings.music_volume));
}

// A refusal by the base class ends it before the save, so a call that closes nothing writes
// nothing. The tutorial check comes first, which lets any progress it records go into the same
// save.
bool SettingsPopup::close_menu(bool play_sound) {
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    TutorialManager::get().check_popups();
    SaveManager::get().save_data();
    return true;
}

void SettingsPopup::on_main_menu() {
    // The run answers: it saves itself when the player leaves from the shop.
    UIManager::get().button_pressed.emit(PopupKind::SETTINGS, "main_menu");
}

void SettingsPopup::on_exit() {
    // What changed since the screen opened reaches the disk before the program ends.
    if (MainMenu* menu = Global::get().main_menu().get())
        menu->on_exit_pressed();
    else
        SaveManager::get().flush_all();
}

void SettingsPopup::on_bug_report() {
    UIManager& ui = UIManager::get();
    // The popups close before the form opens; in the opposite order close_all() would act on the
    // new report popup too.
    ui.close_all();
    if (bug_reports->is_available())
        bug_reports->toggle_form();
    else
        ui.open_report_bug();
}

void SettingsPopup::on_cloud_push() {
    // Asked again at the press, since the button's visibility was settled when the screen opened
    // and the cloud may have gone since.
    if (!CloudSaveManager::get().is_available()) return;
    engine::TranslationServer& tr = engine::TranslationServer::get();
    UIManager::get()
        .open_confirm(tr.translate("UI_PUSH_SAVE"),
                      TextFormatter::format(tr.translate("UI_PUSH_SAVE_DESC")))
        .selected()
        .connect_once(this, [this](bool ok) {
            if (!ok) return;
            CloudSaveManager::get().push_save();
            // One push per opening: the button stays disabled until show_for_this_moment() next
            // looks at it.
            cloud_push_button->set_disabled(true);
        });
}

void SettingsPopup::on_restore_profile() {
    engine::TranslationServer& tr = engine::TranslationServer::get();
    UIManager::get()
        .open_confirm(tr.translate("UI_RESTORE_SAVE"),
                      TextFormatter::format(tr.translate("UI_RESTORE_SAVE_DESC")))
        .selected()
        .connect_once(this, [this](bool ok) {
            if (!ok) return;
            if (!SaveManager::get().has_overwritten_save()) {
                // The slot changed since the screen opened: nothing is swapped, and the button
                // says why.
                engine::Log::warn("The overwritten profile does not read; nothing was restored");
                // Both changes last until the next opening, when the caption is reset and the save
                // is looked for again.
                restore_profile_button->set_text("UI_RESTORE_SAVE_EMPTY");
                restore_profile_button->set_disabled(true);
                return;
            }
            // Closing saves the profile, so it comes before the swap: what is saved is still the
            // profile the player is leaving.
            close_menu();
            // The swap goes up to the cloud too, and the title reloads on the restored profile.
            CloudSaveManager::get().restore_overwritten_save();
            if (!Global::get().main_menu()) Global::get().scenes.go_to_main_menu();
        });
}

// Starts from a default SaveData and fills in just the entries to keep or preset; a setting not
// copied here, such as a volume, is not carried over. The window settings are read before
// reset_save() replaces the profile, and the scene change comes last, so the title comes up on the
// new state.
void SettingsPopup::showcase_reset() {
    const SettingsManager& settings = SettingsManager::get();
    SaveData fresh;
    fresh.settings["is_fullscreen"] = settings.is_fullscreen;
    fresh.settings["resolution"] = {settings.resolution.first, settings.resolution.second};
    for (const char* seen : {"analytics", "seen_halloween_popup", "seen_christmas_popup"})
        fresh.achievement_progress[seen] = true;
    fresh.tutorial_progress["daily"] = true;
    // The entry is keyed by the enum's integer value, hence the cast.
    fresh.customization[static_cast<int64_t>(Cosmetic::COSMETIC_TYPE::BAR)] = "bar_halloween";
    fresh.unlocked_achievements["play_halloween"] = true;
    Global& global = Global::get();
    // The chosen run and the tutorial's state are not part of `fresh`, so they are cleared by hand
    // before the title loads.
    global.chosen_run_state.reset();
    TutorialManager::get().state.clear();
    SaveManager::get().reset_save(std::move(fresh));
    global.scenes._transition_instant(Scene::MENU);
}

// The && chain stops at the first false: outside a debug build nothing is flushed, and after a
// failed flush nothing is copied. Either way the button reads "Export failed", and it keeps its
// result until the next opening.
void SettingsPopup::on_export() {
    SaveManager& saves = SaveManager::get();
    // The copy holds what the game holds: the writes still on their way land first.
    bool copied = Global::get().IS_DEBUG_BUILD && saves.flush_all() &&
                  export_user_folder(saves.folder(), export_folder);
    export_button->set_text(copied ? "Exported" : "Export failed");
}

// Uses the error_code forms of the filesystem calls, so their failures are logged and told by the
// result, not thrown. A target that cannot be made or a source that cannot be opened ends the
// export at once; a file that fails to copy only turns the result false, and the walk goes on.
bool SettingsPopup::export_user_folder(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    // create_directories() also returns false when the folder is already there, so `error` is
    // tested and not the result.
    fs::create_directories(to, error);
    if (error) {
        engine::Log::error("Failed to open: %s", to.string());
        return false;
    }
    bool whole = true;
    fs::recursive_directory_iterator it(from, error), end;
    if (error) {
        engine::Log::error("Failed to open: %s", from.string());
        return false;
    }
    for (; it != end; it.increment(error)) {
        if (error) {
            engine::Log::error("Failed to open: %s", it->path().string());
            whole = false;
            error.clear();
            continue;
        }
        // Keeps the layout below `from`: with `from` as user, the entry user/runs/a.txt lands in
        // `to`/runs/a.txt. The walk meets a folder before its contents, so the target's parent has
        // been dealt with by then.
        fs::path target = to / fs::relative(it->path(), from, error);
        if (it->is_directory(error)) {
            fs::create_directories(target, error);
        } else if (it->is_regular_file(error) && !it->is_symlink(error)) {
            // A link to a file also counts as a regular file, hence the separate symlink test.
            // Overwriting lets a second export into the same folder succeed; files since deleted
            // from the source stay in the copy.
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, error);
        } else {
            continue;  // links and devices are not the player's files
        }
        if (error) {
            engine::Log::error("Failed to copy: %s", it->path().string());
            whole = false;
            error.clear();
        }
    }
    return whole;
}

}  // namespace game
