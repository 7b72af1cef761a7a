#pragma once
// One cosmetic in the drawer: its preview, a lock while locked, a checkbox while unlocked with a
// check mark on the equipped one, and an alert until its unlock is seen. A tap marks it seen and
// says which cosmetic it holds.

#include "engine/core/signal.h"
#include "game/data/cosmetic.h"
#include "game/progression/drawer_option.h"

namespace game {

class CustomizationOption : public DrawerOption {
public:
    CustomizationOption();

    void setup(CosmeticPtr cosmetic);
    void mark_outlined(bool on) { outlined = on; }
    void mark_checked(bool on) { checked = on; }

    CosmeticPtr cosmetic;
    bool checked = false;
    engine::Signal<CosmeticPtr> clicked;

protected:
    void draw_picture(engine::Renderer& renderer, const engine::Rect2& area) override;
    void draw_marks(engine::Renderer& renderer) override;
    void on_tap() override;
};

}  // namespace game
