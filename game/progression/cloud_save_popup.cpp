/*
 * Lets the player choose between the cloud copy of the save and the local one. refresh compares
 * the two, fills both cards and works out which copy to recommend; choose acts at once on the
 * recommended copy and asks for confirmation before the other. The decision goes to the cloud save
 * manager through keep_local or keep_cloud. A preview pair, when set, replaces the real saves on
 * the cards and keeps the decision from reaching the manager.
 */
#include "game/progression/cloud_save_popup.h"

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/services/cloud_save_manager.h"
#include "game/services/save_manager.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// The two copies stand on light cards, so the grey dates and the green and red words read.
const engine::Color CARD_COLOR = engine::Color::from_rgba8(0xf2, 0xee, 0xe4);
const engine::Color HEADING_COLOR = engine::Color::from_rgba8(0x22, 0x22, 0x2a);
constexpr const char* DATE_COLOR = "444444";
constexpr const char* GOOD_COLOR = "45a75cff";
constexpr const char* BAD_COLOR = "d34051ff";
constexpr float CARD_WIDTH = 230.0f;

std::string coloured(const char* colour, const std::string& text) {
    return std::string("[color=#") + colour + "]" + text + "[/color]";
}

// Describes one copy against the other: an older copy with more wins reads as older and better, in
// red and green. On a tie the second word is dropped, since neither copy has more wins.
std::string status_text(bool newer, bool better, bool tie) {
    const engine::TranslationServer& tr = engine::TranslationServer::get();
    std::string text = newer ? coloured(GOOD_COLOR, tr.translate("UI_NEWER"))
                             : coloured(BAD_COLOR, tr.translate("UI_OLDER"));
    if (!tie)
        text += " & " + (better ? coloured(GOOD_COLOR, tr.translate("UI_BETTER"))
                                : coloured(BAD_COLOR, tr.translate("UI_WORSE")));
    return text;
}

