/*
 * Builds the whole gallery in its constructor and then only turns pages and keeps the layout
 * fitted. The arrows and swipes reach show_page through page_selector, the section toggles through
 * section_page, and both end in the same TabManager. section_first_page ties toggles to pages, so
 * it has to be filled in the order the pages are added. While the scene runs, process refits the
 * column and switches the shared hover suppression, which exit_tree gives back.
 */
#include "game/progression/gallery_screen.h"

#include "engine/core/scene_tree.h"
#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/rich_text_label.h"
#include "game/progression/gallery_set_display.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/ui/cubes_display.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/overlay.h"
#include "game/ui/passives_display.h"
#include "game/ui/scroll_selector.h"
#include "game/ui/swipe_detector.h"
#include "game/ui/tab_manager.h"
#include "game/ui/toggle_selector.h"
#include "game/ui/ui_manager.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using P = Colors::PRESETS;

const Color BACKGROUND = Color::from_rgba8(0x23, 0x20, 0x33);
const Color TITLE_COLOR = Color::from_rgba8(0xfb, 0xf4, 0xe2);
constexpr Vec2 ARROW_SIZE{64.0f, 64.0f};
constexpr Vec2 TOGGLE_SIZE{140.0f, 56.0f};
constexpr Vec2 EXIT_SIZE{150.0f, 56.0f};
constexpr float FIT_MARGIN = 8.0f;
/// The sets shown, in their order; the seasonal set has a page of its own after them.
const char* const SET_PAGES[] = {"1_CLASSIC", "2_NATURE", "3_TECH",  "4_SPOOKY",
                                 "5_FRIENDS", "6_FOOD",   "7_SPACE", "CHRISTMAS"};

constexpr float GRID_TITLE_HEIGHT = 56.0f;

/// A grid page: its title over a grid that scrolls when it is taller than the page.
template <class Grid>
void grid_page(engine::Control& pages, const char* title_key) {
    auto& page = pages.add_child<engine::Control>(title_key);
    page.set_mouse_filter(engine::MouseFilter::IGNORE);
    page.set_size(GallerySetDisplay::SIZE);
    auto& background = page.add_child<engine::ColorRect>(Color(0.0f, 0.0f, 0.0f, 0.22f));
    background.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background.set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& title = page.add_child<engine::RichTextLabel>("", "Title");
    title.set_fit_content(true);
    title.set_font_size(30);
    title.set_default_color(TITLE_COLOR);
    title.set_horizontal_alignment(engine::HAlign::CENTER);
    title.set_mouse_filter(engine::MouseFilter::IGNORE);
    title.set_position({0.0f, 10.0f});
    title.set_size({GallerySetDisplay::SIZE.x, GRID_TITLE_HEIGHT - 10.0f});
    title.set_text(engine::TranslationServer::get().translate(title_key));
    auto& scroll = page.add_child<CustomScrollView>("Scroll");
    scroll.do_clip = true;
    scroll.set_position({0.0f, GRID_TITLE_HEIGHT});
    // With a page 500 high the view runs from 56 to 492: the title's strip is left free above and
    // 8 below.
    scroll.set_size(GallerySetDisplay::SIZE - Vec2{0.0f, GRID_TITLE_HEIGHT + 8.0f});
    auto& grid = scroll.add_child<Grid>();
    // Centres the grid by its full width in cells. A grid of 6 cells with a pitch of 80, for
    // example, is 480 wide and starts at (540 - 480) / 2 = 30.
    grid.set_position({(GallerySetDisplay::SIZE.x - grid.grid_width * Grid::PITCH) * 0.5f, 0.0f});
    scroll.set_content(&grid);
}

}  // namespace

