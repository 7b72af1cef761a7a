/*
 * Decides which hint comes up, presents it, and closes it on a click. A request goes through
 * `show_popup`, which blocks input and leads to `present`, directly or by way of a coroutine that
 * waits out a delay or a gliding view. `present` either moves a speaking character into a
 * spotlight or opens a text box beside a highlight, then pauses the tree. `process` waits for a
 * click past the hint's duration, closes it and looks for the next. `cancel` ends any of these
 * stages, and its epoch counter tells a waiting coroutine to give up.
 */
#include "game/ui/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/touch_event.h"
#include "engine/io/content_folder.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/sub_viewport.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/polygon_clip.h"
#include "game/services/effect_player.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/save_manager.h"
#include "game/services/scene_changer.h"
#include "game/services/service_ticker.h"
#include "game/services/text_formatter.h"
#include "game/table/camera.h"
#include "game/ui/tutorial_box.h"
#include "game/ui/tutorial_circle.h"
#include "game/ui/tutorial_popup.h"
#include "game/ui/tutorial_speaker.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <filesystem>

namespace game {

using engine::Vec2;

namespace {

/// The room kept between a speech box and the screen's edge or the highlight.
constexpr float BOX_MARGIN = 16.0f;

std::vector<std::string> variants(const std::string& text) {
    // Splits at each bar: "Hi|Hello" gives two texts, and a text without a bar gives itself. The
    // result has at least one entry, so taking its front is valid.
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
        out.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    out.push_back(text.substr(from));
    return out;
}

}  // namespace

// While a hint is active every press of the pointer or the pad stops here: the nodes see input
// before the interface and the polled state, and this layer stands last, so nothing below takes
// a press. The presses it stops are the clicks that may close the hint.
class TutorialManager::Blocker : public engine::Node {
public:
    // Must hear input while the tree is paused, or a hint could not be closed.
    Blocker() : engine::Node("MouseBlocker") { set_process_mode(engine::ProcessMode::ALWAYS); }

