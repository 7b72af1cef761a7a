/*
 * Fills a menu with a cell for each ball and snack on offer, previews the one chosen and adds
 * copies of it to the build of a running game. The cells are made once in the constructor;
 * open_menu() then picks which of the two grids to show and sets the locks again. Cell signals
 * lead to hover_cell(), unhover_cell() and choose(), and choose() passes the item to
 * set_selected(), which alone decides what the preview shows and whether Get is enabled.
 * get_selected() needs a game from set_game() first. process() eases the pops and the flash and
 * moves the frame round the hovered cell.
 */
#include "game/shop/creative_popup.h"

#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/effect_player.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/passive_visuals.h"
#include "game/ui/ball_grid_item.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_scroll_view.h"
#include "game/ui/display_item_ball.h"
#include "game/ui/snack_grid_item.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color FRAME_COLOR = Color::from_rgba8(0xff, 0xe0, 0x82);
const Color GLOW_COLOR = Color::from_rgba8(0xff, 0xf1, 0xb8);
const Color TEXT_COLOR = Color::from_rgba8(0xdc, 0xdf, 0xf0);
constexpr float PREVIEW_SIZE = 180.0f;
constexpr float PREVIEW_ZOOM = 2.2f;
/// Narrower than this the preview stands below the grid.
constexpr float SIDE_BY_SIDE_WIDTH = 900.0f;

// Built on the first call and kept, so the reference stays valid for the rest of the program.
const std::vector<CreativePopup::Triangle>& triangles() {
    static const std::vector<CreativePopup::Triangle> TRIANGLES = [] {
        // The row lengths fix how many items fit: 6+5+4+3+2+1 makes 21 for each large set, 4+3+2
        // makes 9 for the planets and 3+2+1 makes 6 for the last. Items beyond that number get no
        // cell.
        std::vector<CreativePopup::Triangle> out;
        for (const char* set :
             {"1_CLASSIC", "2_NATURE", "3_TECH", "4_SPOOKY", "5_FRIENDS", "6_FOOD", "7_SPACE"})
            out.push_back({{set}, {6, 5, 4, 3, 2, 1}});
        // An empty set_ids is the mark by which the constructor knows to take PLANETS instead of
        // asking the database for a set.
        out.push_back({{}, {4, 3, 2}});  // the planets, listed by name below
        out.push_back({{"CHRISTMAS"}, {3, 2, 1}});
        return out;
    }();
    return TRIANGLES;
}

// Nine ids for the nine places of the {4, 3, 2} triangle, in the order in which they are laid out.
const char* const PLANETS[] = {"MERCURY", "VENUS",  "EARTH",   "MARS", "JUPITER",
                               "SATURN",  "URANUS", "NEPTUNE", "PLUTO"};

bool by_rarity(const BallResourcePtr& a, const BallResourcePtr& b) {
    return BallResource::compare_balls(*a, *b);
}

/// The droppable balls of a set, by rarity then file name.
std::vector<BallResourcePtr> droppable_of(const std::string& set_id) {
    std::vector<BallResourcePtr> out;
    for (const BallResourcePtr& ball : BallDatabase::get().get_balls_from_set(set_id))
        if (ball->can_drop) out.push_back(ball);
    // Stable, so balls that compare equal keep the order the database gave them and the layout
    // doesn't shift between runs.
    std::stable_sort(out.begin(), out.end(), by_rarity);
    return out;
}

}  // namespace

