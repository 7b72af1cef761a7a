/*
 * Dresses the bartender once, when he is built, and runs the shake as a countdown. Starting a
 * shake sets the timer, and the per-frame step turns it into the figure's shaking time and the
 * closing line.
 */
#include "game/shop/shop_boy.h"

#include "engine/i18n/translation_server.h"
#include "game/services/customization_manager.h"
#include "game/shop/bartender_body.h"
#include "game/shop/dialog_box.h"

namespace game {

ShopBoy::ShopBoy() : Npc("ShopBoy", std::make_unique<BartenderBody>()) {
    // The cast relies on the body type handed to Npc just above.
    auto& figure = static_cast<BartenderBody&>(*body);
    const CustomizationManager& looks = CustomizationManager::get();
    if (looks.is_halloween_applied()) {
        figure.costume = BartenderBody::Costume::HALLOWEEN;
        is_halloween = true;
    } else if (looks.is_christmas_applied()) {
        figure.costume = BartenderBody::Costume::CHRISTMAS;
        is_xmas = true;
    }
    // Clear of the bar's sign above him.
    dialog->set_position({170.0f, -165.0f});
    dialog->set_z_index(SPEECH_LAYER);
}

void ShopBoy::shake() {
    body->stop_bobbing(1.0);
    hide_text();
    shake_animation_ = is_halloween ? "shake_halloween" : is_xmas ? "shake_xmas" : "shake";
    shake_time_ = SHAKE_TIME;
}

void ShopBoy::process(double delta) {
    Npc::process(delta);
    if (shake_time_ <= 0.0) return;
    shake_time_ -= delta;
    auto& figure = static_cast<BartenderBody&>(*body);
    // The figure gets the time elapsed, not the time left. With steps of 0.25 it reads 0.25, 0.5,
    // 0.75 and then 0, and that last step speaks the line once, since later frames return early.
    figure.shaking = shake_time_ > 0.0 ? SHAKE_TIME - shake_time_ : 0.0;
    if (shake_time_ > 0.0 || shake_animation_ == "shake_xmas") return;
    say(engine::TranslationServer::get().translate("DIAL_COCKTAIL-DONE"));
}

}  // namespace game
