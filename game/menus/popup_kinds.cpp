// The one place that lists the popup kinds: adding one is its own files and one entry here.

#include "game/ui/popup_kinds.h"

#include "game/menus/accessibility_popup.h"
#include "game/menus/continue_menu.h"
#include "game/menus/debug_popup.h"
#include "game/menus/decks_menu.h"
#include "game/menus/game_over_card_menu.h"
#include "game/menus/language_popup.h"
#include "game/menus/language_warning_popup.h"
#include "game/menus/modifiers_popup.h"
#include "game/menus/round_over_menu.h"
#include "game/menus/run_info_popup.h"
#include "game/menus/seasonal_popup.h"
#include "game/menus/settings_popup.h"
#include "game/progression/achievement_popup.h"
#include "game/progression/analytics_popup.h"
#include "game/progression/cloud_save_popup.h"
#include "game/progression/daily_menu.h"
#include "game/progression/daily_result_popup.h"
#include "game/progression/leaderboards_popup.h"
#include "game/progression/report_bug_popup.h"
#include "game/shop/creative_popup.h"
#include "game/shop/cube_added_popup.h"
#include "game/shop/cubes_popup.h"
#include "game/shop/info_display.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/info_popup.h"
#include "game/ui/stand_in_popup.h"

namespace game {

namespace {

using P = Colors::PRESETS;

// Each instance is an ordinary function that serves as a table entry's builder, and the new popup
// is returned as its base class.
template <class Popup>
CustomPopupMenu& made(engine::Node& scene) {
    return scene.add_child<Popup>();
}

/// A kind whose screen is still to come: what its stand-in shows and answers.
PopupKindEntry::Builder stand_in(StandInLook look) {
    // The look is moved into the closure because the parameter is gone by the time the builder
    // runs. The closure is not mutable, so the look stays const and the builder can be called
    // again.
    return [look = std::move(look)](engine::Node& scene) -> CustomPopupMenu& {
        return scene.add_child<StandInPopup>(look.title, look);
    };
}

/// A season's greeting, marked seen by `seen_flag` once closed.
PopupKindEntry::Builder seasonal(const char* title, const char* text, const char* seen_flag) {
    // Only the three pointers are captured, not the characters, so the strings must live as long
    // as the table. The literals and the SeasonalPopup constants passed below do; the popup's
    // constructor then takes them as strings of its own.
    return [=](engine::Node& scene) -> CustomPopupMenu& {
        return scene.add_child<SeasonalPopup>(title, text, seen_flag);
    };
}

}  // namespace

const PopupKinds POPUP_KINDS = {
    {PopupKind::SETTINGS, made<SettingsPopup>},
    {PopupKind::DECKS, made<DecksMenu>},
    {PopupKind::DAILY, made<DailyMenu>},
    {PopupKind::DAILY_RESULT, made<DailyResultPopup>},
    {PopupKind::ROUND_OVER, made<RoundOverMenu>},
    {PopupKind::GAME_OVER, made<GameOverCardMenu>},
    {PopupKind::CONTINUE, made<ContinueMenu>},
    {PopupKind::ANALYTICS, made<AnalyticsPopup>},
    {PopupKind::LEADERBOARDS, made<LeaderboardsPopup>},
    {PopupKind::RUN_INFO, made<RunInfoPopup>},
    {PopupKind::PATCHNOTES, stand_in({"UI_PATCHNOTES", {}, "close"})},
    {PopupKind::INFO, made<InfoPopup>},
    {PopupKind::CONFIRM, made<ConfirmPopup>},
    {PopupKind::ACCESSIBILITY, made<AccessibilityPopup>},
    {PopupKind::DEBUG, made<DebugPopup>},
    {PopupKind::CUBE_ADDED, made<CubeAddedPopup>},
    {PopupKind::LANGUAGE, made<LanguagePopup>},
    {PopupKind::OUTDATED, stand_in({"UI_OUTDATED", {}, "close"})},
    {PopupKind::LANGUAGE_WARNING, made<LanguageWarningPopup>},
    {PopupKind::CUBES, made<CubesPopup>},
    {PopupKind::CLOUD_SAVE, made<CloudSavePopup>},
    {PopupKind::CREATIVE, made<CreativePopup>},
    {PopupKind::HALLOWEEN,
     seasonal("UI_HALLOWEEN", "UI_HALLOWEEN_TEXT", SeasonalPopup::HALLOWEEN_SEEN)},
    {PopupKind::CHRISTMAS,
     seasonal("UI_CHRISTMAS", "UI_CHRISTMAS_TEXT", SeasonalPopup::CHRISTMAS_SEEN)},
    {PopupKind::MODIFIERS, made<ModifiersPopup>},
    {PopupKind::ACHIEVEMENT, made<AchievementPopup>},
    {PopupKind::REPORT_BUG, made<ReportBugPopup>},
};

// The hover card has no entry in the table and is handed back as a plain node, so the caller need
// not know its class.
engine::Node& build_hover_card(engine::Node& scene) {
    return scene.add_child<InfoDisplay>();
}

}  // namespace game
