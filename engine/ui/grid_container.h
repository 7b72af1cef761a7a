#pragma once
// Children in rows of `columns`, filled left to right, top to bottom. A column is as wide as
// its widest child's minimum, a row as tall as its tallest; columns holding a child that
// expands horizontally share the spare width evenly, rows likewise for the height.

#include "engine/ui/container.h"

namespace engine {

class GridContainer : public Container {
public:
    explicit GridContainer(int columns = 1, std::string name = "GridContainer");

    int get_columns() const { return columns_; }
    void set_columns(int columns);
    float get_h_separation() const { return h_separation_; }
    float get_v_separation() const { return v_separation_; }
    void set_separation(float horizontal, float vertical);

    Vec2 get_minimum_size() const override;

protected:
    void sort_children() override;

private:
    struct Tracks {
        std::vector<float> widths, heights;
        std::vector<bool> wide, tall;  // expanding columns and rows
    };
    Tracks _measure(const std::vector<Control*>& kids) const;

    int columns_;
    float h_separation_ = 4.0f;
    float v_separation_ = 4.0f;
};

}  // namespace engine
