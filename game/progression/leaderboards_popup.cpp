/*
 * Fetches the daily leaderboard of one date and turns the answer into a header and rows, or into
 * one of two notices. Opening the popup, its refresh button and the backend's signals all lead to
 * `refresh_leaderboards`, a coroutine that waits for the backend twice. Since several can be under
 * way at once, `_refresh_id` tells a resumed one whether it is still the newest. The constructor
 * builds all controls once; later calls change only their text, visibility and rows.
 */
#include "game/progression/leaderboards_popup.h"

#include "engine/i18n/translation_server.h"
#include "engine/text/rich_text.h"
#include "game/menus/menu_texts.h"
#include "game/progression/leaderboard_entry.h"
#include "game/progression/leaderboard_mark.h"
#include "game/rules/daily_rules.h"
#include "game/services/daily_leaderboard.h"
#include "game/services/daily_manager.h"
#include "game/services/global.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

constexpr engine::Vec2 LIST_SIZE{480.0f, 320.0f};

// A legacy play type gets an empty prefix, so its header begins with the date key itself.
const char* play_type_icon(PlayType type) {
    switch (type) {
        case PlayType::UNINTERRUPTED:
            return "🏆 ";
        case PlayType::CONTINUED:
            return "⏯ ";
        case PlayType::LEGACY:
            break;
    }
    return "";
}

}  // namespace

LeaderboardsPopup::LeaderboardsPopup() : CustomPopupMenu("LeaderboardsPopup") {
    set_title("UI_LEADERBOARDS");
    header = &MenuTexts::label(*body, "Header", 22);
    auto& list = body->add_child<engine::Control>("List");
    list.set_custom_minimum_size(LIST_SIZE);
    list.set_mouse_filter(engine::MouseFilter::IGNORE);
    scroll = &list.add_child<CustomScrollView>();
    scroll->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    rows = &scroll->add_child<engine::BoxContainer>(true, "Rows");
    rows->set_separation(4.0f);
    rows->set_size({LIST_SIZE.x, 0.0f});
    scroll->set_content(rows);
    spinner = &list.add_child<LeaderboardMark>();
    spinner->set_size(LeaderboardMark::SIZE);
    spinner->set_anchors_and_offsets_preset(engine::LayoutPreset::CENTER);
    // Both notices lie in the same list area as the rows and the spinner, so
    // `refresh_leaderboards` has to hide and show them to keep them from overlapping. The
    // reference to `list` is used only while the constructor runs.
    auto notice = [&list](const char* name, const char* key) {
        engine::RichTextLabel& label = MenuTexts::label(list, name, 22);
        label.set_anchors_and_offsets_preset(engine::LayoutPreset::VCENTER_WIDE);
        label.set_offset(engine::Side::TOP, -16.0f);
        label.set_text(engine::tr(key));
        return &label;
    };
    offline_panel = notice("OfflinePanel", "UI_LEADERBOARD_OFFLINE");
    no_entry_label = notice("NoEntries", "UI_LEADERBOARD_EMPTY");
    refresh_button = &add_button("UI_REFRESH", Colors::PRESETS::SETTINGS);
    refresh_button->pressed.connect(this, [this] { run(refresh_leaderboards()); });
    DailyLeaderboard& board = DailyLeaderboard::get();
    // The online and session signals belong to one backend object, so a new backend has to be
    // connected afresh.
    board.backend_changed.connect(this, [this] { listen_to_backend(); });
    listen_to_backend();
}

// Connects to whichever backend is current at the time of the call. While the popup is closed the
// signals start nothing, because `open_menu` does its own refresh.
void LeaderboardsPopup::listen_to_backend() {
    DailyBackend& backend = DailyLeaderboard::get().backend();
    backend.online_state_changed.connect(this, [this](bool online) {
        if (online && is_open) run(refresh_leaderboards());
    });
    backend.session_started.connect(this, [this] {
        if (is_open) run(refresh_leaderboards());
    });
}

bool LeaderboardsPopup::open_menu(double extra_delay) {
    std::optional<engine::DateTime> date =
        DailyManager::get_date_from_key(UIManager::get().leaderboard_date_to_show);
    // The date is checked before the base class opens anything, so a key that gives no date leaves
    // the menu as it was and `selected_date` unchanged.
    if (!date) return false;
    selected_date = *date;
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    offline_panel->set_visible(false);
    no_entry_label->set_visible(false);
    refresh_button->set_disabled(false);
    run(refresh_leaderboards());
    return true;
}

std::vector<LeaderboardEntry*> LeaderboardsPopup::entries() const {
    std::vector<LeaderboardEntry*> found;
    // The unchecked cast relies on `rows` holding nothing but the entries that `add_row` puts
    // there.
    for (size_t i = 0; i < rows->child_count(); ++i)
        found.push_back(static_cast<LeaderboardEntry*>(rows->child(i)));
    return found;
}