engine::RichTextLabel& card_label(engine::Control& parent, const char* name) {
    auto& label = parent.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    label.set_font_size(20);
    label.set_default_color(HEADING_COLOR);
    label.set_horizontal_alignment(engine::HAlign::CENTER);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

CloudSavePopup::CloudSavePopup() : CustomPopupMenu("CloudSavePopup") {
    set_title("UI_CLOUD_SAVE");
    auto& row = body->add_child<engine::BoxContainer>(false, "Copies");
    row.set_separation(16.0f);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    // The cards and the buttons follow the same order, cloud first. column fills the label members
    // that refresh later writes to, so both calls belong in the constructor.
    column(row, "UI_CLOUD_COPY", l_cloud_date, l_cloud_progress, l_cloud_wins);
    column(row, "UI_LOCAL_COPY", l_local_date, l_local_progress, l_local_wins);
    b_accept_cloud = &add_button("UI_KEEP_CLOUD");
    b_accept_local = &add_button("UI_KEEP_LOCAL");
    b_accept_cloud->pressed.connect(this, [this] { choose(false); });
    b_accept_local->pressed.connect(this, [this] { choose(true); });
}

// Builds one card and hands its three changing labels back through the reference parameters. The
// heading key serves both as the box's node name and, translated, as the visible heading.
engine::BoxContainer& CloudSavePopup::column(engine::BoxContainer& row, const char* heading,
                                             engine::RichTextLabel*& date,
                                             engine::RichTextLabel*& progress,
                                             engine::Label*& wins) {
    auto& card = row.add_child<engine::PanelContainer>();
    engine::StyleBox style;
    style.bg_color = CARD_COLOR;
    style.corner_radii = engine::CornerRadii(10.0f);
    style.set_content_margins(12.0f);
    card.set_style(style);
    card.set_custom_minimum_size({CARD_WIDTH, 0.0f});
    auto& box = card.add_child<engine::BoxContainer>(true, heading);
    box.set_separation(6.0f);
    card_label(box, "Heading")
        .set_text("[b]" + engine::TranslationServer::get().translate(heading) + "[/b]");
    date = &card_label(box, "Date");
    progress = &card_label(box, "Progress");
    wins = &box.add_child<engine::Label>("", "Wins");
    wins->set_font_size(28);
    wins->set_font_color(HEADING_COLOR);
    wins->set_horizontal_alignment(engine::HAlign::CENTER);
    wins->set_mouse_filter(engine::MouseFilter::IGNORE);
    return box;
}

bool CloudSavePopup::open_menu(double extra_delay) {
    const bool opened = CustomPopupMenu::open_menu(extra_delay);
    // A cloud save that arrives while the popup is open redraws the cards and may change the
    // recommendation. close_menu removes this connection, so that reopening does not stack a
    // second one.
    CloudSaveManager::get().cloud_save_available.connect(this, [this](const SaveData&) {
        if (is_open) refresh();
    });
    // Runs after the base class has opened the menu, because refresh closes it again when there is
    // no cloud copy.
    refresh();
    return opened;
}

void CloudSavePopup::open_preview(SaveData cloud, SaveData local) {
    // Both copies must be in place before open_menu, whose refresh reads them.
    preview_cloud = std::move(cloud);
    preview_local = std::move(local);
    open_menu();
}

bool CloudSavePopup::close_menu(bool play_sound) {
    // Dropping the preview here makes the next ordinary opening compare the real saves again.
    preview_cloud.reset();
    preview_local.reset();
    CloudSaveManager::get().cloud_save_available.disconnect_all(this);
    return CustomPopupMenu::close_menu(play_sound);
}

void CloudSavePopup::refresh() {
    const CloudSaveManager& cloud_saves = CloudSaveManager::get();
    // The preview comes first, then the save the manager holds as pending; with neither the
    // pointer stays null and the popup closes.
    const SaveData* cloud =
        preview_cloud
            ? &*preview_cloud
            : (cloud_saves.pending_cloud_save ? &*cloud_saves.pending_cloud_save : nullptr);
    if (!cloud) {
        engine::Log::warn("Opened with no cloud save!");
        close_menu();
        return;
    }
    const SaveData& local = preview_local ? *preview_local : SaveManager::get().save;
    // The comparison is strict, so with equal sync times the cloud copy counts as the newer one.
    is_local_newer = local.cloud_synced_at > cloud->cloud_synced_at;
    const int64_t local_wins = local.get_total_wins();
    const int64_t cloud_wins = cloud->get_total_wins();
    is_local_better = local_wins > cloud_wins;
    is_wins_tie = local_wins == cloud_wins;
    // Wins outrank time: with 12 local wins against 9 in the cloud the local copy is preferred
    // even if it is older. At 9 against 9 the newer one is preferred, and if the times match as
    // well, the cloud.
    prefer_local = is_wins_tie ? is_local_newer : is_local_better;

    l_cloud_date->set_text(
        coloured(DATE_COLOR, CloudSaveManager::format_synced_at(cloud->cloud_synced_at)));
    l_local_date->set_text(
        coloured(DATE_COLOR, CloudSaveManager::format_synced_at(local.cloud_synced_at)));
    l_local_progress->set_text(status_text(is_local_newer, is_local_better, is_wins_tie));
    // The cloud's flags are the local ones negated. On a tie the negated "better" would be true,
    // but status_text leaves that word out.
    l_cloud_progress->set_text(status_text(!is_local_newer, !is_local_better, is_wins_tie));
    l_cloud_wins->set_text(std::to_string(cloud_wins));
    l_local_wins->set_text(std::to_string(local_wins));
    using P = Colors::PRESETS;
    // The preferred copy gets the positive colour, matching the button that choose accepts without
    // asking.
    b_accept_local->set_color_preset(prefer_local ? P::POSITIVE : P::NEGATIVE);
    b_accept_cloud->set_color_preset(prefer_local ? P::NEGATIVE : P::POSITIVE);
}

void CloudSavePopup::choose(bool keep_local_copy) {
    // Compares the click with the recommendation from the last refresh; only going against it
    // leads to the overwrite question.
    if (keep_local_copy == prefer_local) {
        keep_local_copy ? keep_local() : keep_cloud();
        return;
    }
    ConfirmPopup& confirm =
        UIManager::get().open_confirm("UI_OVERWRITE_SAVE", "UI_OVERWRITE_SAVE_DESC");
    // Connected for one answer only, so an earlier question cannot act on a later one. The choice
    // is captured by value because choose has returned by the time the answer comes; a "no" leaves
    // this popup open.
    confirm.selected().connect_once(this, [this, keep_local_copy](bool yes) {
        if (!yes) return;
        keep_local_copy ? keep_local() : keep_cloud();
    });
}

void CloudSavePopup::keep_local() {
    // The preview must be tested before close_menu, which clears it; afterwards a preview would
    // look like a real choice and reject the pending save.
    if (!preview_cloud) CloudSaveManager::get().reject_pending_cloud_save();
    close_menu();
}

void CloudSavePopup::keep_cloud() {
    // The same order matters here: a previewed choice only closes the popup and leaves the
    // player's save alone.
    if (!preview_cloud) CloudSaveManager::get().accept_pending_cloud_save();
    close_menu();
}

}  // namespace game
