#pragma once
// One sticker in the drawer: its picture, white while unlocked and a black silhouette while
// locked, with a lock and an alert until its unlock is seen. A tap marks it seen and says which
// sticker it is and whether it may be placed.

#include "engine/core/signal.h"
#include "game/data/sticker_data.h"
#include "game/progression/drawer_option.h"

namespace game {

class StickerOption : public DrawerOption {
public:
    StickerOption();

    void setup(StickerDataPtr sticker);
    /// The alert shows while the sticker is unlocked and not seen.
    void refresh_alert();
    /// Outlined while pressed.
    void gui_input(engine::InputEvent& event) override;

    StickerDataPtr data;
    engine::Signal<StickerDataPtr, bool> clicked;

protected:
    void draw_picture(engine::Renderer& renderer, const engine::Rect2& area) override;
    void on_tap() override;
};

}  // namespace game
