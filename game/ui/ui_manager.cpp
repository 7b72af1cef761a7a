/*
 * Builds popups on first use, tracks the open ones as a stack, and derives the game's pause from
 * that stack and the shown tutorial hint. An opener that has something to pass leaves it in a
 * field or on the popup before the popup opens. Each tick takes the back action first, then at
 * most one queued opener, then a waiting unlock card. The nodes hang under one scene, which
 * `ensure_scene` rebuilds when the current tree has changed, so the accessors call it before they
 * touch a handle.
 */
#include "game/ui/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/theme.h"
#include "game/services/achievement_manager.h"
#include "game/services/effect_player.h"
#include "game/services/global.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/service_ticker.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/locale_font.h"
#include "game/ui/overlay.h"
#include "game/ui/stand_in_popup.h"
#include "game/ui/toast_notification.h"
#include "game/ui/tutorial_manager.h"

namespace game {

UIManager::UIManager() {
    SceneChanger::transition_started.connect(
        this, [this] { suppress(SceneChanger::TRANSITION_HOVER_SUPPRESS_TIME); });
    SceneChanger::switching_scene.connect(this, [this] { instant_close_all(); });
    AchievementManager::get().toast_requested.connect(
        this, [this](const std::string& ach_id) { show_toast(ach_id); });
    // A popup or hint may have come up during the freeze and still need the pause, so the end of
    // the freeze lifts it only when neither is there.
    EffectPlayer::get().freeze_ended.connect(this, [] {
        engine::SceneTree* tree = engine::SceneTree::current();
        if (tree && !UIManager::get().is_popup_open() && !TutorialManager::get().popup_shown)
            tree->set_paused(false);
    });
}

UIManager::~UIManager() {
    if (auto* scene = scene_.get()) scene->queue_free();
}

void UIManager::start() {
    ensure_scene();
    // The signal reports later changes of locale, so the font for the present one is applied
    // separately below.
    engine::TranslationServer::get().locale_changed.connect(
        this, [this](const std::string&) { apply_locale_font(); });
    apply_locale_font();
}

void UIManager::ensure_scene() {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (scene_ && scene_->tree() == tree) return;
    if (!tree) return;
    // These handles belong to the earlier scene. Dropping them keeps its popups from being reused
    // or counted as open in the new one.
    active_popups.clear();
    popups_.clear();
    ServiceTicker* scene =
        ServiceTicker::start("UIManager", *this, [this](double delta) { process(delta); });
    scene_ = scene;
    build_scene(*scene);
}

void UIManager::build_scene(engine::Node& scene) {
    toast_ = &scene.add_child<ToastNotification>();
    info_ = &build_hover_card(scene);
    auto& cover = scene.add_child<engine::CanvasLayer>("OverlayLayer");
    cover.set_layer(Overlay::LAYER);
    overlay_ = &cover.add_child<Overlay>();
    SceneChanger& scenes = Global::get().scenes;
    // This runs again for each rebuilt scene, while the scene changer stays the same object.
    // Without the disconnect, one change of cover would call the overlay twice.
    scenes.cover_changed.disconnect_all(this);
    scenes.cover_changed.connect(this, [this](bool covered) {
        if (covered)
            overlay().cover();
        else
            overlay().uncover();
    });
}

CustomPopupMenu& UIManager::build_popup(PopupKind kind) {
    engine::Node& scene = *scene_.get();
    auto entry = std::ranges::find(kinds_, kind, &PopupKindEntry::kind);
    if (entry == kinds_.end())
        engine::Log::error("Popup kind [%d] is missing from the kinds table!",
                           static_cast<int>(kind));
    CustomPopupMenu& popup = entry != kinds_.end()
                                 ? entry->build(scene)
                                 : scene.add_child<StandInPopup>("", StandInLook{});
    if (auto* stand_in = dynamic_cast<StandInPopup*>(&popup))
        stand_in->answered.connect(
            this, [this, kind](const std::string& button) { button_pressed.emit(kind, button); });
    // The popups keep their kinds' order ahead of the toast, the hover card and the cover,
    // whichever was opened first: that order settles who draws and hears input first.
    size_t index = 0;
    // Counts the live popups whose kinds come earlier in the table. With kinds A, B, C and only A
    // and C built, B gets index 1 and lands between them. A kind missing from the table runs the
    // loop to its end and goes after all the listed ones.
    for (auto before = kinds_.begin(); before != entry; ++before)
        if (auto it = popups_.find(before->kind); it != popups_.end() && it->second) ++index;
    scene.move_child(popup, index);
    return popup;
}

// Replacing an entry in place keeps its rank in the child order. A popup already built from the
// old entry stays in use while its handle lives.
void UIManager::add_kind(PopupKindEntry entry) {
    if (auto it = std::ranges::find(kinds_, entry.kind, &PopupKindEntry::kind); it != kinds_.end())
        *it = std::move(entry);
    else
        kinds_.push_back(std::move(entry));
}

Overlay& UIManager::overlay() {
    ensure_scene();
    return *overlay_.get();
}

ToastNotification& UIManager::toast() {
    ensure_scene();
    return *toast_.get();
}

void UIManager::show_toast(const std::string& ach_id) {
    // With no tree there is no screen to show it on (a profile tool, a test without a scene).
    ensure_scene();
    if (ToastNotification* shown = toast_.get()) shown->push(ach_id);
}

// Needs a current tree, since a new popup is built under the scene. A popup that has been freed
// leaves its slot empty, and the next call builds it afresh.
CustomPopupMenu& UIManager::popup(PopupKind kind) {
    ensure_scene();
    engine::Handle<CustomPopupMenu>& slot = popups_[kind];
    if (!slot) slot = &build_popup(kind);
    return *slot.get();
}

// Gives null when the kind has a popup of its own, but builds that popup all the same if it did
// not exist yet.
StandInPopup* UIManager::stand_in(PopupKind kind) {
    return dynamic_cast<StandInPopup*>(&popup(kind));
}

void UIManager::process(double) {
    engine::Input* input = InputManager::get().input();
    if (input && input->is_action_just_pressed(actions::SETTINGS)) handle_back();
    if (!popup_queue.empty() && !is_busy()) {
        // The opener leaves the queue before it runs, because it may queue further openers and so
        // change the vector. If it opens a popup, the rest wait until that one is gone.
        std::function<void()> opener = std::move(popup_queue.front());
        popup_queue.erase(popup_queue.begin());
        opener();
    }
    show_pending_unlock();
}

void UIManager::show_pending_unlock() {
    // Unlock cards wait until the player is out of the game, with nothing else showing.
    const SceneChanger& scenes = Global::get().scenes;
    if (is_busy() || scenes.transitioning || !scenes.current_scene ||
        *scenes.current_scene == Scene::GAME)
        return;
    // The card that closed last frame takes no opening yet; the next record waits for it.
    AchievementManager& achievements = AchievementManager::get();
    // The emptiness test comes first so that the card isn't built with nothing to show. Both tests
    // precede the taking, so a frame that returns here leaves the record pending.
    if (achievements.pending_unlock_popups().empty() ||
        popup(PopupKind::ACHIEVEMENT).just_opened_or_closed)
        return;
    if (AchievementManager::Unlockable record = achievements.take_pending_unlock()) {
        unlock_to_show = std::move(record);
        open(PopupKind::ACHIEVEMENT);
    }
}

// A hint still waiting out its delay counts as busy here, although `update_pause` leaves the game
// running for it.
bool UIManager::is_busy() const {
    return is_popup_open() || !TutorialManager::get().is_free();
}

void UIManager::queue_popup(std::function<void()> opener) {
    // The queue must be empty too, or a new request would overtake those already waiting.
    if (!is_busy() && popup_queue.empty()) {
        opener();
        return;
    }
    popup_queue.push_back(std::move(opener));
}

// Offers the press in turn to the top popup, the back taker, the listeners of `scene_back` and the
// settings. An active hint or a scene change swallows it. A top popup that can't close skips the
// two scene steps, and the press goes to the settings.
void UIManager::handle_back() {
    if (!TutorialManager::get().is_free() || Global::get().scenes.transitioning) return;
    if (CustomPopupMenu* top = top_popup(); top && top->can_close()) {
        top->_on_close_button_pressed();
        return;
    }
    if (!is_popup_open() && back_taker_owner_ && back_taker_ && back_taker_()) return;
    if (!is_popup_open() && scene_back.connection_count() > 0) {
        scene_back.emit();
        return;
    }
    toggle_settings();
}

// There is one taker at a time, and a new one replaces the last. It returns false to let the press
// go on to `scene_back`.
void UIManager::set_back_taker(engine::Node& owner, std::function<bool()> take) {
    back_taker_owner_ = &owner;
    back_taker_ = std::move(take);
}

void UIManager::toggle_settings() {
    if (is_settings_open())
        popup(PopupKind::SETTINGS).close_menu();
    else
        open_settings();
}

void UIManager::apply_locale_font() {
    LocaleFont face = LocaleFont::for_locale(engine::TranslationServer::get().get_locale());
    using_nonjua_font = face.script == LocaleFont::Script::CJK;
    engine::Theme::get_default()->set_default_font(face.path, face.face_index, face.bold_path);
}

// --- stack and pause -------------------------------------------------------------------------

void UIManager::register_popup(CustomPopupMenu& popup) {
    // Emitted on the step from empty to open, before the popup is on the stack, so a listener
    // doesn't find it in `active_popups` yet.
    if (active_popups.empty()) popup_state_changed.emit(true);
    // Removing the popup first makes a second registration a move to the top: with A, B on the
    // stack, registering A gives B, A.
    std::erase_if(active_popups, [&](const auto& h) { return !h || h.get() == &popup; });
    active_popups.emplace_back(&popup);
    Global::get().hover.clear_hovered_item();
    suppress(REGISTER_SUPPRESS_TIME);
}

void UIManager::deregister_popup(CustomPopupMenu& popup, bool notify) {
    std::erase_if(active_popups, [&](const auto& h) { return !h || h.get() == &popup; });
    if (notify && active_popups.empty()) popup_state_changed.emit(false);
}

// Gives the highest layer number, which need not be that of the popup opened last. With layers 5
// and 8 open and the one on 8 excluded, the result is 5; with none left it is 1.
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

// Works the pause out from both of its holders, so that closing a popup doesn't set the game
// running under a hint, or the reverse.
void UIManager::update_pause() {
    if (engine::SceneTree* tree = engine::SceneTree::current())
        tree->set_paused(is_popup_open() || TutorialManager::get().popup_shown);
}

void UIManager::suppress(double time) {
    engine::SceneTree* tree = engine::SceneTree::current();
    double now = tree ? tree->unpaused_time() : 0.0;
    // The new deadline replaces the old one, even a later one: 0.5 asked at 10.0 ends at 10.5, but
    // a further 0.1 asked at 10.2 moves the end to 10.3.
    suppressed_until_ = now + time;
}

bool UIManager::is_suppressed() const {
    engine::SceneTree* tree = engine::SceneTree::current();
    return tree && tree->unpaused_time() < suppressed_until_;
}

void UIManager::close_all() {
    // Walks a copy, since a closing popup may deregister and erase from `active_popups` during the
    // loop. The handle is checked at each step because an earlier close may have freed a later
    // popup.
    for (const auto& h : std::vector(active_popups))
        if (auto* p = h.get()) p->close_menu();
}

void UIManager::instant_close_all() {
    for (const auto& h : std::vector(active_popups))
        if (auto* p = h.get()) p->instant_close_menu();
    // Cleared after the closing, so openers queued by a closing popup are dropped as well and none
    // runs in the next scene.
    popup_queue.clear();
}

bool UIManager::is_open(PopupKind kind) const {
    // Looks the kind up without `popup()`, which would build it just to answer.
    auto it = popups_.find(kind);
    return it != popups_.end() && it->second && it->second->is_open;
}

bool UIManager::close(PopupKind kind) {
    // A popup that isn't open gives false without being built; otherwise the answer is that of
    // `close_menu`.
    return is_open(kind) && popup(kind).close_menu();
}

bool UIManager::press(PopupKind kind, const std::string& button) {
    return popup(kind).press(button);
}

// --- openers ---------------------------------------------------------------------------------

void UIManager::open(PopupKind kind, double delay) {
    popup(kind).open_menu(delay);
}

engine::Task<> UIManager::open_later(PopupKind kind, double delay) {
    // The wait comes before the popup is even built, whereas `open` with a delay builds it at once
    // and hands the delay to `open_menu`.
    co_await engine::wait(delay);
    open(kind);
}

void UIManager::open_settings(int tab) {
    settings_tab_to_open = tab;
    open(PopupKind::SETTINGS);
}

void UIManager::open_decks() {
    open(PopupKind::DECKS);
}

void UIManager::open_continue() {
    open(PopupKind::CONTINUE);
}

void UIManager::open_daily() {
    open(PopupKind::DAILY);
}

void UIManager::open_daily_result(RunState run, int64_t score) {
    daily_run_to_show = std::move(run);
    daily_score_to_show = score;
    open(PopupKind::DAILY_RESULT);
}

void UIManager::open_round_over(const RoundOverInfo& info, double delay) {
    // Stored at once even when a delay holds the opening back, so a second call in between
    // overwrites it.
    round_over_to_show = info;
    open(PopupKind::ROUND_OVER, delay);
}

void UIManager::open_game_over(bool win, RunState run) {
    game_won_to_show = win;
    game_over_run_to_show = std::move(run);
    open(PopupKind::GAME_OVER);
}

void UIManager::open_analytics() {
    open(PopupKind::ANALYTICS);
}

void UIManager::open_leaderboards(const std::string& date_key) {
    leaderboard_date_to_show = date_key;
    open(PopupKind::LEADERBOARDS);
}

void UIManager::open_run_info(const RunState& run_state) {
    run_state_to_show = run_state;
    open(PopupKind::RUN_INFO);
}

void UIManager::open_patchnotes() {
    open(PopupKind::PATCHNOTES);
}

void UIManager::open_info() {
    open(PopupKind::INFO);
}

void UIManager::open_accessibility() {
    open(PopupKind::ACCESSIBILITY);
}

void UIManager::open_debug() {
    open(PopupKind::DEBUG);
}

void UIManager::open_cube_added(BallResourcePtr cube_data) {
    cube_to_show = std::move(cube_data);
    open(PopupKind::CUBE_ADDED);
}

void UIManager::open_language() {
    open(PopupKind::LANGUAGE);
}

ConfirmPopup& UIManager::open_confirm(const std::string& title, const std::string& description,
                                      bool only_confirm) {
    // The cast is unchecked: the table must hold an entry for CONFIRM that builds a
    // `ConfirmPopup`. The popup is reused from call to call, so all three fields are set each time
    // lest the last question's values linger.
    auto& confirm = static_cast<ConfirmPopup&>(popup(PopupKind::CONFIRM));
    confirm.text_title = title;
    confirm.text_description = description;
    confirm.is_only_confirm = only_confirm;
    confirm.open_menu();
    return confirm;
}

void UIManager::open_outdated() {
    open(PopupKind::OUTDATED);
}

void UIManager::open_language_warning() {
    (void)open_later(PopupKind::LANGUAGE_WARNING, LANGUAGE_WARNING_DELAY);
}

void UIManager::open_cubes(std::vector<BallItemPtr> cubes) {
    cubes_to_show = std::move(cubes);
    // Closes whatever is open, an earlier cubes popup included, before the new list is shown.
    close_all();
    open(PopupKind::CUBES);
}

void UIManager::open_cloud_save() {
    open(PopupKind::CLOUD_SAVE);
}

void UIManager::open_report_bug() {
    open(PopupKind::REPORT_BUG);
}

void UIManager::open_creative(bool passives) {
    creative_passives = passives;
    open(PopupKind::CREATIVE);
}

void UIManager::open_halloween() {
    open(PopupKind::HALLOWEEN);
}

void UIManager::open_christmas() {
    open(PopupKind::CHRISTMAS);
}

void UIManager::open_modifiers() {
    open(PopupKind::MODIFIERS);
}

void UIManager::open_achievement() {
    open(PopupKind::ACHIEVEMENT);
}

void UIManager::open_customization() {
    // Customization is a scene of its own rather than a popup, so no kind is opened for it.
    Global::get().scenes.go_to_customization();
}

}  // namespace game
