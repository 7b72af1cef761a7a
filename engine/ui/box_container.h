#pragma once
// Children in a row (or a column), each at least its minimum size along the axis. The room
// left over goes to the children that expand, by their stretch ratios; when none expands, the
// row sits at the alignment. Across the axis each child fills or shrinks by its size flags.

#include "engine/ui/container.h"

namespace engine {

class BoxContainer : public Container {
public:
    enum class Alignment { BEGIN, CENTER, END };

    explicit BoxContainer(bool vertical, std::string name = "BoxContainer");

    bool is_vertical() const { return vertical_; }
    float get_separation() const { return separation_; }
    void set_separation(float separation);
    Alignment get_alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);

    Vec2 get_minimum_size() const override;

protected:
    void sort_children() override;

private:
    bool vertical_;
    float separation_ = 4.0f;
    Alignment alignment_ = Alignment::BEGIN;
};

}  // namespace engine
