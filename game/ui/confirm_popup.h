#pragma once
// The one yes-or-no question of the game (or an okay-only notice). Open it through
// `UIManager::open_confirm`, which hands back the popup; listen to the question's `selected`:
//     ui.open_confirm("UI_OVERRIDE_RUN_TITLE", "UI_OVERRIDE_RUN")
//         .selected().connect_once(this, [this](bool ok) { if (ok) _start_new_run(); });
// Each question has a `selected` of its own, so an answer only ever reaches the handlers of
// the question it answers: a question the player dismissed (close button, cancel, a click
// beside it) answers nothing, and its handlers are dropped with it.

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class ConfirmPopup : public CustomPopupMenu {
public:
    ConfirmPopup();

    /// Asks the question now in `text_title`, `text_description` and `is_only_confirm`.
    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;

    /// The signal of the question shown now (or of the last one asked, once answered).
    engine::Signal<bool>& selected() { return *question_; }
    /// Counts the questions asked: each open is a new one.
    int question_number() const { return question_number_; }

    std::string text_title;
    std::string text_description;
    bool is_only_confirm = false;

    CustomButton* yes_button = nullptr;
    CustomButton* no_button = nullptr;
    engine::RichTextLabel* description_label = nullptr;

private:
    void _answer(bool ok);

    std::shared_ptr<engine::Signal<bool>> question_;
    bool answered_ = true;
    int question_number_ = 0;
};

}  // namespace game
