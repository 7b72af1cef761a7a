#pragma once
// How the table looks: the wooden frame, the rails, the cloth, the pockets with their doors,
// shields and labels, and, above the balls, the displays around the cloth (round, score, money,
// hearts, shots-left pips and the pocketed-ball row's line) where the table's layout puts them.
// It reads the table's state and draws with shapes only.

#include "engine/render/node_2d.h"

namespace game {

class Table;

class TableView : public engine::Node2D {
public:
    static constexpr int Z_TABLE = -10;
    static constexpr int Z_DISPLAYS = 6;
    /// How far the camera may stand from the table before the displays are gone.
    static constexpr float DISPLAYS_FADE_DISTANCE = 12.0f;

    explicit TableView(Table& table);

    void process(double delta) override;
    void draw(engine::Renderer& renderer) override;

private:
    Table& _table;
    engine::Node2D* _displays = nullptr;
    double _time = 0.0;
};

}  // namespace game
