// What the set-up's and the cue chooser's cards show a player: every text inside its card, the
// descriptions their records ask for, the equipped cue marked and named, and hover cards only
// for the pictures in view.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "game/menus/cue_panel.h"
#include "game/menus/deck_panel.h"
#include "game/menus/decks_menu.h"
#include "game/menus/difficulty_panel.h"
#include "game/menus/modifiers_popup.h"
#include "game/menus/swipe_carousel.h"
#include "game/services/hover_state.h"
#include "game/table/camera.h"
#include "game/ui/custom_button.h"
#include "game/ui/display_item_ball.h"
#include "tests/game/support/menu_flow.h"
#include "tests/game/support/scene_services.h"

namespace game {
namespace {

using engine::Vec2;
using test::MenuFlow;

/// The game's own texts, whose lengths the cards must hold.
struct TextsFlow : MenuFlow {
    TextsFlow() {
        engine::TranslationServer::get().load_folder(engine::ContentFolder::file("translations"));
        engine::TranslationServer::get().set_locale("en");
    }
};

/// Whether the label's text lies inside the card's border, in the card's own units (the popup
/// may stand scaled on screen). The labels stand in a column inset twice the margin.
bool text_inside(const MenuCard& card, const engine::RichTextLabel& label) {
    float top = 2.0f * MenuCard::MARGIN + label.get_position().y;
    float bottom = top + label.get_content_height();
    return top >= MenuCard::MARGIN && bottom <= card.get_size().y - MenuCard::MARGIN;
}

TEST(SetUpCards, EveryDifficultysTextStaysInsideItsCard) {
    // "Hard" has the longest text of the first difficulties, and ran over its border.
    TextsFlow f;
    f.services.global->IS_DEBUG_BUILD = true;  // every difficulty shows its own text
    f.click(*f.menu()->play_button);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    ASSERT_TRUE(decks.is_open);
    for (size_t i = 0; i < decks.difficulty_cards.size(); ++i) {
        decks.difficulty_strip->set_index(static_cast<int>(i), true);
        f.input.idle(3);
        const DifficultyPanel& card = *decks.difficulty_cards[i];
        ASSERT_TRUE(card.unlocked) << i;
        EXPECT_TRUE(text_inside(card, *card.description_label)) << card.difficulty->id;
        EXPECT_TRUE(text_inside(card, *card.title_label)) << card.difficulty->id;
    }
}

TEST(SetUpCards, SideBySideEachStripsArrowsStandWithTheirOwnCard) {
    // The deck's right arrow and the difficulty's left one meet in the middle: a player must see
    // at a glance which card each turns, so the strips stand much further apart than an arrow
    // from its card.
    MenuFlow f;
    f.click(*f.menu()->play_button);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    ASSERT_TRUE(decks.is_open);
    f.input.idle(40);
    const engine::Rect2 deck = decks.deck_strip->get_global_rect();
    const engine::Rect2 difficulty = decks.difficulty_strip->get_global_rect();
    ASSERT_LT(deck.end().x, difficulty.position.x) << "the strips stand side by side";
    const float scale = deck.size.x / SwipeCarousel::ITEM_WIDTH;
    const float card_margin = MenuCard::MARGIN * scale;  // the card's border inside its strip
    const engine::Rect2 deck_right = decks.deck_right->get_global_rect();
    const engine::Rect2 difficulty_left = decks.difficulty_left->get_global_rect();
    const float own = deck_right.position.x - (deck.end().x - card_margin);
    const float own_other = (difficulty.position.x + card_margin) - difficulty_left.end().x;
    const float between = difficulty_left.position.x - deck_right.end().x;
    EXPECT_GE(between, 2.0f * std::max(own, own_other)) << own << " " << between;
}

TEST(SetUpCards, AnUnlockedDeckShowsTheDescriptionItsRecordAsksFor) {
    TextsFlow f;
    f.services.global->IS_DEBUG_BUILD = true;
    f.click(*f.menu()->play_button);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    int asked = 0;
    for (size_t i = 0; i < decks.deck_cards.size(); ++i) {
        DeckPanel& card = *decks.deck_cards[i];
        if (!card.deck->show_description) continue;
        ++asked;
        decks.deck_strip->set_index(static_cast<int>(i), true);
        f.input.idle(3);
        ASSERT_FALSE(card.locked) << card.deck->id;
        EXPECT_TRUE(card.description_label->is_visible_in_tree()) << card.deck->id;
        EXPECT_FALSE(card.description_label->get_text().empty()) << card.deck->id;
        EXPECT_TRUE(text_inside(card, *card.description_label)) << card.deck->id;
    }
    EXPECT_GT(asked, 0);
}

TEST(SetUpCards, OnASmallScreenTheCardsTextsGrowForTheZoomAndTheCjkLanguagesKeepThemOnTheirs) {
    test::SceneServices services;
    engine::SceneTree tree;
    Camera& camera = tree.root().add_child<Camera>();
    const DeckPanel& deck = tree.root().add_child<DeckPanel>();
    const DifficultyPanel& difficulty = tree.root().add_child<DifficultyPanel>();
    const CuePanel& cue = tree.root().add_child<CuePanel>();
    struct Case {
        Vec2 window;
        const char* locale;
        int deck_title, deck_text, difficulty_title, difficulty_text, cue_title, cue_text;
    };
    // 1280 x 720 is small but its zoom reads; 640 x 360 grows each text up to its cap; a window
    // over 800 high keeps the base sizes.
    for (const Case& c : std::vector<Case>{{{1280, 720}, "en", 30, 22, 33, 26, 30, 26},
                                           {{640, 360}, "en", 48, 36, 48, 42, 48, 40},
                                           {{640, 360}, "ja", 48, 36, 30, 26, 30, 26},
                                           {{1920, 1080}, "en", 30, 22, 30, 26, 30, 26}}) {
        engine::TranslationServer::get().set_locale(c.locale);
        camera.set_window_size(c.window);
        const std::string at = std::to_string(static_cast<int>(c.window.x)) + " " + c.locale;
        EXPECT_EQ(deck.title_label->get_font_size(), c.deck_title) << at;
        EXPECT_EQ(deck.description_label->get_font_size(), c.deck_text) << at;
        EXPECT_EQ(difficulty.title_label->get_font_size(), c.difficulty_title) << at;
        EXPECT_EQ(difficulty.description_label->get_font_size(), c.difficulty_text) << at;
        EXPECT_EQ(cue.title_label->get_font_size(), c.cue_title) << at;
        EXPECT_EQ(cue.description_label->get_font_size(), c.cue_text) << at;
    }
    engine::TranslationServer::get().set_locale("en");
}

TEST(SetUpCards, TheCueChooserMarksTheEquippedCueAndTheSetUpNamesIt) {
    TextsFlow f;
    f.click(*f.menu()->play_button);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    const std::string basic =
        f.services.ball_database->get_cue_by_id("basic_cue")->get_formatted_name();
    EXPECT_NE(decks.cue_button->get_text().find(basic), std::string::npos);

    f.click(*decks.cue_button);
    auto& cues = f.popup<ModifiersPopup>(PopupKind::MODIFIERS);
    ASSERT_TRUE(cues.is_open);
    // A new profile plays the basic cue: its card is marked, and it has its text.
    ASSERT_EQ(cues.cues[0]->id, "basic_cue");
    EXPECT_TRUE(cues.cards[0]->equipped);
    EXPECT_FALSE(cues.cards[1]->equipped);
    EXPECT_TRUE(cues.cards[0]->description_label->is_visible());
    EXPECT_FALSE(cues.cards[0]->description_label->get_text().empty());
    for (CuePanel* card : cues.cards)
        EXPECT_TRUE(text_inside(*card, *card->description_label)) << card->cue->id;

    f.click(*cues.right_arrow);
    EXPECT_FALSE(cues.cards[0]->equipped);
    EXPECT_TRUE(cues.cards[1]->equipped);
    cues.close_menu();
    f.input.idle(40);
    EXPECT_NE(decks.cue_button->get_text().find(cues.cues[1]->get_formatted_name()),
              std::string::npos);
}

TEST(SetUpCards, APictureSlidOutOfTheStripsWindowGetsNoHoverCard) {
    // Beside the deck strip stand the next deck's samples, cut off by the strip; the pointer
    // over where they would be used to bring up their hover card.
    TextsFlow f;
    f.click(*f.menu()->play_button);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    f.input.idle(40);
    ASSERT_GE(decks.deck_cards.size(), 2u);
    DisplayItemBall& shown = *decks.deck_cards[0]->samples[1];
    DisplayItemBall& hidden = *decks.deck_cards[1]->samples[1];
    Vec2 hidden_at = hidden.get_screen_transform().origin;
    ASSERT_FALSE(decks.deck_strip->get_global_rect().has_point(hidden_at));
    f.input.frame_of(test::ScriptedInput::move_to(hidden_at));
    f.input.idle(3);
    EXPECT_FALSE(hidden.hover);
    EXPECT_EQ(f.services.global->hover.hovered_item, nullptr);

    // The sample in view does bring its card, and loses it once the strip slides it away.
    f.input.frame_of(test::ScriptedInput::move_to(shown.get_screen_transform().origin));
    f.input.idle(3);
    EXPECT_TRUE(shown.hover);
    decks.move_deck(1);
    f.input.idle(40);
    EXPECT_FALSE(shown.hover);
}

}  // namespace
}  // namespace game