    bool active = false;
    bool clicked = false;

private:
    void input(engine::InputEvent& event) override {
        if (!active) return;
        if (auto* mouse = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
            // A left press counts as a click, but the other buttons and the releases are swallowed
            // as well, so no half of a press reaches the game.
            if (mouse->pressed && mouse->button == engine::MouseButton::LEFT) clicked = true;
            event.set_handled();
        } else if (auto* touch = dynamic_cast<engine::TouchEvent*>(&event)) {
            // A touch that was made from the mouse is stopped but not counted, as the mouse branch
            // decides which of its buttons click.
            if (touch->pressed && !touch->from_mouse) clicked = true;
            event.set_handled();
        } else if (auto* pad = dynamic_cast<engine::ControllerButtonEvent*>(&event)) {
            if (pad->pressed && pad->button == SDL_CONTROLLER_BUTTON_A) clicked = true;
            event.set_handled();
        }
    }
};

TutorialManager::TutorialManager() {
    // A hint points into the current scene, so it is dropped both when a transition starts and
    // when the scenes switch.
    SceneChanger::transition_started.connect(this, [this] { cancel(); });
    SceneChanger::switching_scene.connect(this, [this] { cancel(); });
    load_portraits();
}

TutorialManager::~TutorialManager() {
    // The layers live in the tree, not in this object, so they are released here, if they still
    // exist.
    if (auto* scene = scene_.get()) scene->queue_free();
}

void TutorialManager::load_portraits() {
    const std::filesystem::path& content = engine::ContentFolder::path();
    if (content.empty()) return;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception. A picture "cat.png" is stored under "cat", the name that a hint's speaker is
    // looked up by.
    for (const auto& entry :
         std::filesystem::directory_iterator(content / PORTRAITS_FOLDER, error)) {
        if (entry.path().extension() != ".png") continue;
        portraits[entry.path().stem().string()] =
            std::string(PORTRAITS_FOLDER) + "/" + entry.path().filename().string();
    }
}

std::map<std::string, bool>& TutorialManager::persistent_state() const {
    return SaveManager::get().save.tutorial_progress;
}

// --- registry ------------------------------------------------------------------------------------

void TutorialManager::register_popup(TutorialPopup& popup) {
    // A newcomer replaces an entry with the same id, and entries whose popup is gone are swept out
    // on the way. Appending keeps the order of registration, which decides the hint that
    // `check_popups` tries first.
    std::erase_if(popups_,
                  [&](const auto& entry) { return entry.first == popup.hint.id || !entry.second; });
    popups_.emplace_back(popup.hint.id, &popup);
}

void TutorialManager::deregister_popup(TutorialPopup& popup) {
    std::erase_if(popups_, [&](const auto& entry) { return entry.second.get() == &popup; });
    // The hint on screen cannot outlive its popup, so it is cancelled with it.
    if (active_popup.get() == &popup) cancel();
}

void TutorialManager::register_speaker(const std::string& id, engine::Node2D& npc) {
    if (!dynamic_cast<TutorialSpeaker*>(&npc))
        engine::Log::error("Tutorial speaker [%s] cannot speak hints!", id);
    // The entry is kept even after the error; `speaking_character` turns such a node away later
    // and the hint falls back to the box.
    speakers[id] = &npc;
}

void TutorialManager::deregister_speaker(const std::string& id, const engine::Node2D& npc) {
    auto it = speakers.find(id);
    // The id may by now belong to another character, which must not be removed by the old one
    // leaving.
    if (it == speakers.end() || it->second.get() != &npc) return;
    // The character is taken out of the spotlight and back to its parent before its entry goes.
    if (&npc == spotlight_.npc.get()) leave_spotlight();
    speakers.erase(it);
}

TutorialPopup* TutorialManager::find(const std::string& id) const {
    for (const auto& [key, popup] : popups_)
        if (key == id && popup) return popup.get();
    return nullptr;
}

std::vector<TutorialPopup*> TutorialManager::registered() const {
    std::vector<TutorialPopup*> out;
    for (const auto& entry : popups_)
        if (TutorialPopup* popup = entry.second.get()) out.push_back(popup);
    return out;
}

// --- asking --------------------------------------------------------------------------------------

bool TutorialManager::can_show_popup() const {
    return enabled && is_free() && !UIManager::get().is_popup_open() &&
           !Global::get().scenes.transitioning;
}

bool TutorialManager::check_specific(const std::string& id, Vec2 pos, engine::Node2D* object,
                                     bool skip_checks) {
    // `skip_checks` passes over the open popups and transitions, but not over `enabled`.
    if (!enabled || (!skip_checks && !can_show_popup())) return false;
    TutorialPopup* popup = find(id);
    if (!popup) return false;
    // A manual hint may be shown again and again; any other is refused once it was closed or its
    // group was completed.
    if (!popup->hint.manual && (state.count(id) || persistent_state().count(popup->hint.group)))
        return false;
    if (object) pos = object->get_global_position();
    // A zero position means none was given, and the popup's highlight stays where it is.
    if (pos != Vec2{}) popup->set_highlight_position(pos);
    show_popup(*popup);
    return true;
}

void TutorialManager::check_popups() {
    if (!can_show_popup()) {
        // Behind an open popup the check is queued to run again. In the other cases, such as a
        // transition or a hint already showing, the request is dropped.
        if (enabled && is_free() && UIManager::get().is_popup_open())
            UIManager::get().queue_popup([this] { check_popups(); });
        return;
    }
    for (TutorialPopup* popup : registered()) {
        const TutorialHint& hint = popup->hint;
        // `state` goes by hint id and the saved progress by group, so one completed group silences
        // all its hints here.
        if (hint.manual || state.count(hint.id) || persistent_state().count(hint.group)) continue;
        // A condition names a hint that must have been closed first; an empty one is met from the
        // start.
        if (!hint.condition.empty() && !state.count(hint.condition)) continue;
        show_popup(*popup);
        return;
    }
}

void TutorialManager::run_manual_chain(const std::string& id) {
    TutorialPopup* next = nullptr;
    // Follows manual hints by their condition: closing "a" brings up the first registered manual
    // hint whose condition is "a". A hint that names itself would therefore follow itself.
    for (TutorialPopup* popup : registered())
        if (popup->hint.manual && popup->hint.condition == id) {
            next = popup;
            break;
        }
    if (!next) return;
    if (can_show_popup()) {
        show_popup(*next);
        return;
    }
    if (enabled && is_free() && UIManager::get().is_popup_open())
        UIManager::get().queue_popup([this, id] { run_manual_chain(id); });
}

// --- showing -------------------------------------------------------------------------------------

void TutorialManager::show_popup(TutorialPopup& popup) {
    ensure_scene();
    // Taken now and compared after the wait; `cancel` raises the counter, which makes this showing
    // out of date.
    const int epoch = show_epoch_;
    active_popup = &popup;
    popup_shown = false;
    if (Blocker* blocker = blocker_.get()) {
        // Input is blocked from here, before any delay, and a click left from earlier is forgotten
        // so that it cannot close this hint.
        blocker->active = true;
        blocker->clicked = false;
    }
    engine::Node2D* speaker = speaking_character(popup);
    const TutorialHint& hint = popup.hint;
    // While the view glides the highlight waits with the rest: what it opens on is not in sight.
    const bool gliding = view_gliding();
    const bool highlight_later = hint.wait_for_highlight || gliding;
    // A highlight that need not wait opens now, ahead of the box, and stays through the delay.
    if (!speaker && !highlight_later)
        circle_->show_circle(&popup.get_highlight_point(), hint.do_highlight, hint.is_box,
                             hint.box_bounds);
    if (hint.delay_before > 0.0 || gliding) {
        run(show_after_delay(&popup, epoch, highlight_later));
        return;
    }
    present(popup, speaker, highlight_later);
}

bool TutorialManager::view_gliding() {
    // Without a camera nothing counts as gliding, so a hint is not held up.
    const Camera* camera = Global::get().camera().get();
    return camera && !camera->has_arrived();
}

engine::Task<> TutorialManager::show_after_delay(engine::Handle<TutorialPopup> popup, int epoch,
                                                 bool highlight_later) {
    if (popup->hint.delay_before > 0.0) co_await engine::wait_unpaused(popup->hint.delay_before);
    // A hint speaks of what the view shows: while the view still glides between the table and
    // the shop, its character is not yet in sight and its box would stand over the other place.
    while (epoch == show_epoch_ && view_gliding()) co_await engine::next_frame();
    // `cancel` has already tidied up by this point, and a newer hint may own the shared fields, so
    // nothing is touched.
    if (epoch != show_epoch_) co_return;
    // The popup may have been freed during the wait, which is why it came in as a handle and not a
    // reference.
    TutorialPopup* shown = popup.get();
    if (!shown) {
        cancel();
        co_return;
    }
    if (UIManager::get().is_popup_open()) {
        // A popup came first: the hint waits its turn behind it, delay and all.
        active_popup = {};
        hide_presentation();
        if (Blocker* blocker = blocker_.get()) blocker->active = false;
        // The handle is checked again when the queue gets here, so a popup freed in the meantime
        // is passed over.
        UIManager::get().queue_popup([this, popup] {
            if (TutorialPopup* again = popup.get()) show_popup(*again);
        });
        co_return;
    }
    // The speaker is looked up again, as the character may have come into view or left it during
    // the wait.
    present(*shown, speaking_character(*shown), highlight_later);
}

engine::Node2D* TutorialManager::speaking_character(const TutorialPopup& popup) const {
    auto it = speakers.find(popup.hint.speaker);
    if (it == speakers.end()) return nullptr;
    engine::Node2D* npc = it->second.get();
    // A character speaks only where the player sees it: in the shop, not at the table, and not
    // from a station the view has slid away from. Elsewhere its hint shows in the box.
    if (!npc || !dynamic_cast<TutorialSpeaker*>(npc) || !npc->is_visible_in_tree()) return nullptr;
    const engine::Gui* gui = engine::Gui::of(npc->tree());
    const engine::Rect2 view{{}, gui ? gui->get_viewport_size() : Vec2{}};
    if (!view.has_point(npc->get_screen_transform().origin)) return nullptr;
    return npc;
}

void TutorialManager::present(TutorialPopup& popup, engine::Node2D* speaker, bool highlight_now) {
    const TutorialHint& hint = popup.hint;
    if (speaker) {
        // The character may have come into view during the delay: its spotlight is the only
        // opening then.
        circle_->hide_circle();
        // Said first, so that the spotlight takes in the speech box at the line's size.
        dynamic_cast<TutorialSpeaker&>(*speaker).say_hint(engine::tr(hint.text));
        enter_spotlight(*speaker);
    } else {
        // Runs when `show_popup` held the highlight back; otherwise the circle is already open and
        // growing.
        if (highlight_now)
            circle_->show_circle(&popup.get_highlight_point(), hint.do_highlight, hint.is_box,
                                 hint.box_bounds);
        std::vector<std::string> texts = variants(engine::tr(hint.text));
        const std::string& text =
            texts.size() > 1
                ? texts[engine::Random::shared().randi_below(static_cast<uint32_t>(texts.size()))]
                : texts.front();
        TutorialBox& box = text_layer_->add_child<TutorialBox>();
        // Set before `box_anchor` is asked, which reads the panel's size through it.
        active_text_box = &box;
        if (!hint.speaker.empty()) {
            auto portrait = portraits.find(hint.speaker);
            // A speaker without a picture gets an empty path, which leaves the portrait out.
            box.set_portrait(portrait != portraits.end() ? portrait->second : "");
        }
        // `measure` and `popup` get the same string, so the second layout inside `popup` finds
        // nothing to do.
        const std::string shown = TextFormatter::format(text);
        // Sized to its text first, so that it stands clear of the highlight at that size.
        box.measure(shown);
        box.popup(box_anchor(popup), shown);
    }
    popup_timer = 0.0;
    // From here `process` counts time and takes clicks; the timer starts at the presentation, so
    // the delay is not part of the duration.
    popup_shown = true;
    if (engine::SceneTree* tree = engine::SceneTree::current()) tree->set_paused(true);
    popup_opened.emit(hint.id);
}

Vec2 TutorialManager::box_anchor(TutorialPopup& popup) const {
    const Vec2 view = circle_->get_size();
    const TutorialBox* box = active_text_box.get();
    // Half the panel plus the margin on each side. A panel of 440 by 132 gives 236 by 82.
    const Vec2 half = (box ? box->panel_size() : Vec2{TutorialBox::WIDTH, 120.0f}) * 0.5f +
                      Vec2{BOX_MARGIN, BOX_MARGIN};
    auto clamp_axis = [](float at, float half_size, float size) {
        // Keeps the box inside the view, or centres it where the view is too small. With a half
        // width of 236, a view of 1280 allows x from 236 to 1044; the check also keeps `clamp`
        // from getting its limits crossed.
        return size <= 2.0f * half_size ? size * 0.5f : std::clamp(at, half_size, size - half_size);
    };
    Vec2 at = popup.hint.on_screen
                  ? Vec2{popup.hint.position.x * view.x, popup.hint.position.y * view.y}
                  : popup.get_screen_transform().origin;
    at = {clamp_axis(at.x, half.x, view.x), clamp_axis(at.y, half.y, view.y)};
    const engine::Rect2 hole = circle_->opening();
    const engine::Rect2 room{at - half, half * 2.0f};
    if (hole.size.x <= 0.0f || !room.intersects(hole)) return at;
    // Over what the hint points at: the box moves to the side of it with the most room.
    const float above = hole.position.y, below = view.y - hole.end().y;
    const float left = hole.position.x, right = view.x - hole.end().x;
    // Above or below comes first, then the sides, if the padded box fits there. With a half height
    // of 82 and a hole from y 300 to 460 in a view of 720, the room is 300 above and 260 below, so
    // the box goes to 300 - 82 = 218. If no side fits, it sits at the roomier of the top and
    // bottom edges and may overlap the hole.
    if (std::max(above, below) >= 2.0f * half.y)
        at.y = above >= below ? hole.position.y - half.y : hole.end().y + half.y;
    else if (std::max(left, right) >= 2.0f * half.x)
        at.x = left >= right ? hole.position.x - half.x : hole.end().x + half.x;
    else
        at.y = above >= below ? half.y : view.y - half.y;
    return at;
}

void TutorialManager::process(double delta) {
    Blocker* blocker = blocker_.get();
    const bool clicked = blocker && blocker->clicked;
    // Cleared each frame, even before the hint is presented, so a click made during the delay is
    // not saved up to close it.
    if (blocker) blocker->clicked = false;
    if (!popup_shown) return;
    popup_timer += delta;
    TutorialPopup* popup = active_popup.get();
    if (!popup) {
        cancel();
        return;
    }
    const double duration = popup->hint.duration;
    if (TutorialBox* box = active_text_box.get()) {
        // Placed anew each frame, because the target and the highlight move with the view.
        box->set_position(box_anchor(*popup));
        box->set_progress(duration > 0.0 ? static_cast<float>(popup_timer / duration) : 1.0f);
    }
    if (!clicked) return;
    if (engine::Input* input = InputManager::get().input())
        EffectPlayer::get().spawn("nudge", input->mouse_position(), 0.0f, text_layer_.get());
    // A click before the duration is up still gets its effect but is then spent; the player has to
    // click again.
    if (popup_timer < duration) return;
    // Both are copied out first, as `close_popup` lets go of the active popup and they choose what
    // follows.
    const bool manual = popup->hint.manual;
    const std::string id = popup->hint.id;
    close_popup();
    if (manual)
        run_manual_chain(id);
    else
        check_popups();
}

// --- ending --------------------------------------------------------------------------------------

void TutorialManager::close_popup() {
    TutorialPopup* popup = active_popup.get();
    // Manual hints leave no mark, which is what lets them be shown again. The others are noted by
    // id, and one that completes its group is also saved to disk.
    if (popup && !popup->hint.manual) {
        state[popup->hint.id] = true;
        if (popup->hint.completes_group) {
            persistent_state()[popup->hint.group] = true;
            SaveManager::get().save_data();
        }
    }
    if (spotlight_.npc)
        leave_spotlight();
    else
        hide_presentation();
    // Cleared before the pause is worked out again, so that no hint counts as open at that moment.
    active_popup = {};
    popup_shown = false;
    if (Blocker* blocker = blocker_.get()) blocker->active = false;
    resume_game();
}

void TutorialManager::cancel() {
    // Raised first, so that a coroutine still waiting for this hint stops when it wakes. Nothing
    // is recorded as seen, so a cancelled hint can come up again.
    ++show_epoch_;
    if (spotlight_.npc)
        leave_spotlight();
    else
        spotlight_ = {};
    hide_presentation();
    if (Blocker* blocker = blocker_.get()) blocker->active = false;
    // Read before the fields are cleared. Without a hint in progress the pause is left alone, as
    // `cancel` also runs on each scene change.
    const bool was_active = active_popup || popup_shown;
    active_popup = {};
    popup_shown = false;
    popup_timer = 0.0;
    if (was_active) resume_game();
}

void TutorialManager::hide_presentation() {
    // Each handle is checked, since this can run before the layers were first built or after their
    // tree is gone.
    if (auto* dim = dim_.get()) dim->hide();
    if (auto* circle = circle_.get()) circle->hide_circle();
    if (TutorialBox* box = active_text_box.get()) {
        box->disappear();
        box->queue_free();
    }
    active_text_box = {};
}

void TutorialManager::resume_game() {
    // Leaves the decision to `UIManager` instead of unpausing the tree here.
    UIManager::get().update_pause();
}

// --- the spotlight -------------------------------------------------------------------------------

void TutorialManager::enter_spotlight(engine::Node2D& npc) {
    engine::PolygonClip& clip = *speaker_clip_.get();
    // Taken before the character is moved, since reparenting changes what its transform is
    // relative to. Its old place and settings are recorded first for the way back.
    const engine::Transform2D on_screen = npc.get_screen_transform();
    spotlight_ = Spotlight{&npc,
                           npc.parent(),
                           npc.index_in_parent(),
                           npc.get_z_index(),
                           npc.process_mode(),
                           npc.get_position(),
                           npc.get_scale(),
                           npc.get_rotation()};
    npc.set_z_index(0);
    npc.reparent(clip.get_content());
    // The clip's content is laid out in screen space, so the on-screen transform becomes the local
    // one and the character does not appear to jump.
    npc.set_position(on_screen.origin);
    npc.set_rotation(on_screen.rotation());
    npc.set_scale(on_screen.scale());
    // The tree is about to be paused, and the speaking character must keep moving.
    npc.set_process_mode(engine::ProcessMode::ALWAYS);
    std::vector<Vec2> outline = dynamic_cast<TutorialSpeaker&>(npc).get_cinematic_clip();
    // The outline comes in the character's own space and the clip wants it on screen.
    for (Vec2& point : outline) point = on_screen.xform(point);
    clip.set_polygon(std::move(outline));
    dim_->show();
}

void TutorialManager::leave_spotlight() {
    Spotlight was = spotlight_;
    // Cleared before anything moves, so a call that comes back here on the way, such as from
    // `deregister_speaker`, finds no spotlight to undo.
    spotlight_ = {};
    if (auto* dim = dim_.get()) dim->hide();
    engine::Node2D* npc = was.npc.get();
    if (!npc) return;
    if (auto* speaker = dynamic_cast<TutorialSpeaker*>(npc)) speaker->hide_hint();
    npc->set_process_mode(was.process_mode);
    if (engine::Node* parent = was.parent.get()) {
        npc->reparent(*parent);
        npc->set_position(was.position);
        npc->set_rotation(was.rotation);
        npc->set_scale(was.scale);
        // Siblings may have left meanwhile, so the old index is capped: index 5 in a parent that
        // now has 4 children, this one included, becomes 3.
        parent->move_child(*npc, std::min(was.index, parent->child_count() - 1));
    }
    npc->set_z_index(was.z_index);
}

// --- the layers ----------------------------------------------------------------------------------

void TutorialManager::ensure_scene() {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) return;
    // The layers are built once per tree and reused by later hints; a new tree, or a scene that
    // was freed, needs a fresh set.
    if (!scene_ || scene_->tree() != tree) {
        ServiceTicker* scene = ServiceTicker::start("TutorialManager", *this,
                                                    [this](double delta) { process(delta); });
        scene_ = scene;
        build_scene(*scene);
    }
    // Last among the tree's scenes, so that its blocker hears the presses before any other.
    tree->root().move_child(*scene_.get(), tree->root().child_count() - 1);
}

