#pragma once
// What the cocktail bar's and the tapas bar's screens share: each shows a bar of the game being
// played and follows it every frame while open, leaving the screen is leaving that bar for the
// counter, and on opening the focus goes to the first item the player can take there.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/ui/custom_popup_menu.h"

#include <string>
#include <vector>

namespace engine {
class BaseButton;
}

namespace game {

class GameManager;

class BarPopup : public CustomPopupMenu {
public:
    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;
    engine::Control* default_focus() const override;
    /// The game whose bar the screen shows, handed over by the shop that opens it.
    void set_game(GameManager& game);

protected:
    explicit BarPopup(std::string name);

    /// The game being played; null outside one.
    GameManager* game() const;
    /// Shows the bar as it stands.
    virtual void refresh() = 0;
    /// The bar's way back to the counter; null outside a game.
    virtual engine::Signal<>* leave_signal() const = 0;
    /// The items the focus may start on, in order; the first shown and enabled takes it.
    virtual std::vector<engine::BaseButton*> first_focus_candidates() const = 0;

    /// A centred line of text in `parent`.
    static engine::RichTextLabel& add_label(engine::Node& parent, const char* name, int size,
                                            engine::Color color);
    /// A row whose children stand centred, `gap` apart.
    static engine::BoxContainer& add_centred_row(engine::Node& parent, const char* name, float gap);

private:
    void process(double delta) override;

    engine::Handle<GameManager> game_;
};

}  // namespace game
