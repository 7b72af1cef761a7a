#pragma once
// A small picture of one cosmetic, by its type: a patch of cloth, a corner of the frame, a patch
// of the shop floor, the palette's colours side by side, or the bar's sign. The drawer's options
// and the unlock card show it.

#include "engine/ui/control.h"
#include "game/data/cosmetic.h"

namespace game {

class CosmeticPreview : public engine::Control {
public:
    CosmeticPreview();

    void set_cosmetic(CosmeticPtr cosmetic);
    void draw_control(engine::Renderer& renderer) override;

    /// Draws a cosmetic's picture into `area` of the current transform.
    static void draw_picture(engine::Renderer& renderer, const engine::Rect2& area,
                             const Cosmetic& cosmetic);

    CosmeticPtr cosmetic;
};

}  // namespace game
