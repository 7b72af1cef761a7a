#pragma once
// The creative picker: in a creative run the player takes any ball or snack already met into the
// build for free, one copy at level 1 per press of Get. The balls stand in triangles, one per
// ball set, then the planets and the seasonal balls; the snacks in a grid of their own. A ball
// or snack not met yet is dark, explains itself as the locked one and cannot be chosen; with
// nothing met at all the picker says so instead of showing a dark grid. The shop opens it for
// balls from the counter and for snacks from the tapas bar.

#include "engine/core/object.h"
#include "engine/ui/grid_container.h"
#include "game/data/ball_item.h"
#include "game/ui/custom_popup_menu.h"

#include <set>
#include <string>
#include <vector>

namespace game {

class BallGridItem;
class CustomScrollView;
class GameManager;
class SnackGridItem;

class CreativePopup : public CustomPopupMenu {
public:
    static constexpr float V_GAP = 60.0f;
    static constexpr float H_GAP = 70.0f;
    static constexpr float TRIANGLE_GAP = 80.0f;
    static constexpr float COLUMN_WIDTH = 458.0f;
    static constexpr float COLUMN_SHIFT = 10.0f;
    static constexpr float GRID_HEIGHT = 440.0f;
    static constexpr int PASSIVE_COLUMNS = 6;
    static constexpr float POP_SELECT = 1.3f;
    static constexpr float POP_GET = 1.6f;
    static constexpr float FRAME_TURN_RATE = 3.0f;

    /// The ball triangles, top to bottom: the sets' ids with their rows.
    struct Triangle {
        std::vector<std::string> set_ids;
        std::vector<int> rows;
    };

    CreativePopup();

    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;
    bool press(const std::string& button) override;
    /// The keyboard and the pad start on the first cell that can be chosen.
    engine::Control* default_focus() const override;

    /// The game whose build the picks go into, handed over by the shop that opens it.
    void set_game(GameManager& game);
    /// Lays `items` out row by row from `offset`, each row V_GAP below the last; the offset
    /// below the last row.
    float spawn_item_triangle(const std::vector<BallResourcePtr>& items,
                              const std::vector<int>& row_lengths, float offset);
    /// The choice the preview shows; null for none (Get is disabled).
    void set_selected(BallItemPtr item);
    /// Adds a copy of the choice to the build at level 1; false with nothing chosen.
    bool get_selected();

    bool getting_passives = false;
    bool is_selected_passive = false;
    BallItemPtr selected_item;
    std::set<std::string> passive_ids;
    std::vector<BallGridItem*> ball_cells;
    std::vector<SnackGridItem*> passive_cells;
    /// The cell under the pointer or the focus.
    engine::Control* hovered_cell = nullptr;
    float preview_scale = 1.0f;
    float glow = 0.0f;

    CustomScrollView* scroll = nullptr;
    engine::Control* ball_grid = nullptr;
    engine::Control* passive_grid = nullptr;
    engine::RichTextLabel* empty_label = nullptr;
    engine::Control* preview_pivot = nullptr;
    BallGridItem* ball_preview = nullptr;
    SnackGridItem* passive_preview = nullptr;
    CustomButton* get_button = nullptr;

private:
    class SelectionFrame;
    class Glow;

    void process(double delta) override;
    void fill_passive_grid();
    void hover_cell(engine::Control& cell, BallItemPtr item, bool passive);
    /// A cell pressed: its item, or null for a locked one.
    void choose(BallItemPtr item);
    void unhover_cell(engine::Control& cell);
    /// A cell is shown unlocked.
    bool any_unlocked() const;
    engine::Vec2 cell_centre_in_panel(const engine::Control& cell) const;

    engine::GridContainer* layout_ = nullptr;
    engine::Control* grids_ = nullptr;
    SelectionFrame* frame_ = nullptr;
    Glow* glow_ = nullptr;
    engine::Handle<GameManager> game_;
};

}  // namespace game
