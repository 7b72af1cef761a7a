// The title screen's online steps: the consent question of a new profile and the patch notes.

#include <gtest/gtest.h>

#include "game/ui/custom_button.h"
#include "tests/game/support/menu_flow.h"

namespace game {
namespace {

using test::MenuFlow;

TEST(TitleOnline, OnlyTheFirstTitleOfAProfileAsksForConsent) {
    MenuFlow f;  // it answers the first title's question as a player would
    EXPECT_FALSE(f.services.achievement_manager->check_analytics_first_time());
    f.services.global->scenes._transition_instant(Scene::MENU);
    f.input.idle(5);
    EXPECT_FALSE(f.ui.is_open(PopupKind::ANALYTICS));
    EXPECT_FALSE(f.services.settings_manager->use_analytics);  // off unless given
}

TEST(TitleOnline, UnseenPatchNotesLightTheInfoButtonUntilItIsPressed) {
    MenuFlow f;
    AnalyticsManager& analytics = *f.services.analytics_manager;
    EXPECT_FALSE(f.menu()->info_button->is_alert);
    analytics.patchnotes = "[color=red]Faster[/color] balls";
    analytics.patchnotes_fetched.emit();
    EXPECT_TRUE(f.menu()->info_button->is_alert);
    f.click(*f.menu()->info_button);
    EXPECT_TRUE(analytics.has_seen_patchnotes());
    f.input.tap(SDLK_ESCAPE);
    f.services.global->scenes._transition_instant(Scene::MENU);
    f.input.idle(5);
    EXPECT_FALSE(f.menu()->info_button->is_alert);
}

}  // namespace
}  // namespace game
