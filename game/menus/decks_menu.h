#pragma once
// The run set-up: a strip of deck cards and one of difficulty cards, each turned by its arrows or
// dragged, the seed row, the cue chooser's door and the play button. Play writes the choices into
// Global and starts the run through the title screen. Made once with the popup registry (its
// cards at its first opening), so the deck and difficulty shown stay between visits; the seed is
// typed afresh for every run.

#include <set>
#include <string>
#include <vector>

#include "engine/ui/grid_container.h"
#include "game/data/deck_resource.h"
#include "game/data/difficulty_resource.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class DeckPanel;
class DifficultyPanel;
class SeedMenu;
class SwipeCarousel;

class DecksMenu : public CustomPopupMenu {
public:
    DecksMenu();

    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;
    void _on_close_button_pressed() override;
    bool press(const std::string& button) override;
    /// The focus starts on play, once it can be pressed.
    engine::Control* default_focus() const override;

    /// The shown deck and difficulty are unlocked, and a switched-on seed has its text.
    bool can_play() const;
    bool is_difficulty_unlocked(int index) const;
    bool is_difficulty_completed(int index) const;
    void refresh_play_button();
    /// The cue button names the cue the run will be played with.
    void show_equipped_cue();
    void update_difficulties_completedness();
    /// Turns a strip by one card, as its arrows do.
    void move_deck(int step);
    void move_difficulty(int step);

    std::vector<DeckResourcePtr> decks;
    std::vector<DifficultyResourcePtr> difficulties;
    int index_deck = 0;
    int index_diff = 0;
    std::set<std::string> decks_seen;
    /// The creative deck is shown: its run plays a difficulty of its own, so the difficulty
    /// strip is greyed and stands still, and the seed is off.
    bool difficulty_disabled = false;

    SwipeCarousel* deck_strip = nullptr;
    SwipeCarousel* difficulty_strip = nullptr;
    CustomButton* deck_left = nullptr;
    CustomButton* deck_right = nullptr;
    CustomButton* difficulty_left = nullptr;
    CustomButton* difficulty_right = nullptr;
    CustomButton* cue_button = nullptr;
    CustomButton* play_button = nullptr;
    SeedMenu* seed_menu = nullptr;
    std::vector<DeckPanel*> deck_cards;
    std::vector<DifficultyPanel*> difficulty_cards;

private:
    /// A strip between its two arrows.
    SwipeCarousel& _strip(engine::Control& parent, const char* name, CustomButton*& left,
                          CustomButton*& right);
    void update_arrows();
    void on_play();
    /// The cards of the content's choosable decks and difficulties, made at the first opening.
    void make_cards();

    engine::GridContainer* strips_ = nullptr;
    bool cards_made_ = false;
};

}  // namespace game