// Takes away the first child until none is left, so no index shifts under the loop. The scroll
// view is told here and in `add_row` that its content changed.
void LeaderboardsPopup::clear_rows() {
    while (rows->child_count() > 0) (void)rows->remove_child(*rows->child(0));
    scroll->_mark_bounds_dirty();
}

LeaderboardEntry& LeaderboardsPopup::add_row() {
    LeaderboardEntry& row = rows->add_child<LeaderboardEntry>();
    scroll->_mark_bounds_dirty();
    return row;
}

engine::Task<> LeaderboardsPopup::refresh_leaderboards() {
    // If refresh 1 is still waiting when refresh 2 starts, the counter becomes 2; refresh 1 then
    // resumes with its own copy of 1, sees the difference and leaves the controls to refresh 2.
    int refresh = ++_refresh_id;
    refresh_button->set_disabled(true);
    clear_rows();
    spinner->set_visible(true);
    spinner->show(LeaderboardMark::Look::SPINNER);
    offline_panel->set_visible(false);
    no_entry_label->set_visible(false);
    header->set_text(engine::tr("UI_WAIT_FOR_LOGIN"));

    std::string key = DailyManager::date_to_key(selected_date);
    PlayType type = DailyManager::get().get_daily_play_type(key);
    DailyLeaderboard& board = DailyLeaderboard::get();
    // `value_or` flattens two layers: a call without a result and a result without a page both
    // leave `page` empty, which is shown as offline below.
    std::optional<LeaderboardResult> page =
        (co_await board.get_daily_leaderboard_entries(key, type)).value_or(std::nullopt);
    std::optional<engine::BackendLeaderboardEntry> own;
    if (page) own = (co_await board.get_player_daily_entry(key, type)).value_or(std::nullopt);
    // One check after both waits is enough, as nothing between them touches the controls. It has
    // to stay ahead of the first change below, or an old answer could overwrite a newer one.
    if (refresh != _refresh_id) co_return;

    spinner->set_visible(false);
    if (!page) {
        refresh_button->set_disabled(false);
        offline_panel->set_visible(true);
        co_return;
    }
    DailyBackend& backend = board.backend();
    std::string own_name = backend.own_name();
    if (own_name.empty()) {
        std::optional<engine::BackendAlias> alias = backend.current_alias();
        own_name = alias ? backend.display_name(*alias) : "???";
    }
    // The name is outside text and the label reads tags, so it is escaped before it goes between
    // the colour tags.
    header->set_text(std::string(play_type_icon(type)) + key + " [color=black]" +
                     engine::escape_rich_text(own_name) + "[/color]");
    // When the popup was closed during the wait, no rows are built and the button stays disabled;
    // the next `open_menu` enables it and refreshes again.
    if (!is_open) co_return;

    no_entry_label->set_visible(false);
    if (page->entries.empty() && !own) {
        refresh_button->set_disabled(false);
        no_entry_label->set_visible(true);
        co_return;
    }
    const Global& global = Global::get();
    int level = rules::get_daily_level(selected_date);
    const char* diff = rules::get_daily_diff_id();
    auto player_of = [](const engine::BackendLeaderboardEntry& e) {
        return e.player_alias.player ? e.player_alias.player->id : std::string();
    };
    bool own_shown = false;
    for (const auto& entry : page->entries) {
        auto score = static_cast<int64_t>(entry.score);
        // Entries are matched by player id, not by name. An empty id counts as no match, otherwise
        // two entries without a player would look like the same one.
        bool is_own = own && !player_of(*own).empty() && player_of(*own) == player_of(entry);
        own_shown = own_shown || is_own;
        add_row().setup(backend.display_name(entry.player_alias), score,
                        global.get_medal_from_score(score, level, diff), entry.position, is_own);
    }
    // With a page that ends at place 50 and the player at 73, this adds row 73 after row 50. It
    // also covers an empty page with an own entry.
    if (own && !own_shown) {
        auto score = static_cast<int64_t>(own->score);
        add_row().setup(backend.display_name(own->player_alias), score,
                        global.get_medal_from_score(score, level, diff), own->position, true);
    }
    scroll->_scroll_by(2000.0f);
    refresh_button->set_disabled(false);
}

bool LeaderboardsPopup::press(const std::string& button) {
    // Emits the signal the button's handler is connected to, so a press by name takes the same
    // path as a click and is refused while a refresh has the button disabled.
    if (!is_open || button != "refresh" || refresh_button->disabled()) return false;
    refresh_button->pressed.emit();
    return true;
}

}  // namespace game
