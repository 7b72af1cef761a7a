// The hover card over the shop's balls and the table's: what it shows of an item, when it
// opens and closes, and its level preview.

#include "game/shop/info_display.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "game/shop/info_card.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_slot.h"
#include "game/table/camera.h"
#include "game/ui/custom_button.h"
#include "game/ui/keyword_panel.h"
#include "game/ui/ui_manager.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace game {
namespace {

using engine::tr;

using engine::Vec2;
using test::GameFixture;
using test::ScriptedInput;

// A game whose deck holds one themed ball and one number ball. The deck is chosen in the
// constructor, so it is in place before a test calls start_and_rack.
struct CardFixture : GameFixture {
    CardFixture() { use_deck({"APPLE", "2-BALL"}); }
    InfoDisplay& card() { return services.ui_manager->info_display(); }
    // Takes a world position, because balls and slots report theirs in world units, and converts
    // it with the camera as it stands now. The window size must therefore be set before this call.
    // The 20 idle frames give the card time to open or close.
    void point_at(Vec2 world) {
        input.frame_of(ScriptedInput::move_to(game->camera.world_to_screen(world)));
        input.idle(20);
    }
};

TEST(InfoDisplay, AShopBallShowsItsNameLevelRarityScoreAndAbilityText) {
    CardFixture f;
    f.start_and_rack();
    f.game->camera.set_window_size({1280, 720});
    f.game->debug_round_end(true);
    f.answer(PopupKind::ROUND_OVER, "continue");
    // Waits for the shop to be open and its intro timer to run down to 0, so that the ball's
    // position is not read during the entrance.
    ASSERT_TRUE(f.until([&] { return f.shop().is_open() && f.shop().get_introt() <= 0.0; }));
    f.frames(30);
    ShopBall& apple = *f.shop().get_inventory_slots()[0]->get_ball();
    // Both values are written to the item before the pointer reaches it. The base score of 7 is
    // there to show that the card ignores it.
    apple.ball_item->level = 2;
    apple.ball_item->base_score = 7;
    f.point_at(apple.get_global_position());
    InfoDisplay& card = f.card();
    ASSERT_TRUE(card.is_info_visible());
    EXPECT_EQ(card.name_text, apple.ball_item->get_formatted_name());
    // Expected labels go through tr as well, so the comparison does not depend on which language
    // is loaded.
    EXPECT_EQ(card.level_text, tr("UI_LEVEL") + " 2");
    std::string rarity = tr("RARITY_COMMON");
    // The card shows the rarity in capitals. The cast to unsigned char is needed because toupper
    // is undefined for negative char values other than EOF.
    for (char& c : rarity) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(card.rarity_text, rarity);
    // The score the level gives, not the grown score.
    EXPECT_EQ(card.score_text,
              " " + std::to_string(apple.ball_item->get_default_score_at_level(2)) + " ");
    EXPECT_FALSE(card.description_text.empty());
    EXPECT_EQ(card.tags, std::vector<std::string>{tr("TAG_FOOD")});
    EXPECT_EQ(card.tag_icons, std::vector<std::string>{"ui/tag-icons/food.png"});
    EXPECT_GT(card.scale_value, 0.5f);

    // A right click previews the next level, then wraps after 5.
    Vec2 at = f.game->camera.world_to_screen(apple.get_global_position());
    // Starting from the ball's own level 2, four clicks show 3, 4, 5 and then 1. The last one
    // differs from 2, which is why the card still reports a preview of another level.
    for (int expected : {3, 4, 5, 1}) {
        // Press and release are sent together at the ball's screen position, so the pointer stays
        // over the ball and the card stays open.
        f.input.frame_of(ScriptedInput::mouse(engine::MouseButton::RIGHT, true, at),
                         ScriptedInput::mouse(engine::MouseButton::RIGHT, false, at));
        f.input.idle(2);
        EXPECT_EQ(card.shown_level(), expected);
    }
    EXPECT_TRUE(card.is_previewing_other_level());

    // Off the ball the card goes.
    f.point_at(apple.get_global_position() + Vec2{0.0f, 300.0f});
    // Closing has two stages: showing turns false first, and the scale then shrinks over further
    // frames, so it is checked only after 20 more.
    EXPECT_FALSE(card.showing);
    f.frames(20);
    EXPECT_LT(card.scale_value, 0.1f);
}

TEST(InfoDisplay, ANumberBallOffersNoPreviewAndATableBallHasItsCardToo) {
    CardFixture f;
    f.start_and_rack();
    f.game->camera.set_window_size({1280, 720});
    f.frames(60);
    Ball* two = f.ball_with("2-BALL");
    // Stops the test here if the ball is not on the table, since the next line dereferences the
    // pointer.
    ASSERT_NE(two, nullptr);
    f.point_at(two->position());
    InfoDisplay& card = f.card();
    ASSERT_TRUE(card.is_info_visible());
    // Compares the item itself, not its text, so the card must be describing this very ball.
    EXPECT_EQ(card.ball_item, two->ball_item());
    EXPECT_FALSE(card.can_preview_levels());
    // The icon list keeps an entry for a tag without an icon, as an empty string, so the expected
    // list has one element and is not empty.
    EXPECT_EQ(card.tag_icons, std::vector<std::string>{""}) << "a number is no theme";
}

TEST(InfoDisplay, AKeywordsBoxShowsTheKeywordsOfItsOwnTextAsIcons) {
    // The star power box explains "#ISSTAR" by "#STAR", which it showed as written.
    struct SunDeck : CardFixture {
        // The base constructor has already chosen its own deck by now; this call replaces it while
        // the game has not started. The translations are loaded because the test looks inside the
        // translated keyword text.
        SunDeck() {
            use_deck({"SUN", "2-BALL"});
            engine::TranslationServer::get().load_folder(
                engine::ContentFolder::file("translations"));
        }
    } f;
    f.start_and_rack();
    f.game->camera.set_window_size({1280, 720});
    f.frames(60);
    Ball* sun = f.ball_with("SUN");
    ASSERT_NE(sun, nullptr);
    f.point_at(sun->position());
    ASSERT_TRUE(f.card().is_info_visible());
    int shown = 0;
    for (const auto& child : f.card().card->children()) {
        auto* box = dynamic_cast<KeywordPanel*>(child.get());
        // The card has children of other kinds, for which the cast gives null, and it may hold
        // keyword boxes that are hidden. Neither counts.
        if (!box || !box->is_visible()) continue;
        ++shown;
        const std::string& text = box->description_label->get_text();
        EXPECT_EQ(text.find("#STAR"), std::string::npos) << text;
        // The missing "#STAR" alone would also fit a text that dropped the keyword, so an image
        // tag has to be present too.
        EXPECT_NE(text.find("[img"), std::string::npos) << text;
    }
    // Without this count the test would pass with no visible box, because the checks in the loop
    // would never run.
    EXPECT_EQ(shown, 1);
}

TEST(InfoDisplay, InTheShopTheCardHidesNeitherTheShopkeepersSpeechNorTheItemItExplains) {
    for (Vec2 window : {Vec2{1280, 720}, Vec2{720, 1280}}) {
        // A new game for each window shape, one wide and one tall, so the card's placement starts
        // afresh.
        CardFixture f;
        f.start_and_rack();
        f.game->camera.set_window_size(window);
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        ShopManager& shop = f.shop();
        // The speech rectangle can be absent, so the wait covers it as well as the open shop; it
        // is dereferenced just below.
        ASSERT_TRUE(f.until([&] { return shop.is_open() && shop.speech_rect(); }));
        f.frames(30);
        Vec2 a = f.game->camera.world_to_screen(shop.speech_rect()->position);
        Vec2 b = f.game->camera.world_to_screen(shop.speech_rect()->end());
        // Both corners are converted to screen space and the size is their difference, because the
        // card's offset is in screen pixels while the speech rectangle is in world units.
        const engine::Rect2 speech{a, b - a};
        // An offer's card in a narrow window has no corner clear of both the speech and Play.
        for (ShopSlot* slot : {shop.get_shop_slots()[0], shop.get_shop_slots()[2],
                               shop.get_inventory_slots()[0], shop.get_inventory_slots()[1]}) {
            Vec2 at = f.game->camera.world_to_screen(slot->get_global_position());
            f.point_at(slot->get_global_position());
            InfoDisplay& card = f.card();
            // These frames come on top of the 20 in point_at, so the card is measured after it has
            // had time to reach its final scale.
            f.frames(30);
            ASSERT_TRUE(card.is_info_visible()) << window.x << "x" << window.y;
            // The card's own size is unscaled, so it is multiplied by the current scale: a 200 by
            // 100 card at scale 0.5 would cover 100 by 50 pixels.
            const engine::Rect2 drawn{card.get_offset(), card.card->get_size() * card.get_scale()};
            EXPECT_FALSE(drawn.intersects(speech)) << window.x << "x" << window.y;
            // Nor the buttons the player goes on with.
            for (const CustomButton* button :
                 {&shop.get_reroll_button(), &shop.get_play_button()}) {
                // Where the button is drawn in the world: it stands in the shop's nodes, not in a
                // control's rectangle.
                const engine::Rect2 world =
                    button->get_global_transform().xform_bounds({{}, button->get_size()});
                Vec2 p = f.game->camera.world_to_screen(world.position);
                Vec2 q = f.game->camera.world_to_screen(world.end());
                EXPECT_FALSE(drawn.intersects({p, q - p}))
                    << button->get_text() << " " << window.x << "x" << window.y;
            }
            // The pointer rests on the slot's position, so a card covering that point would hide
            // the item it describes.
            EXPECT_FALSE(drawn.has_point(at)) << window.x << "x" << window.y;
        }
    }
}

}  // namespace
}  // namespace game
