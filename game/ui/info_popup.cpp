/*
 * Builds a popup with a version line, a tab selector and two scrolling pages, and refills the
 * changing texts each time it is asked to open. The selector and the tab container are linked only
 * by index: a selection raises a signal whose handler switches the page and scrolls every view to
 * the top. The about page is filled once in the constructor, while the version and the patch notes
 * are written in open_menu.
 */
#include "game/ui/info_popup.h"

#include "engine/i18n/translation_server.h"
#include "game/data/game_info.h"
#include "game/services/analytics_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/custom_tab_container.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/toggle_selector.h"
#include "game/ui/web_link.h"
#include "game/utils/utils.h"

namespace game {

namespace {

// Shared by the tab container and each page, so a page fills the container exactly.
constexpr engine::Vec2 PAGE_SIZE{560.0f, 300.0f};
const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0xdc, 0xdf, 0xf0);

engine::RichTextLabel& text_label(engine::Control& parent, const char* name) {
    auto& label = parent.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    label.set_font_size(20);
    label.set_default_color(TEXT_COLOR);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

InfoPopup::InfoPopup() : CustomPopupMenu("InfoPopup") {
    set_title("UI_INFO");
    version_label = &text_label(*body, "Version");
    version_label->set_horizontal_alignment(engine::HAlign::CENTER);
    tab_selector = &body->add_child<ToggleSelector>();
    tab_selector->set_alignment(engine::BoxContainer::Alignment::CENTER);
    // The order of the toggles must match the order of the _page calls below, as the index of one
    // selects the other: 0 is about, 1 is the notes.
    tab_selector->add_child<CustomToggle>("UI_ABOUT").set_hide_icon(true);
    tab_selector->add_child<CustomToggle>("UI_PATCHNOTES").set_hide_icon(true);
    tab_container = &body->add_child<CustomTabContainer>();
    tab_container->set_custom_minimum_size(PAGE_SIZE);

    CustomScrollView& about = _page("About");
    auto& about_column = *about.content;
    text_label(about_column, "AboutText")
        .set_text(engine::TranslationServer::get().translate("UI_ABOUT_TEXT"));
    auto& links = about_column.add_child<engine::BoxContainer>(false, "Links");
    links.set_separation(16.0f);
    links.add_child<CustomButton>("UI_COMMUNITY", Colors::PRESETS::PURPLE)
        .pressed.connect(this, [] { WebLink::open(COMMUNITY_URL); });
    links.add_child<CustomButton>("UI_HOME_PAGE", Colors::PRESETS::SETTINGS)
        .pressed.connect(this, [] { WebLink::open(HOME_PAGE_URL); });

    patchnotes_scroll = &_page("Notes");
    notes_label = &text_label(*patchnotes_scroll->content, "NotesText");

    tab_selector->selected.connect(this, [this](int idx) {
        tab_container->set_tab(idx);
        for (CustomScrollView* view : scroll_views) view->scroll_to_top();
    });
    // This selection is silent, so the page is set by hand on the next line.
    tab_selector->select(0, /*silent=*/true);
    tab_container->set_tab(0);
}

// Adds the next page to tab_container, which must exist by then, and lists it in scroll_views so
// that a tab change also resets its scroll position.
CustomScrollView& InfoPopup::_page(const char* name) {
    auto& view = tab_container->add_child<CustomScrollView>(name);
    view.set_rect({{}, PAGE_SIZE});
    view.do_clip = true;
    auto& column = view.add_child<engine::BoxContainer>(true, "Column");
    column.set_separation(14.0f);
    // Only the width is fixed; a minimum height of 0 leaves the column free to follow its content.
    column.set_custom_minimum_size({PAGE_SIZE.x, 0.0f});
    view.set_content(&column);
    scroll_views.push_back(&view);
    return view;
}

bool InfoPopup::open_menu(double extra_delay) {
    // The texts below are refreshed whatever the base class returns, and its result is handed back
    // unchanged.
    bool opened = CustomPopupMenu::open_menu(extra_delay);
    version_label->set_text(std::string("v") + GAME_VERSION);
    const std::string& notes = AnalyticsManager::get().patchnotes;
    if (notes.empty()) {
        notes_label->set_text(engine::TranslationServer::get().translate("UI_NO_PATCHNOTES"));
    } else {
        // Outside text: every bracket shows as written, and only its line marks break lines.
        std::string text = engine::escape_rich_text(notes);
        // Escaping has turned each "[" into "[lb]", so a written "[br]" now reads "[lb]br]". The
        // replacement has to follow the escaping: "a[br][b]" becomes a line break after "a" and
        // then a literal "[b]".
        Utils::replace_all(text, "[lb]br]", "\n");
        notes_label->set_text(std::move(text));
    }
    // The notes may have changed length, so the scroll bounds have to be worked out again.
    patchnotes_scroll->_mark_bounds_dirty();
    // Made without the silent flag, which leaves the page and the scroll positions to the handler
    // connected in the constructor.
    tab_selector->select(0);
    return opened;
}

}  // namespace game
