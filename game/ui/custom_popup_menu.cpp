/*
 * Runs a popup as a small state machine: open_menu and close_menu flip is_open and tell UIManager,
 * and animate then moves the panel and fades the sheet over the following frames. Registration,
 * pause and focus change at once, while hiding the layers and emitting closed wait for the slide
 * to end. Two canvas layers are used, the sheet's below the panel's, so that only the panel's
 * layer slides. just_opened_or_closed lets one open or close through until animate next runs.
 * instant_close_menu and exit_tree bypass that guard.
 */
#include "game/ui/custom_popup_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/popup_panel.h"
#include "game/ui/popup_underlay.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

constexpr float PANEL_MIN_WIDTH = 520.0f;
constexpr int TITLE_SIZE = 34;
constexpr double OPEN_SUPPRESS_TIME = 0.1;
const engine::Color TITLE_COLOR = engine::Color::from_rgba8(0xfb, 0xf4, 0xe2);

}  // namespace

CustomPopupMenu::CustomPopupMenu(std::string name) : engine::Node(std::move(name)) {
    // An open popup pauses the game, so it must go on processing itself to slide, read input and
    // close.
    set_process_mode(engine::ProcessMode::ALWAYS);
    // The title reads in the language chosen while the popup stays built.
    engine::TranslationServer::get().locale_changed.connect(this, [this](const std::string&) {
        if (!title_key_.empty()) set_title(title_key_);
    });
    underlay_canvas = &add_child<engine::CanvasLayer>("UnderlayLayer");
    underlay_bg = &underlay_canvas->add_child<PopupUnderlay>();
    underlay_bg->backdrop_pressed.connect(this, [this] {
        if (can_close()) close_menu();
    });
    canvas = &add_child<engine::CanvasLayer>("PanelLayer");
    // A zero-height anchor for the whole card; it ignores the mouse, so clicks beside the card can
    // reach the sheet.
    main_panel = &canvas->add_child<engine::Control>("MainPanel");
    main_panel->set_mouse_filter(engine::MouseFilter::IGNORE);
    panel_container = &main_panel->add_child<PopupPanel>();
    panel_container->set_custom_minimum_size({PANEL_MIN_WIDTH, 0.0f});
    auto& column = panel_container->add_child<engine::BoxContainer>(true, "Content");
    column.set_separation(18.0f);
    title_label = &column.add_child<engine::RichTextLabel>("", "Title");
    title_label->set_autowrap(false);
    title_label->set_fit_content(true);
    title_label->set_font_size(TITLE_SIZE);
    title_label->set_default_color(TITLE_COLOR);
    title_label->set_horizontal_alignment(engine::HAlign::CENTER);
    title_label->set_mouse_filter(engine::MouseFilter::IGNORE);
    title_label->hide();
    body = &column.add_child<engine::BoxContainer>(true, "Body");
    body->set_separation(14.0f);
    buttons = &column.add_child<engine::BoxContainer>(false, "Buttons");
    buttons->set_separation(18.0f);
    buttons->set_alignment(engine::BoxContainer::Alignment::CENTER);
    // A child of main_panel, not of the column, so layout_panel can hang it over the card's
    // corner.
    close_btn = &main_panel->add_child<CustomButton>("X", Colors::PRESETS::NEGATIVE, "CloseButton");
    close_btn->is_negative = true;
    close_btn->set_custom_minimum_size({56.0f, 56.0f});
    close_btn->pressed.connect(this, [this] { _on_close_button_pressed(); });
    underlay_canvas->hide();
    canvas->hide();
}

CustomPopupMenu::~CustomPopupMenu() = default;

// The key is kept, not the translated text, so the locale handler can translate it again. An empty
// key hides the label and leaves the column to the body and buttons.
void CustomPopupMenu::set_title(const std::string& key) {
    title_key_ = key;
    title_label->set_text("[b]" + engine::TranslationServer::get().translate(key) + "[/b]");
    title_label->set_visible(!key.empty());
}

CustomButton& CustomPopupMenu::add_button(std::string key, Colors::PRESETS preset) {
    auto& button = buttons->add_child<CustomButton>(std::move(key), preset);
    button.set_custom_minimum_size({150.0f, 0.0f});
    return button;
}

// can_close reads the button's visibility, so hiding it also switches off the cancel action and
// clicks on the sheet.
void CustomPopupMenu::set_closable(bool closable) {
    close_btn->set_visible(closable);
}

bool CustomPopupMenu::can_close() const {
    return is_open && close_btn->is_visible_in_tree();
}