void TutorialManager::build_scene(engine::Node& scene) {
    auto& spot = scene.add_child<engine::CanvasLayer>("SpeakerLayer");
    spot.set_layer(LAYER);
    auto& dim = spot.add_child<engine::ColorRect>(engine::Color(0.05f, 0.06f, 0.13f, 0.62f), "Dim");
    dim.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    // The dimming and the mask let the pointer through; stopping presses is the blocker's task.
    dim.set_mouse_filter(engine::MouseFilter::IGNORE);
    dim.hide();
    // The members keep handles to nodes the scene owns, so they turn empty when it is freed.
    dim_ = &dim;
    auto& clip = spot.add_child<engine::PolygonClip>("SpeakerMask");
    clip.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    clip.set_mouse_filter(engine::MouseFilter::IGNORE);
    speaker_clip_ = &clip;
    auto& highlight = scene.add_child<engine::CanvasLayer>("HighlightLayer");
    // The layers stack as spotlight, then highlight, then text, so the speech box is not dimmed by
    // the shader under it.
    highlight.set_layer(LAYER + 1);
    circle_ = &highlight.add_child<TutorialCircle>();
    auto& text = scene.add_child<engine::CanvasLayer>("TextLayer");
    text.set_layer(LAYER + 2);
    text_layer_ = &text.add_child<engine::Node2D>("TextBoxes");
    blocker_ = &scene.add_child<Blocker>();
}

}  // namespace game
