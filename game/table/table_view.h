#pragma once
// How the table looks: the wooden frame, the rails, the cloth, the pockets with their doors,
// shields and labels, and, above the balls, the displays around the cloth (round, score, money,
// hearts, shots-left pips and the pocketed-ball row's line) where the table's layout puts them.
// It reads the table's state and its cosmetics' looks and draws with shapes only; the parts that
// never change are baked into a picture of their own and redrawn only when the camera's scale or
// offset changes.

#include "engine/render/node_2d.h"
#include "engine/render/render_target.h"
#include "game/table/table_layout.h"
#include "game/table/table_looks.h"

#include <memory>

namespace game {

class Table;

class TableView : public engine::Node2D {
public:
    static constexpr int Z_TABLE = -10;
    static constexpr int Z_DISPLAYS = 6;
    /// How far the camera may stand from the table before the displays are gone.
    static constexpr float DISPLAYS_FADE_DISTANCE = 12.0f;

    explicit TableView(Table& table);

    void draw(engine::Renderer& renderer) override;

private:
    void process(double delta) override;

    /// What the baked picture was drawn for: its pixel scale, sub-pixel offset, size and looks.
    struct BakeKey {
        float scale = 0.0f;
        engine::Vec2 offset;
        int width = 0;
        int height = 0;
        TableLooks looks;
        bool operator==(const BakeKey&) const = default;
    };
    /// The table's frame, its shadow, the rails and the cloth: all that never changes, around
    /// the table's centre.
    static constexpr engine::Rect2 STATIC_BOUNDS{
        -TableLayout::TABLE_SIZE * 0.5f - engine::Vec2{2, 2},
        TableLayout::TABLE_SIZE + engine::Vec2{12, 16}};

    void draw_cloth_and_frame(engine::Renderer& renderer);
    /// Draws the unchanging parts into the picture for `key`; false when no picture can be made.
    bool _bake(engine::Renderer& renderer, const BakeKey& key);
    void draw_static(engine::Renderer& renderer);

    Table& table_;
    engine::Node2D* displays_ = nullptr;
    double time_ = 0.0;
    std::unique_ptr<engine::RenderTarget> baked_;
    BakeKey baked_for_;
};

}  // namespace game
