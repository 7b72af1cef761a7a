#pragma once
// One cube shown in full: its picture turning gently, its name and what it does at level 1.
// The new-cube popup shows one.

#include "engine/render/texture.h"
#include "engine/ui/box_container.h"
#include "engine/ui/rich_text_label.h"
#include "game/data/ball_resource.h"

namespace game {

class CubeInfo : public engine::BoxContainer {
public:
    static constexpr float PICTURE_SIZE = 150.0f;

    CubeInfo();

    void setup(const BallResourcePtr& cube_data);
    void draw_control(engine::Renderer& renderer) override;

    engine::RichTextLabel* l_name = nullptr;
    engine::RichTextLabel* l_desc = nullptr;
    double t = 0.0;

private:
    void process(double delta) override;

    class Picture;
    Picture* picture_ = nullptr;
};

}  // namespace game
