/*
 * Runs the popups, toast, info display and screen cover as descendants of one ServiceTicker node,
 * built on first use and again when the current tree changes. An opener fetches its popup through
 * popup(), which builds it once and keeps it, sets any data it needs and calls open_menu.
 * register_popup and deregister_popup maintain active_popups, newest last, and closing, back
 * handling and layer lookups work from that list. The ticker also runs while the tree is paused,
 * so process can still handle the back action and release queued popups.
 */
#include "game/services/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/render/canvas_layer.h"
#include "engine/text/font.h"
#include "engine/ui/theme.h"
#include "game/menus/continue_menu.h"
#include "game/menus/decks_menu.h"
#include "game/menus/game_over_card_menu.h"
#include "game/menus/modifiers_popup.h"
#include "game/menus/round_over_menu.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/service_ticker.h"
#include "game/services/tutorial_manager.h"
#include "game/shop/cocktail_bar_popup.h"
#include "game/shop/cube_added_popup.h"
#include "game/shop/cubes_popup.h"
#include "game/shop/info_display.h"
#include "game/shop/tapas_bar_popup.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/info_popup.h"
#include "game/ui/overlay.h"
#include "game/ui/stand_in_popup.h"
#include "game/ui/toast_notification.h"

namespace game {

namespace {

using P = Colors::PRESETS;

/// The popups whose screens are still to come: what their stand-ins show and answer.
StandInLook stand_in_look(PopupKind kind) {
    // The last group of kinds has popup classes of its own in _build_popup, which therefore never
    // asks for their look. A kind that is given its own class needs a branch there and belongs in
    // this group.
    switch (kind) {
        case PopupKind::SETTINGS:
            return {"UI_SETTINGS", {}, "close"};
        case PopupKind::DAILY:
            return {"UI_DAILY", {}, "close"};
        case PopupKind::DAILY_RESULT:
            return {"UI_DAILY_RESULT",
                    {{"main_menu", "UI_MAIN_MENU", P::SETTINGS},
                     {"play_again", "UI_PLAY_AGAIN", P::POSITIVE}},
                    ""};
        case PopupKind::ANALYTICS:
            return {"UI_ANALYTICS", {}, "close"};
        case PopupKind::LEADERBOARDS:
            return {"UI_LEADERBOARDS", {}, "close"};
        case PopupKind::RUN_INFO:
            return {"UI_RUN_INFO", {}, "close"};
        case PopupKind::PATCHNOTES:
            return {"UI_PATCHNOTES", {}, "close"};
        case PopupKind::ACCESSIBILITY:
            return {"UI_ACCESSIBILITY", {}, "close"};
        case PopupKind::DEBUG:
            return {"UI_DEBUG", {}, "close"};
        case PopupKind::LANGUAGE:
            return {"UI_LANGUAGE", {}, "close"};
        case PopupKind::OUTDATED:
            return {"UI_OUTDATED", {}, "close"};
        case PopupKind::LANGUAGE_WARNING:
            return {"UI_LANGUAGE_WARNING", {}, "close"};
        case PopupKind::CLOUD_SAVE:
            return {"UI_CLOUD_SAVE", {}, "close"};
        case PopupKind::CREATIVE:
            return {"UI_CREATIVE", {}, "close"};
        case PopupKind::HALLOWEEN:
            return {"UI_HALLOWEEN", {}, "close"};
        case PopupKind::CHRISTMAS:
            return {"UI_CHRISTMAS", {}, "close"};
        case PopupKind::ACHIEVEMENT:
            return {"UI_ACHIEVEMENT_UNLOCKED", {}, "close"};
        case PopupKind::GALLERY:
            return {"UI_GALLERY", {}, "close"};
        case PopupKind::CUSTOMIZATION:
            return {"UI_CUSTOMIZATION", {}, "close"};
        case PopupKind::CONFIRM:
        case PopupKind::INFO:
        case PopupKind::CUBE_ADDED:
        case PopupKind::CUBES:
        case PopupKind::COCKTAIL_BAR:
        case PopupKind::TAPAS_BAR:
        case PopupKind::DECKS:
        case PopupKind::CONTINUE:
        case PopupKind::ROUND_OVER:
        case PopupKind::GAME_OVER:
        case PopupKind::MODIFIERS:
            break;
    }
    return {};
}

// The order here is the sibling order of the popups in the scene. A kind missing from the list
// would land behind all the popups already built and would not be counted when others are placed.
constexpr PopupKind ALL_KINDS[] = {
    PopupKind::SETTINGS,         PopupKind::DECKS,         PopupKind::DAILY,
    PopupKind::DAILY_RESULT,     PopupKind::ROUND_OVER,    PopupKind::GAME_OVER,
    PopupKind::CONTINUE,         PopupKind::ANALYTICS,     PopupKind::LEADERBOARDS,
    PopupKind::RUN_INFO,         PopupKind::PATCHNOTES,    PopupKind::INFO,
    PopupKind::CONFIRM,          PopupKind::ACCESSIBILITY, PopupKind::DEBUG,
    PopupKind::CUBE_ADDED,       PopupKind::LANGUAGE,      PopupKind::OUTDATED,
    PopupKind::LANGUAGE_WARNING, PopupKind::CUBES,         PopupKind::CLOUD_SAVE,
    PopupKind::CREATIVE,         PopupKind::HALLOWEEN,     PopupKind::CHRISTMAS,
    PopupKind::MODIFIERS,        PopupKind::ACHIEVEMENT,   PopupKind::COCKTAIL_BAR,
    PopupKind::TAPAS_BAR,        PopupKind::GALLERY,       PopupKind::CUSTOMIZATION,
};

}  // namespace

UIManager::UIManager() = default;

UIManager::~UIManager() {
    // The node lives in the tree, so it is queued for removal rather than deleted; the handle is
    // empty if the node has already gone.
    if (auto* scene = _scene.get()) scene->queue_free();
}

void UIManager::start() {
    _ensure_scene();
    engine::TranslationServer::get().locale_changed.connect(
        this, [this](const std::string&) { apply_locale_font(); });
    // The signal only reports later changes, so the font for the locale already in force is set
    // directly.
    apply_locale_font();
}

void UIManager::_ensure_scene() {
    engine::SceneTree* tree = engine::SceneTree::current();
    // The scene is reused only while it sits in the current tree. The accessors dereference their
    // handles right after this call, so a current tree is a precondition for them.
    if (_scene && _scene->tree() == tree) return;
    if (!tree) return;
    // Popups of the former scene must not pass for open or built ones in the new scene.
    active_popups.clear();
    _popups.clear();
    ServiceTicker* scene =
        ServiceTicker::start("UIManager", *this, [this](double delta) { process(delta); });
    _scene = scene;
    _build_scene(*scene);
}

void UIManager::_build_scene(engine::Node& scene) {
    _toast = &scene.add_child<ToastNotification>();
    _info = &scene.add_child<InfoDisplay>();
    auto& cover = scene.add_child<engine::CanvasLayer>("OverlayLayer");
    cover.set_layer(Overlay::LAYER);
    _overlay = &cover.add_child<Overlay>();
    SceneChanger& scenes = Global::get().scenes;
    // A rebuild comes through here again, and without this the cover would be told twice about
    // each change. The new handler asks overlay() instead of capturing a pointer, so it reaches
    // the cover of the present scene.
    scenes.cover_changed.disconnect_all(this);
    scenes.cover_changed.connect(this, [this](bool covered) {
        if (covered)
            overlay().cover();
        else
            overlay().uncover();
    });
}

CustomPopupMenu& UIManager::_build_popup(PopupKind kind) {
    engine::Node& scene = *_scene.get();
    CustomPopupMenu* popup = nullptr;
    if (kind == PopupKind::CONFIRM) {
        popup = &scene.add_child<ConfirmPopup>();
    } else if (kind == PopupKind::INFO) {
        popup = &scene.add_child<InfoPopup>();
    } else if (kind == PopupKind::CUBE_ADDED) {
        popup = &scene.add_child<CubeAddedPopup>();
    } else if (kind == PopupKind::CUBES) {
        popup = &scene.add_child<CubesPopup>();
    } else if (kind == PopupKind::COCKTAIL_BAR) {
        popup = &scene.add_child<CocktailBarPopup>();
    } else if (kind == PopupKind::TAPAS_BAR) {
        popup = &scene.add_child<TapasBarPopup>();
    } else if (kind == PopupKind::DECKS) {
        popup = &scene.add_child<DecksMenu>();
    } else if (kind == PopupKind::CONTINUE) {
        popup = &scene.add_child<ContinueMenu>();
    } else if (kind == PopupKind::ROUND_OVER) {
        popup = &scene.add_child<RoundOverMenu>();
    } else if (kind == PopupKind::GAME_OVER) {
        popup = &scene.add_child<GameOverCardMenu>();
    } else if (kind == PopupKind::MODIFIERS) {
        popup = &scene.add_child<ModifiersPopup>();
    } else {
        StandInLook look = stand_in_look(kind);
        auto& stand_in = scene.add_child<StandInPopup>(look.title, look);
        stand_in.answered.connect(
            this, [this, kind](const std::string& button) { button_pressed.emit(kind, button); });
        popup = &stand_in;
    }
    // The popups keep their kinds' order ahead of the toast, the hover card and the cover,
    // whichever was opened first: that order settles who draws and hears input first.
    size_t index = 0;
    // Counts the live popups whose kinds come earlier in ALL_KINDS. If CONFIRM was built first,
    // SETTINGS gets index 0 and moves ahead of it; CUBES, built next, finds both before it and
    // gets index 2.
    for (PopupKind before : ALL_KINDS) {
        if (before == kind) break;
        if (auto it = _popups.find(before); it != _popups.end() && it->second) ++index;
    }
    scene.move_child(*popup, index);
    return *popup;
}

Overlay& UIManager::overlay() {
    _ensure_scene();
    return *_overlay.get();
}

InfoDisplay& UIManager::info_display() {
    _ensure_scene();
    return *_info.get();
}

ToastNotification& UIManager::toast() {
    _ensure_scene();
    return *_toast.get();
}

void UIManager::show_toast(const std::string& ach_id) {
    toast().push(ach_id);
}

// Builds the popup on first request and returns the same one afterwards, so data set for one
// opening is still there at the next. A slot whose popup has been destroyed is filled again.
CustomPopupMenu& UIManager::popup(PopupKind kind) {
    _ensure_scene();
    engine::Handle<CustomPopupMenu>& slot = _popups[kind];
    if (!slot) slot = &_build_popup(kind);
    return *slot.get();
}

// Null for kinds with a class of their own, though the popup is built by asking.
StandInPopup* UIManager::stand_in(PopupKind kind) {
    return dynamic_cast<StandInPopup*>(&popup(kind));
}

void UIManager::process(double) {
    engine::Input* input = InputManager::get().input();
    if (input && input->is_action_just_pressed("settings")) handle_back();
    if (!popup_queue.empty() && !_is_busy()) {
        // The opener leaves the queue before it runs, because it may call queue_popup itself and
        // change the vector. At most one is released per frame, and the busy check is made afresh
        // before the next.
        std::function<void()> opener = std::move(popup_queue.front());
        popup_queue.erase(popup_queue.begin());
        opener();
    }
}

bool UIManager::_is_busy() const {
    return is_popup_open() || !TutorialManager::get().is_free();
}

void UIManager::queue_popup(std::function<void()> opener) {
    // The queue must be empty as well, or a new request could overtake one that is still waiting
    // for process to release it.
    if (!_is_busy() && popup_queue.empty()) {
        opener();
        return;
    }
    popup_queue.push_back(std::move(opener));
}

// Back presses the top popup's close button if it can be closed; with no popup, or one that
// refuses, it toggles the settings. It is ignored during a scene transition.
void UIManager::handle_back() {
    if (!TutorialManager::get().is_free() || Global::get().scenes.transitioning) return;
    if (CustomPopupMenu* top = top_popup(); top && top->can_close()) {
        top->_on_close_button_pressed();
        return;
    }
    toggle_settings();
}

void UIManager::toggle_settings() {
    if (is_settings_open())
        popup(PopupKind::SETTINGS).close_menu();
    else
        open_settings();
}

void UIManager::apply_locale_font() {
    const std::string& locale = engine::TranslationServer::get().get_locale();
    // Searching backwards from position 0 can match only at the very start, so "zh_TW" counts as
    // Chinese and a locale with "zh" further on does not.
    auto starts = [&](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
    using_nonjua_font = starts("zh") || starts("ja");
    // The Latin face covers Cyrillic as well, so only Chinese and Japanese take another.
    engine::Theme::get_default()->set_default_font(
        using_nonjua_font ? engine::FontLibrary::cjk_font_path() : std::string());
}

// --- stack and pause -------------------------------------------------------------------------

void UIManager::register_popup(CustomPopupMenu& popup) {
    if (active_popups.empty()) popup_state_changed.emit(true);
    // Dead handles go, and so does an earlier entry for this popup, so registering again moves it
    // to the top instead of listing it twice: A, B becomes B, A when A registers.
    std::erase_if(active_popups, [&](const auto& h) { return !h || h.get() == &popup; });
    active_popups.emplace_back(&popup);
    Global::get().hover.clear_hovered_item();
    supress(REGISTER_SUPPRESS_TIME);
}

// With notify false the popup leaves the list without popup_state_changed being emitted, even if
// it was the last.
void UIManager::deregister_popup(CustomPopupMenu& popup, bool notify) {
    std::erase_if(active_popups, [&](const auto& h) { return !h || h.get() == &popup; });
    if (notify && active_popups.empty()) popup_state_changed.emit(false);
}

// Leaving out a popup lets the others be measured without it: with layers 5 and 7 open, excluding
// the one at 7 gives 5. The result is never below 1.
int UIManager::get_top_popup_layer(const CustomPopupMenu* exclude) const {
    int top = 1;
    for (const auto& h : active_popups)
        if (h && h.get() != exclude) top = std::max(top, h->layer_number());
    return top;
}

CustomPopupMenu* UIManager::top_popup() const {
    for (auto it = active_popups.rbegin(); it != active_popups.rend(); ++it)
        if (it->get()) return it->get();
    return nullptr;
}

// The register and deregister methods do not call this directly; the tree's pause state follows
// the popups only when it runs.
void UIManager::update_pause() {
    if (engine::SceneTree* tree = engine::SceneTree::current()) tree->set_paused(is_popup_open());
}

// The deadline is replaced, not extended, so a later call with a shorter time can end the
// suppression sooner. is_suppressed compares against the same clock.
void UIManager::supress(double time) {
    engine::SceneTree* tree = engine::SceneTree::current();
    double now = tree ? tree->unpaused_time() : 0.0;
    _suppressed_until = now + time;
}

bool UIManager::is_suppressed() const {
    engine::SceneTree* tree = engine::SceneTree::current();
    return tree && tree->unpaused_time() < _suppressed_until;
}

void UIManager::close_all() {
    // The loop walks a copy because closing a popup may deregister it and change active_popups
    // underneath. The handles in the copy still turn empty if a popup is destroyed on the way.
    for (const auto& h : std::vector(active_popups))
        if (auto* p = h.get()) p->close_menu();
}

void UIManager::instant_close_all() {
    for (const auto& h : std::vector(active_popups))
        if (auto* p = h.get()) p->instant_close_menu();
    // Waiting openers are dropped too, unlike in close_all, so none of them appears afterwards.
    // Clearing last also catches any queued while the popups closed.
    popup_queue.clear();
}

// Looks the kind up with find instead of popup(), so asking never builds a popup.
bool UIManager::is_open(PopupKind kind) const {
    auto it = _popups.find(kind);
    return it != _popups.end() && it->second && it->second->is_open;
}

bool UIManager::close(PopupKind kind) {
    // The is_open test comes first, so closing a popup that was never built does not create it.
    return is_open(kind) && popup(kind).close_menu();
}

bool UIManager::press(PopupKind kind, const std::string& button) {
    return popup(kind).press(button);
}

// --- openers ---------------------------------------------------------------------------------

void UIManager::_open(PopupKind kind, double delay) {
    popup(kind).open_menu(delay);
}

engine::Task<> UIManager::_open_later(PopupKind kind, double delay) {
    co_await engine::wait(delay);
    _open(kind);
}

void UIManager::open_settings(int tab) {
    // Stored before the popup opens, so the wanted tab is known by the time open_menu runs.
    settings_tab_to_open = tab;
    _open(PopupKind::SETTINGS);
}

void UIManager::open_decks() {
    _open(PopupKind::DECKS);
}

void UIManager::open_continue() {
    _open(PopupKind::CONTINUE);
}

void UIManager::open_daily() {
    _open(PopupKind::DAILY);
}

void UIManager::open_daily_result() {
    _open(PopupKind::DAILY_RESULT);
}

void UIManager::open_round_over(const RoundOverInfo& info, double delay) {
    // The cast relies on _build_popup making a RoundOverMenu for this kind; the two must change
    // together. The data goes in before open_menu, since the reused popup would otherwise open
    // with the previous round's.
    static_cast<RoundOverMenu&>(popup(PopupKind::ROUND_OVER)).info = info;
    _open(PopupKind::ROUND_OVER, delay);
}

// The run is taken by value and moved into the card, so the card does not depend on the caller's
// object.
void UIManager::open_game_over(bool win, RunState run) {
    auto& card = static_cast<GameOverCardMenu&>(popup(PopupKind::GAME_OVER));
    card.win = win;
    card.run = std::move(run);
    _open(PopupKind::GAME_OVER);
}

void UIManager::open_analytics() {
    _open(PopupKind::ANALYTICS);
}

void UIManager::open_leaderboards() {
    _open(PopupKind::LEADERBOARDS);
}

void UIManager::open_run_info() {
    _open(PopupKind::RUN_INFO);
}

void UIManager::open_patchnotes() {
    _open(PopupKind::PATCHNOTES);
}

void UIManager::open_info() {
    _open(PopupKind::INFO);
}

void UIManager::open_accessibiliity() {
    _open(PopupKind::ACCESSIBILITY);
}

void UIManager::open_debug() {
    _open(PopupKind::DEBUG);
}

void UIManager::open_cube_added(BallResourcePtr cube_data) {
    static_cast<CubeAddedPopup&>(popup(PopupKind::CUBE_ADDED)).cube_data = std::move(cube_data);
    _open(PopupKind::CUBE_ADDED);
}

void UIManager::open_language() {
    _open(PopupKind::LANGUAGE);
}

// There is one confirm popup for all callers: a further call overwrites the texts and the button
// choice of the one before. The returned reference is to that shared popup.
ConfirmPopup& UIManager::open_confirm(const std::string& title, const std::string& description,
                                      bool only_confirm) {
    auto& confirm = static_cast<ConfirmPopup&>(popup(PopupKind::CONFIRM));
    confirm.text_title = title;
    confirm.text_description = description;
    confirm.is_only_confirm = only_confirm;
    confirm.open_menu();
    return confirm;
}

void UIManager::open_outdated() {
    _open(PopupKind::OUTDATED);
}

// Returns at once; the popup opens after LANGUAGE_WARNING_DELAY, in the coroutine.
void UIManager::open_language_warning() {
    (void)_open_later(PopupKind::LANGUAGE_WARNING, LANGUAGE_WARNING_DELAY);
}

// Closes the open popups first, which the other openers do not do.
void UIManager::open_cubes() {
    close_all();
    _open(PopupKind::CUBES);
}

void UIManager::open_cloud_save() {
    _open(PopupKind::CLOUD_SAVE);
}

void UIManager::open_creative(bool) {
    _open(PopupKind::CREATIVE);
}

void UIManager::open_halloween() {
    _open(PopupKind::HALLOWEEN);
}

void UIManager::open_christmas() {
    _open(PopupKind::CHRISTMAS);
}

void UIManager::open_modifiers() {
    _open(PopupKind::MODIFIERS);
}

void UIManager::open_achievement() {
    _open(PopupKind::ACHIEVEMENT);
}

void UIManager::open_cocktail_bar() {
    _open(PopupKind::COCKTAIL_BAR);
}

void UIManager::open_tapas_bar() {
    _open(PopupKind::TAPAS_BAR);
}

// Shows the popup of this kind over the present scene; SceneChanger::go_to_gallery is the separate
// route that replaces the scene.
void UIManager::open_gallery() {
    _open(PopupKind::GALLERY);
}

// Likewise a popup, separate from the scene reached through SceneChanger::go_to_customization.
void UIManager::open_customization() {
    _open(PopupKind::CUSTOMIZATION);
}

}  // namespace game