// Takes the first button in the row that is visible and enabled, then the close button. With
// neither it returns null, and focus_inside leaves the focus where it was.
engine::Control* CustomPopupMenu::default_focus() const {
    for (const auto& child : buttons->children()) {
        auto* button = dynamic_cast<CustomButton*>(child.get());
        if (button && button->is_visible() && !button->disabled()) return button;
    }
    return close_btn->is_visible() ? close_btn : nullptr;
}

// Falls back to 1280 by 720 when there is no Gui to ask.
engine::Vec2 CustomPopupMenu::_viewport_size() const {
    engine::Gui* gui = engine::Gui::of(tree());
    return gui ? gui->get_viewport_size() : engine::Vec2{1280.0f, 720.0f};
}

void CustomPopupMenu::ready() {
    const engine::Vec2 viewport = _viewport_size();
    // Rounded to whole pixels, so an odd window size does not put the card on half a pixel.
    screen_center = {std::round(viewport.x * 0.5f), std::round(viewport.y * 0.5f)};
    // One viewport height below the centre: at 720 high the card's middle starts at 1080, so a
    // card up to 720 tall is out of sight.
    animation_offset = viewport.y;
    Global& global = Global::get();
    zoom_ = global.zoom();
    layout_panel();
    place_layers();
    global.zoom_changed.connect(this, [this](engine::Vec2 zoom) { zoom_ = zoom; });
}

bool CustomPopupMenu::open_menu(double extra_delay) {
    // Set before the guard because animate is what clears just_opened_or_closed, and it does
    // nothing while processing_ is false.
    processing_ = true;
    if (just_opened_or_closed) return false;
    canvas->set_offset(screen_center + engine::Vec2{0.0f, _viewport_size().y});
    just_opened_or_closed = true;
    underlay_canvas->show();
    canvas->show();
    delay_timer = extra_delay;
    is_open = true;
    underlay_bg->opacity = 0.0f;

    UIManager& ui = UIManager::get();
    // Read before this popup registers. With a top of 0 the sheet goes to layer 101 and the panel
    // to 102, above the layers of the popups already open.
    const int top = ui.get_top_popup_layer(this);
    ui.register_popup(*this);
    underlay_canvas->set_layer(LAYER_BASE + top + 1);
    layer_number_ = top + 2;
    canvas->set_layer(LAYER_BASE + layer_number_);
    ui.suppress(OPEN_SUPPRESS_TIME);
    AudioManager::get().play("slide");
    ui.update_pause();
    focus_inside();
    // A kind fills itself after this and may hide what the focus went to (the settings hide
    // the run's buttons at the title): once it has, the focus goes to what is left.
    call_deferred([this] {
        engine::Gui* gui = engine::Gui::of(tree());
        engine::Control* owner = gui ? gui->get_focus_owner() : nullptr;
        if (is_open && (!owner || !owner->is_visible_in_tree())) focus_inside();
    });
    return true;
}

bool CustomPopupMenu::close_menu(bool play_sound) {
    if (just_opened_or_closed) return false;
    just_opened_or_closed = true;
    _close(play_sound);
    return true;
}

void CustomPopupMenu::_close(bool play_sound) {
    is_open = false;
    engine::Gui* gui = engine::Gui::of(tree());
    engine::Control* owner = gui ? gui->get_focus_owner() : nullptr;
    // Must be worked out before release_focus_inside, after which the focus owner no longer tells
    // whether the focus was in here.
    bool had_focus = owner && is_ancestor_of(*owner);
    release_focus_inside();
    UIManager& ui = UIManager::get();
    // Comes before the look at active_popups, so that its last entry is the popup underneath and
    // not this one.
    ui.deregister_popup(*this);
    // The keys and the pad go on in the popup this one stood over.
    if (had_focus && !ui.active_popups.empty())
        if (CustomPopupMenu* below = ui.active_popups.back().get()) below->focus_inside();
    if (play_sound) AudioManager::get().play("slide");
    ui.update_pause();
}

// Skips the slide by putting the offset and the opacity at their end values. For a popup that was
// open with use_underlay set, the next animate finds the opacity under 0.05, hides the sheet and
// emits closed.
void CustomPopupMenu::instant_close_menu() {
    const engine::Vec2 viewport = _viewport_size();
    screen_center = {std::round(viewport.x * 0.5f), std::round(viewport.y * 0.5f)};
    // A scene change closes every popup, even one opened in this very frame: it would
    // otherwise hold the next scene paused.
    if (is_open) _close(false);
    animation_offset = viewport.y;
    place_layers();
    underlay_bg->opacity = 0.0f;
    canvas->hide();
}

bool CustomPopupMenu::press(const std::string&) {
    return false;
}