GalleryScreen::GalleryScreen() : engine::Node("GalleryScreen") {
    auto& layer = add_child<engine::CanvasLayer>("GalleryLayer");
    root_ = &layer.add_child<engine::Control>("Root");
    root_->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    root_->set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& background = root_->add_child<engine::ColorRect>(BACKGROUND, "Background");
    background.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    background.set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& swipes = root_->add_child<SwipeDetector>();
    swipes.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);

    auto& column = root_->add_child<engine::BoxContainer>(true, "Column");
    column_ = &column;
    column.set_separation(14.0f);
    column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    column.set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& title = column.add_child<engine::RichTextLabel>("", "Title");
    title.set_fit_content(true);
    title.set_font_size(40);
    title.set_default_color(TITLE_COLOR);
    title.set_horizontal_alignment(engine::HAlign::CENTER);
    title.set_mouse_filter(engine::MouseFilter::IGNORE);
    title.set_text("[b]" + engine::TranslationServer::get().translate("UI_GALLERY") + "[/b]");

    auto& page_row = column.add_child<engine::BoxContainer>(false, "PageRow");
    page_row.set_separation(10.0f);
    page_row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    page_row.set_mouse_filter(engine::MouseFilter::IGNORE);
    left_button = &page_row.add_child<CustomButton>("<", P::SETTINGS, "Left");
    left_button->set_custom_minimum_size(ARROW_SIZE);
    left_button->set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    pages = &page_row.add_child<TabManager>("Pages");
    pages->set_custom_minimum_size(GallerySetDisplay::SIZE);
    pages->time = PAGE_TIME;
    right_button = &page_row.add_child<CustomButton>(">", P::SETTINGS, "Right");
    right_button->set_custom_minimum_size(ARROW_SIZE);
    right_button->set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);

    const BallDatabase& database = BallDatabase::get();
    int page_count = 0;
    // The sets start at page 0 whether or not any of them is found.
    section_first_page.push_back(0);
    for (const char* id : SET_PAGES) {
        // A set the database does not know gets no page and is not counted, so the later sections
        // move up and no gap is left.
        if (BallSetPtr set = database.get_set_by_id(id)) {
            pages->add_child<GallerySetDisplay>(set);
            ++page_count;
        }
    }
    // The index is stored before the count goes up. With all eight sets found, the sets fill pages
    // 0 to 7, the snacks get 8 and the cubes 9, and section_first_page ends as {0, 8, 9}.
    section_first_page.push_back(page_count++);
    grid_page<PassivesDisplay>(*pages, "UI_GALLERY_SNACKS");
    section_first_page.push_back(page_count++);
    grid_page<CubesDisplay>(*pages, "UI_GALLERY_CUBES");

    navigation = &column.add_child<ToggleSelector>(false, "Navigation");
    navigation->set_separation(10.0f);
    navigation->set_alignment(engine::BoxContainer::Alignment::CENTER);
    // The order of these toggles has to match section_first_page, because a toggle's index is used
    // as the section number.
    for (const char* key : {"UI_GALLERY_BALLS", "UI_GALLERY_SNACKS", "UI_GALLERY_CUBES"})
        navigation->add_child<CustomToggle>(key).set_custom_minimum_size(TOGGLE_SIZE);

    exit_button = &root_->add_child<CustomButton>("UI_BACK", P::NEGATIVE, "Exit");
    exit_button->is_negative = true;
    exit_button->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_LEFT, 16.0f);
    exit_button->set_custom_minimum_size(EXIT_SIZE);

    // Takes both arrow buttons by reference, so it is made after the page row; its page count
    // waits for ready.
    page_selector = &add_child<ScrollSelector>(*left_button, *right_button);
    page_selector->take_swipes(swipes);
    page_selector->changed.connect(this, [this](int idx, int dir) { show_page(idx, dir); });
    // A toggle brings its section's first page in, from the right for the second toggle and
    // from the left otherwise; the arrows keep their own index.
    navigation->selected.connect(this,
                                 [this](int i) { show_page(section_page(i), i == 1 ? 1 : -1); });
    exit_button->pressed.connect(this, [this] { on_back(); });
}

int GalleryScreen::section_page(int section) const {
    // An index outside the sections, such as -1 or 3, falls back to page 0 instead of reading past
    // the vector.
    return section >= 0 && section < static_cast<int>(section_first_page.size())
               ? section_first_page[static_cast<size_t>(section)]
               : 0;
}

void GalleryScreen::show_page(int index, int dir) {
    // Choosing the page already on show does nothing, so it neither slides nor plays the sound.
    // Pressing the toggle of a section whose first page is open ends here.
    if (index == pages->cur) return;
    pages->switch_to(index, dir);
    AudioManager::get().play("slide");
}

void GalleryScreen::enter_tree() {
    engine::Node::enter_tree();
    // The back request and the exit button share on_back, so both clear the hover before leaving.
    UIManager::get().scene_back.connect(this, [this] { on_back(); });
}

void GalleryScreen::exit_tree() {
    // The flag lives in Global and outlasts this scene. Left set when the player leaves with the
    // pointer on the toggles, it would go on suppressing hover elsewhere.
    Global::get().hover.IS_HOVER_SUPPRESSED = false;
    engine::Node::exit_tree();
}

void GalleryScreen::ready() {
    // The pause belongs to the tree and not to a scene, so one still set on arrival is lifted
    // here.
    tree()->set_paused(false);
    UIManager::get().overlay().uncover();
    // The pages were all added in the constructor, so the count is final by now.
    page_selector->set_count(pages->page_count());
    navigation->select(0, /*silent=*/true);
}

void GalleryScreen::fit_to_window() {
    // The whole collection stays in view: a window smaller than it shrinks it to fit.
    const engine::Vec2 window = root_->get_size();
    const engine::Vec2 needed = column_->get_combined_minimum_size();
    // Without a measured size there is nothing to divide by; the next frame tries again.
    if (needed.x <= 0.0f || needed.y <= 0.0f) return;
    // The tighter side decides, and the 1 keeps a large window from enlarging the column. A column
    // needing 800 by 700 in a window of 1280 by 600 gets min(1, 1264 / 800, 584 / 700), about
    // 0.83.
    const float scale = std::min({1.0f, (window.x - 2.0f * FIT_MARGIN) / needed.x,
                                  (window.y - 2.0f * FIT_MARGIN) / needed.y});
    // The column keeps its full unscaled size and only the scale shrinks it, so its children are
    // laid out the same in every window.
    column_->set_size(needed);
    column_->set_scale({scale, scale});
    // Centres by the scaled size, which assumes scaling from the top left corner. In the example
    // above the column lands at about (306, 8).
    column_->set_position((window - needed * scale) * 0.5f);
}

void GalleryScreen::process(double) {
    fit_to_window();
    // The balls under the toggles must not open their cards while the pointer is on the toggles.
    const engine::Input* in = InputManager::get().input();
    // Without an input object the pointer counts as off the toggles, which lifts the suppression.
    const bool over = in && navigation->get_global_rect().has_point(in->mouse_position());
    // Writes the shared flag only when the pointer crosses the edge, not on every frame.
    if (over != over_navigation_) {
        over_navigation_ = over;
        Global::get().hover.IS_HOVER_SUPPRESSED = over;
    }
}

void GalleryScreen::on_back() {
    Global& global = Global::get();
    // The hovered item may be one of this screen's own, so it is dropped before the scene changes.
    global.hover.clear_hovered_item();
    global.scenes.go_to_main_menu();
}

}  // namespace game
