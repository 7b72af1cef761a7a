/*
 * Turns an unhandled Ctrl+P press into one on_key call on the screenshots object it refers to.
 */
#include "game/dev/screenshot_key.h"

#include "engine/input/key_event.h"
#include "game/dev/store_screenshots.h"
#include "game/services/global.h"

namespace game {

ScreenshotKey::ScreenshotKey(StoreScreenshots& screenshots)
    : engine::Node("ScreenshotKey"), screenshots_(screenshots) {
    // Stagger mode leaves the tree paused between presses, so this node has to keep running then
    // to receive the next one.
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void ScreenshotKey::unhandled_input(engine::InputEvent& event) {
    auto* key = dynamic_cast<engine::KeyEvent*>(&event);
    if (!key || !key->pressed || key->echo || key->scancode != SDL_SCANCODE_P ||
        !key->has_modifiers(engine::KEY_MOD_CTRL) || !Global::get().IS_DEBUG_BUILD)
        return;
    event.set_handled();
    screenshots_.on_key();
}

}  // namespace game