void CustomPopupMenu::_on_close_button_pressed() {
    close_menu();
}

void CustomPopupMenu::focus_inside() {
    engine::Control* target = default_focus();
    engine::Gui* gui = engine::Gui::of(tree());
    if (!target || !gui) return;
    // A pad player sees the focus at once, so what it lands on explains itself (its card opens);
    // a pointing player's focus stays unseen until a key moves it.
    if (!InputManager::get().is_mouse_keyboard()) gui->set_focus_visible(true);
    target->grab_focus();
}

void CustomPopupMenu::release_focus_inside() {
    engine::Gui* gui = engine::Gui::of(tree());
    engine::Control* owner = gui ? gui->get_focus_owner() : nullptr;
    if (owner && is_ancestor_of(*owner)) owner->release_focus();
}

// Centres the card on the canvas origin and scales it about its middle, so the canvas offset alone
// decides where it stands and zoom does not shift it. The close button hangs a quarter of its size
// over the top and right edges: 14 of its 56 units.
void CustomPopupMenu::layout_panel() {
    const engine::Vec2 size = panel_container->get_size();
    main_panel->set_size(size);
    main_panel->set_pivot_offset(size * 0.5f);
    main_panel->set_position(size * -0.5f);
    main_panel->set_scale(zoom_);
    const engine::Vec2 close = close_btn->get_size();
    const engine::Rect2 panel = panel_container->get_rect();
    close_btn->set_position(
        {panel.position.x + panel.size.x - 0.75f * close.x, panel.position.y - 0.25f * close.y});
}

void CustomPopupMenu::place_layers() {
    const float extra = is_open ? extra_anim_offset : 0.0f;
    canvas->set_offset(screen_center + engine::Vec2{0.0f, animation_offset + extra});
}

void CustomPopupMenu::animate(double delta) {
    if (!processing_) return;
    const engine::Vec2 viewport = _viewport_size();
    screen_center = {std::round(viewport.x * 0.5f), std::round(viewport.y * 0.5f)};
    // Done every frame, because the content may change the card's size and zoom_ may change while
    // it is shown.
    layout_panel();
    // The share of the remaining way covered this frame: 0.3 at 60 frames a second, so an offset
    // of 720 goes to 504, then 352.8. Capped at 1 so that a long frame lands on the target.
    const float k = std::min(SLIDE_RATE * static_cast<float>(delta), 1.0f);
    if (is_open) {
        // While the delay runs neither panel nor sheet moves, though the popup already counts as
        // open and is registered.
        if (delay_timer > 0.0) {
            delay_timer = std::max(delay_timer - delta, 0.0);
        } else {
            animation_offset = engine::lerpf(animation_offset, 0.0f, k);
            // Easing never quite arrives, so the last fraction is snapped to 0.
            if (animation_offset < 0.1f) animation_offset = 0.0f;
            place_layers();
            if (use_underlay)
                underlay_bg->opacity = engine::lerpf(underlay_bg->opacity, UNDERLAY_OPACITY, k);
        }
    } else {
        animation_offset = engine::lerpf(animation_offset, viewport.y, k);
        place_layers();
        if (use_underlay) {
            underlay_bg->opacity = engine::lerpf(underlay_bg->opacity, 0.0f, k);
            // The sheet's fade decides when closing is over. From 0.75 at 60 frames a second it
            // takes 8 frames (0.75 × 0.7^8 ≈ 0.043), by which time the panel has covered about 94%
            // of its way down.
            if (underlay_bg->opacity < 0.05f) {
                underlay_canvas->hide();
                canvas->hide();
                processing_ = false;
                closed.emit();
            }
        }
    }
    just_opened_or_closed = false;
}

// Only the top popup answers. The event is marked handled before closing, since the popup below
// then becomes the top one and would otherwise answer the same press. Leaving goes through
// _on_close_button_pressed, so a kind's override applies.
void CustomPopupMenu::input(engine::InputEvent& event) {
    if (!is_open || !can_close() || UIManager::get().top_popup() != this) return;
    engine::Gui* gui = engine::Gui::of(tree());
    engine::Input* in = gui ? gui->get_input() : nullptr;
    if (!in || !in->is_event_action_pressed(event, "cancel")) return;
    event.set_handled();
    _on_close_button_pressed();
}

// Gives up the place in the registry if the popup leaves the tree while open, then has the pause
// worked out again without it. No sound, slide or focus change happens here.
void CustomPopupMenu::exit_tree() {
    if (!is_open) return;
    is_open = false;
    UIManager& ui = UIManager::get();
    ui.deregister_popup(*this, /*notify=*/false);
    ui.update_pause();
}

}  // namespace game