/// Four corner marks round the cell looked at, turning.
class CreativePopup::SelectionFrame : public engine::Control {
public:
    SelectionFrame() : engine::Control("SelectionFrame") {
        set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    void draw_control(engine::Renderer& renderer) override {
        // Set by process(); the control itself stays visible and simply draws nothing while no
        // cell is looked at.
        if (!shown) return;
        const float half = BallGridItem::SIZE * 0.5f;
        for (int corner = 0; corner < 4; ++corner) {
            // The corners stand a quarter turn apart (pi/2), all carried round by the shared
            // angle.
            const float a = angle + static_cast<float>(corner) * 1.5707964f;
            const Vec2 dir{std::cos(a), std::sin(a)};
            const Vec2 side{-dir.y, dir.x};
            // The tip lies half a cell out from the centre and two short strokes run back from it.
            // At angle 0 the first tip is at (half, 0) from the centre and its strokes end at
            // (half - 12, 12) and (half - 12, -12), a chevron pointing outwards.
            const Vec2 tip = centre + dir * half;
            renderer.draw_line(tip, tip + (side - dir) * 12.0f, FRAME_COLOR, 4.0f);
            renderer.draw_line(tip, tip + (-side - dir) * 12.0f, FRAME_COLOR, 4.0f);
        }
    }
    bool shown = false;
    Vec2 centre;
    float angle = 0.0f;
};

/// The light behind the preview that flashes when a copy is taken.
class CreativePopup::Glow : public engine::Control {
public:
    Glow() : engine::Control("Glow") { set_mouse_filter(engine::MouseFilter::IGNORE); }
    void draw_control(engine::Renderer& renderer) override {
        const Vec2 size = get_size();
        // The dark backing is drawn whatever the opacity; only the circle of light above it fades.
        renderer.draw_rounded_rect({{}, size}, 24.0f, Color(0.0f, 0.0f, 0.0f, 0.25f));
        if (opacity > 0.0f)
            renderer.draw_circle(size * 0.5f, size.x * 0.42f, GLOW_COLOR.with_alpha(opacity));
    }
    float opacity = 0.0f;
};

CreativePopup::CreativePopup() : CustomPopupMenu("CreativePopup") {
    set_title("UI_CREATIVE");
    layout_ = &body->add_child<engine::GridContainer>(2, "Layout");
    layout_->set_separation(20.0f, 12.0f);

    scroll = &layout_->add_child<CustomScrollView>("Grid");
    scroll->set_custom_minimum_size({COLUMN_WIDTH, GRID_HEIGHT});
    scroll->do_clip = true;
    auto& grids = scroll->add_child<engine::Control>("Grids");
    grids.set_mouse_filter(engine::MouseFilter::PASS);
    scroll->set_content(&grids);
    // Both grids share one parent and overlap at its origin, as only one is visible at a time.
    // cell_centre_in_panel() relies on this: a cell's position in its grid is then also its
    // position in the parent.
    ball_grid = &grids.add_child<engine::Control>("Balls");
    ball_grid->set_mouse_filter(engine::MouseFilter::PASS);
    passive_grid = &grids.add_child<engine::Control>("Snacks");
    passive_grid->set_mouse_filter(engine::MouseFilter::PASS);
    empty_label = &body->add_child<engine::RichTextLabel>("", "Empty");
    empty_label->set_fit_content(true);
    empty_label->set_font_size(20);
    empty_label->set_default_color(TEXT_COLOR);
    empty_label->set_horizontal_alignment(engine::HAlign::CENTER);
    empty_label->set_mouse_filter(engine::MouseFilter::IGNORE);
    empty_label->set_text(engine::TranslationServer::get().translate("UI_CREATIVE_EMPTY"));

    // The ball triangles, in their order, 80 apart.
    float offset = 0.0f;
    const std::vector<Triangle>& all = triangles();
    for (size_t t = 0; t < all.size(); ++t) {
        std::vector<BallResourcePtr> items;
        if (all[t].set_ids.empty()) {
            for (const char* id : PLANETS)
                if (BallResourcePtr planet = BallDatabase::get().get_ball_by_id(id))
                    items.push_back(planet);
        } else {
            items = droppable_of(all[t].set_ids.front());
        }
        offset = spawn_item_triangle(items, all[t].rows, offset);
        // The gap goes between triangles only, not after the last. Nine triangles with 48 rows in
        // all give 48 * 60 + 8 * 80 = 3520 as the height of the ball grid.
        if (t + 1 < all.size()) offset += TRIANGLE_GAP;
    }
    ball_grid->set_custom_minimum_size({COLUMN_WIDTH, offset});
    ball_grid->set_size({COLUMN_WIDTH, offset});
    fill_passive_grid();
    // High enough for the longer of the two grids. How far the view scrolls is set apart from
    // this, at each opening, through the minimum size.
    grids.set_size({COLUMN_WIDTH, std::max(offset, passive_grid->get_size().y)});
    grids_ = &grids;
    // Belongs to the same parent as the grids, so it scrolls with the cells and shares their
    // coordinates.
    frame_ = &grids.add_child<SelectionFrame>();

    auto& preview_column = layout_->add_child<engine::BoxContainer>(true, "Preview");
    preview_column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    preview_column.set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    preview_column.set_h_size_flags(engine::SizeFlags::SHRINK_CENTER);
    glow_ = &preview_column.add_child<Glow>();
    glow_->set_custom_minimum_size({PREVIEW_SIZE, PREVIEW_SIZE});
    preview_pivot = &glow_->add_child<engine::Control>("Pivot");
    preview_pivot->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The pivot sits in the middle of the glow, and each preview is moved back by half a cell and
    // scaled about its own centre. The zoom and the pops therefore grow evenly round the middle of
    // the glow.
    preview_pivot->set_position(Vec2{PREVIEW_SIZE, PREVIEW_SIZE} * 0.5f);
    ball_preview = &preview_pivot->add_child<BallGridItem>();
    passive_preview = &preview_pivot->add_child<SnackGridItem>();
    for (engine::Control* preview : {static_cast<engine::Control*>(ball_preview),
                                     static_cast<engine::Control*>(passive_preview)}) {
        preview->set_mouse_filter(engine::MouseFilter::IGNORE);
        preview->set_position(Vec2{-BallGridItem::SIZE, -BallGridItem::SIZE} * 0.5f);
        preview->set_pivot_offset(Vec2{BallGridItem::SIZE, BallGridItem::SIZE} * 0.5f);
    }
    ball_preview->get_display()->has_hover = false;

    get_button = &add_button("UI_GET", Colors::PRESETS::POSITIVE);
    get_button->pressed.connect(this, [this] { get_selected(); });
    // Comes last because it touches both previews and the Get button, which must exist by now. It
    // leaves the picker showing the locked ball, with Get disabled.
    set_selected(nullptr);
}

float CreativePopup::spawn_item_triangle(const std::vector<BallResourcePtr>& items,
                                         const std::vector<int>& row_lengths, float offset) {
    size_t next = 0;
    // Runs through all the rows even when the items run out, so a set with too few balls still
    // takes its full height and the triangles below don't move.
    for (int n : row_lengths) {
        // Centres a row of n cells, then shifts it left by COLUMN_SHIFT. For n = 6 this is 229 -
        // 210 - 10 = 9, for n = 1 it is 229 - 35 - 10 = 184, so each shorter row starts half a gap
        // further in.
        const float left =
            COLUMN_WIDTH * 0.5f - H_GAP * 0.5f * static_cast<float>(n) - COLUMN_SHIFT;
        for (int k = 0; k < n && next < items.size(); ++k, ++next) {
            auto& cell = ball_grid->add_child<BallGridItem>();
            cell.set_position(
                {left + H_GAP * static_cast<float>(k) + (H_GAP - BallGridItem::SIZE) * 0.5f,
                 offset});
            cell.set_data(items[next]);
            cell.set_focus_mode(engine::FocusMode::ALL);
            // The lock is tested when the signal comes, not when the cell is made, because
            // open_menu() can change it later.
            cell.hovered.connect(this, [this](BallGridItem& c) {
                hover_cell(
                    c,
                    c.is_locked() ? Global::get().locked_ball_item() : c.get_display()->ball_item,
                    false);
            });
            cell.unhovered.connect(this, [this](BallGridItem& c) { unhover_cell(c); });
            cell.pressed.connect(this, [this](BallGridItem& c) {
                choose(c.is_locked() ? nullptr : c.get_display()->ball_item);
            });
            // Keyboard and pad focus goes the same way as the pointer by emitting the cell's own
            // hovered signal, but only when the cell shows its focus.
            cell.focus_entered.connect(this, [this, &cell] {
                if (cell.shows_focus()) cell.hovered.emit(cell);
            });
            cell.focus_exited.connect(this, [this, &cell] { unhover_cell(cell); });
            ball_cells.push_back(&cell);
        }
        offset += V_GAP;
    }
    return offset;
}

void CreativePopup::fill_passive_grid() {
    std::vector<BallResourcePtr> all = BallDatabase::get().get_all_passives();
    // Sorted by the same comparison as the balls, with ties left in the database's order.
    std::stable_sort(all.begin(), all.end(), by_rarity);
    // Centres the six columns: (458 - 420) / 2 = 19. The item with index 8 then falls in column 2
    // of row 1, at x = 19 + 140 = 159 and y = 60.
    const float left = (COLUMN_WIDTH - H_GAP * PASSIVE_COLUMNS) * 0.5f;
    for (size_t i = 0; i < all.size(); ++i) {
        // Remembered so that set_selected() can tell a snack from a ball by its id alone.
        passive_ids.insert(all[i]->id);
        auto item = std::make_shared<BallItem>();
        item->set_data(all[i]);
        auto& cell = passive_grid->add_child<SnackGridItem>();
        cell.set_position({left + H_GAP * static_cast<float>(i % PASSIVE_COLUMNS),
                           V_GAP * static_cast<float>(i / PASSIVE_COLUMNS)});
        cell.set_data(item);
        cell.set_focus_mode(engine::FocusMode::ALL);
        cell.hovered.connect(this, [this](SnackGridItem& c) {
            const bool locked = c.get_display()->is_locked;
            hover_cell(c, locked ? Global::get().locked_passive_item() : c.get_display()->ball_item,
                       true);
        });
        cell.unhovered.connect(this, [this](SnackGridItem& c) { unhover_cell(c); });
        cell.pressed.connect(this, [this](SnackGridItem& c) {
            choose(c.get_display()->is_locked ? nullptr : c.get_display()->ball_item);
        });
        cell.focus_entered.connect(this, [this, &cell] {
            if (cell.shows_focus()) cell.hovered.emit(cell);
        });
        cell.focus_exited.connect(this, [this, &cell] { unhover_cell(cell); });
        passive_cells.push_back(&cell);
    }
    // Rounds up, so a last row that is only partly filled still counts: 13 snacks give (13 + 5) /
    // 6 = 3 rows, and none give 0.
    const size_t rows = (all.size() + PASSIVE_COLUMNS - 1) / PASSIVE_COLUMNS;
    passive_grid->set_size({COLUMN_WIDTH, V_GAP * static_cast<float>(rows)});
    passive_grid->set_custom_minimum_size(passive_grid->get_size());
}

void CreativePopup::set_game(GameManager& game) {
    // Held through a handle that get_selected() checks at each use, so with no game behind it a
    // press of Get is refused.
    game_ = &game;
}

bool CreativePopup::open_menu(double extra_delay) {
    // Read before the base opens the menu, since default_focus() goes by it to choose between the
    // two kinds of cell.
    getting_passives = UIManager::get().creative_passives;
    engine::Gui* gui = engine::Gui::of(tree());
    // Without a Gui the width is taken as 1280, which gives the side-by-side layout. A width of
    // exactly 900 still gets two columns.
    const float width = gui ? gui->get_viewport_size().x : 1280.0f;
    layout_->set_columns(width < SIDE_BY_SIDE_WIDTH ? 1 : 2);
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    // set_selected(nullptr) below keeps this flag as it finds it, so it must be set first for the
    // locked preview to be of the right kind.
    is_selected_passive = getting_passives;
    const AchievementManager& achievements = AchievementManager::get();
    ball_grid->set_visible(!getting_passives);
    passive_grid->set_visible(getting_passives);
    // The view scrolls as far as the grid shown reaches.
    grids_->set_custom_minimum_size(getting_passives ? passive_grid->get_size()
                                                     : ball_grid->get_size());
    // The locks are brought up to date at each opening, as more may have been met since the last
    // one. This has to come before any_unlocked(), which reads them from the cells.
    if (getting_passives) {
        for (SnackGridItem* cell : passive_cells) {
            const BallItemPtr& item = cell->get_display()->ball_item;
            cell->get_display()->set_locked(!(item && achievements.has_seen_ball(*item->data)));
        }
    } else {
        for (BallGridItem* cell : ball_cells)
            cell->update_data(cell->get_display()->display_resource);
    }
    const bool empty = !any_unlocked();
    layout_->set_visible(!empty);
    empty_label->set_visible(empty);
    scroll->scroll_to_top();
    scroll->_mark_bounds_dirty();
    UIManager::get().are_cubes_open = true;
    // A cell remembered from the last opening may belong to the grid now hidden, so neither the
    // frame nor a late unhover should find it.
    hovered_cell = nullptr;
    set_selected(nullptr);
    // Undoes the pop that set_selected() has just started, so the preview opens at rest.
    preview_scale = 1.0f;
    glow = 0.0f;
    return true;
}

bool CreativePopup::close_menu(bool play_sound) {
    // If the base refuses to close, the shared open flag and the hover are left alone, as the menu
    // is still up.
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    UIManager::get().are_cubes_open = false;
    Global::get().hover.clear_hovered_item();
    hovered_cell = nullptr;
    return true;
}

bool CreativePopup::press(const std::string& button) {
    // Answers only to "get", and only while the button itself could be pressed, so a press by name
    // obeys the same limits as a click.
    if (!is_open || button != "get" || get_button->disabled()) return false;
    return get_selected();
}

engine::Control* CreativePopup::default_focus() const {
    // The cells are searched in the order they were laid out, top row first. With everything
    // locked the choice falls to the base menu.
    if (getting_passives) {
        for (SnackGridItem* cell : passive_cells)
            if (!cell->get_display()->is_locked) return cell;
    } else {
        for (BallGridItem* cell : ball_cells)
            if (!cell->is_locked()) return cell;
    }
    return CustomPopupMenu::default_focus();
}

bool CreativePopup::any_unlocked() const {
    if (getting_passives)
        return std::any_of(passive_cells.begin(), passive_cells.end(),
                           [](SnackGridItem* c) { return !c->get_display()->is_locked; });
    return std::any_of(ball_cells.begin(), ball_cells.end(),
                       [](BallGridItem* c) { return !c->is_locked(); });
}

void CreativePopup::hover_cell(engine::Control& cell, BallItemPtr item, bool passive) {
    hovered_cell = &cell;
    Global::get().hover.set_hovered_item(cell, std::move(item),
                                         passive ? InfoKind::Passive : InfoKind::Ball);
}

void CreativePopup::unhover_cell(engine::Control& cell) {
    // When the pointer moves straight to a neighbour, the new cell's hover can arrive before the
    // old cell's unhover. The late signal is ignored here, or it would wipe out the hover just
    // set.
    if (hovered_cell != &cell) return;
    Global::get().hover.unset_hovered_item(cell);
    hovered_cell = nullptr;
}

void CreativePopup::choose(BallItemPtr item) {
    // A locked cell clears the choice.
    AudioManager::get().play(item ? "button_pos" : "button_neg");
    // Moved only here, after the sound has been picked by testing the item.
    set_selected(std::move(item));
}

void CreativePopup::set_selected(BallItemPtr item) {
    preview_scale = POP_SELECT;
    selected_item = std::move(item);
    // An item without data counts as no choice too, so the code below can use the data freely.
    // is_selected_passive isn't changed on this path, which keeps the locked preview in the kind
    // last shown.
    if (!selected_item || !selected_item->data) {
        selected_item = nullptr;
        ball_preview->set_visible(!is_selected_passive);
        passive_preview->set_visible(is_selected_passive);
        if (is_selected_passive)
            passive_preview->set_data(Global::get().locked_passive_item());
        else
            ball_preview->get_display()->set_data(BallDatabase::get().get_ball_by_id("LOCKED"));
        get_button->set_disabled(true);
        return;
    }
    // Taken from the id and not from getting_passives, so the preview and get_selected() follow
    // the item itself, whichever grid is open.
    is_selected_passive = passive_ids.contains(selected_item->data->id);
    ball_preview->set_visible(!is_selected_passive);
    passive_preview->set_visible(is_selected_passive);
    if (is_selected_passive)
        passive_preview->set_data(selected_item);
    else
        ball_preview->get_display()->set_data(selected_item->data);
    get_button->set_disabled(false);
}

bool CreativePopup::get_selected() {
    GameManager* game = game_.get();
    // Fails before any pop, flash or sound. After a success the choice stays as it was, so
    // pressing again adds another copy.
    if (!selected_item || !selected_item->data || !game) return false;
    preview_scale = POP_GET;
    glow = 1.0f;
    if (is_selected_passive) {
        // A snack goes in as a fresh BallItem sharing only the data. Handing over selected_item
        // itself would tie the build to the cell's own item and make repeated copies one and the
        // same object.
        auto item = std::make_shared<BallItem>();
        item->set_data(selected_item->data);
        item->level = 1;
        game->spawner.add_passive_item_to_build(std::move(item));
    } else {
        game->spawner.add_ball_data_to_build(selected_item->data, 1);
    }
    // Saved as a purchase is, so that a run left now and continued keeps the copy.
    ShopManager::of(*game).on_item_bought();
    AudioManager::get().play("button_pos");
    EffectPlayer::get().spawn("upgrade_lvl1", {}, 0.0f, preview_pivot);
    return true;
}

Vec2 CreativePopup::cell_centre_in_panel(const engine::Control& cell) const {
    // In the grids' own space, where the frame stands.
    return cell.get_position() + cell.get_size() * 0.5f;
}

void CreativePopup::process(double delta) {
    // Runs even while the menu is closed, unlike the preview and frame updates below.
    animate(delta);
    if (!is_open) return;
    const float dt = static_cast<float>(delta);
    // Closes a share of the remaining distance each frame: at dt = 0.016 that is 8%, so 1.3 goes
    // to 1.276. The cap at 1 makes a long frame land on the target instead of shooting past it.
    preview_scale += (1.0f - preview_scale) * std::min(5.0f * dt, 1.0f);
    glow += (0.0f - glow) * std::min(3.0f * dt, 1.0f);
    for (engine::Control* preview : {static_cast<engine::Control*>(ball_preview),
                                     static_cast<engine::Control*>(passive_preview)})
        preview->set_scale(Vec2{PREVIEW_ZOOM, PREVIEW_ZOOM} * preview_scale);
    glow_->opacity = glow;

    if (hovered_cell) frame_->centre = cell_centre_in_panel(*hovered_cell);
    // Needs both a cell of this menu and an item in the shared hover, so the frame also vanishes
    // when the hover is cleared from elsewhere.
    frame_->shown = hovered_cell && Global::get().hover.hovered_item != nullptr;
    // In radians per second, so a full turn takes about 2.1 seconds whatever the frame rate.
    frame_->angle += FRAME_TURN_RATE * dt;
    // Stretched over the whole parent on each frame, so that the centre set above, which is in the
    // parent's space, falls inside the control's own area.
    frame_->set_size(frame_->get_parent_control() ? frame_->get_parent_control()->get_size()
                                                  : Vec2{});
}

}  // namespace game
