#pragma once
// The base of every popup: a card that slides up from below the screen into the centre over a
// dimming sheet, stacks above the popups already open, pauses the game while it is open (the
// registry, UIManager, keeps the stack and the pause) and slides back down when closed.
//
// A popup kind derives from this, fills `body` (and the `buttons` row through `add_button`) in
// its constructor, and overrides `open_menu` / `close_menu` (calling the base) to fill in or
// tidy up, and `_on_close_button_pressed` when leaving it must do more than close. The
// registry makes one of each kind when it is first asked for and opens it through its opener:
//     class CubeAddedPopup : public CustomPopupMenu {
//         CubeAddedPopup() : CustomPopupMenu("CubeAddedPopup") {
//             set_title("UI_NEW_CUBE");
//             add_button("UI_OKAY").pressed.connect(this, [this] { close_menu(); });
//         }
//         bool open_menu(double delay) override { _fill(); return
//         CustomPopupMenu::open_menu(delay); }
//     };
//
// The player leaves a closable popup by its close button (the "CloseButton" in the top-right
// corner), the "cancel" action (Escape, a pad's B) while it is on top, or a click beside it. A
// popup that must not be dismissed hides its close button (`set_closable(false)`) and offers
// its own way on in its buttons. On opening, the keyboard and controller focus goes to the
// popup's first button, and moves between its controls with the arrows or the pad.

#include <string>

#include "engine/core/signal.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/services/colors.h"

namespace game {

class CustomButton;
class PopupPanel;
class PopupUnderlay;

class CustomPopupMenu : public engine::Node {
public:
    static constexpr float SLIDE_RATE = 18.0f;
    static constexpr float UNDERLAY_OPACITY = 0.75f;
    /// The popups' screen layers stand this far above the game's displays; the layer numbers
    /// the registry hands out count from 1 on top of it.
    static constexpr int LAYER_BASE = 100;

    explicit CustomPopupMenu(std::string name);
    ~CustomPopupMenu() override;

    /// Opens the popup, the panel waiting `extra_delay` seconds below the screen first. False
    /// when a previous open or close of this popup in the same frame ignores the call.
    virtual bool open_menu(double extra_delay = 0.0);
    /// Slides the popup away; false when ignored in the frame of a previous open or close.
    virtual bool close_menu(bool play_sound = true);
    /// Closes at once, without sound or slide (a scene change).
    void instant_close_menu();
    /// What the player's leaving does: the close button, the cancel action and the back
    /// request call it.
    virtual void _on_close_button_pressed();
    /// Presses one of its buttons by id from code (the bot, tests): false when it is not open
    /// or has no such button showing.
    virtual bool press(const std::string& button);
    /// Open, with its close button shown.
    bool can_close() const;
    /// Shows or hides the close button, and with it every way of dismissing the popup.
    void set_closable(bool closable);

    void set_title(const std::string& key);
    /// A button in the row at the bottom of the card.
    CustomButton& add_button(std::string key, Colors::PRESETS preset = Colors::PRESETS::POSITIVE);
    /// Where the focus goes when the popup opens: its first button that takes focus.
    virtual engine::Control* default_focus() const;
    /// The panel layer's number among the popups (0 while it has none).
    int layer_number() const { return layer_number_; }

    void ready() override;
    void exit_tree() override;

    // The parts of the popup.
    engine::CanvasLayer* canvas = nullptr;
    engine::CanvasLayer* underlay_canvas = nullptr;
    PopupUnderlay* underlay_bg = nullptr;
    engine::Control* main_panel = nullptr;
    PopupPanel* panel_container = nullptr;
    CustomButton* close_btn = nullptr;
    engine::RichTextLabel* title_label = nullptr;
    engine::BoxContainer* body = nullptr;
    engine::BoxContainer* buttons = nullptr;
    bool use_underlay = true;

    bool is_open = false;
    double delay_timer = 0.0;
    bool just_opened_or_closed = false;
    engine::Vec2 screen_center;
    float animation_offset = 0.0f;
    float extra_anim_offset = 0.0f;

    /// A closing popup has slid away and its sheet has faded.
    engine::Signal<> closed;

protected:
    /// Slides the panel in or out and fades its sheet: every popup's frame.
    void animate(double delta);

private:
    std::string title_key_;
    void process(double delta) override { animate(delta); }
    void input(engine::InputEvent& event) override;

    engine::Vec2 _viewport_size() const;
    void _close(bool play_sound);
    void layout_panel();
    void place_layers();
    void focus_inside();
    void release_focus_inside();

    bool processing_ = true;
    int layer_number_ = 0;
    engine::Vec2 zoom_{1.0f, 1.0f};
};

}  // namespace game
