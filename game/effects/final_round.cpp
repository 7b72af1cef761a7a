/*
 * Turns the effect's time into two values, how far the banner is open and how far it has slid, and
 * draws the banner from them. `_animate` sets both and `draw` only reads them, apart from laying
 * out the text once.
 */
#include "game/effects/final_round.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_drawer.h"
#include "engine/text/utf8.h"

namespace game {

using engine::Color;
using engine::Ease;
using engine::Transition;

FinalRound::FinalRound(std::string name) : Effect(std::move(name)) {}

void FinalRound::_animate(double t) {
    float show = _progress(t, 0.0, SHOW_LENGTH, Transition::BACK, Ease::OUT);
    // The vanishing starts at 0.35 + 1.0 = 1.35 seconds.
    float vanish = _progress(t, SHOW_LENGTH + HOLD, VANISH_LENGTH, Transition::CUBIC, Ease::IN);
    // With `vanish` at 0.5 the band is half open, 37 high, and its centre has moved 280 to the
    // right.
    open_ = show * (1.0f - vanish);
    slide_ = vanish;
}

void FinalRound::draw(engine::Renderer& renderer) {
    if (open_ <= 0.0f) return;
    // Laid out at the first draw and kept by the instance, so replays use the same layout.
    if (!text_) {
        engine::RichItem item;
        item.text =
            engine::utf8_decode(engine::TranslationServer::get().translate("UI_FINAL_ROUND"));
        item.style.bold = true;
        engine::LayoutOptions options;
        options.font_size = 44;
        text_ = engine::layout_rich_text({item}, options);
    }
    float h = HEIGHT * open_;
    float x = slide_ * WIDTH;
    engine::Rect2 band{x - WIDTH * 0.5f, -h * 0.5f, WIDTH, h};
    renderer.draw_rect({band.position + engine::Vec2{0, 6}, band.size}, Color(0, 0, 0, 0.35f));
    renderer.draw_rect(band, Color(0.12f, 0.07f, 0.1f, 0.92f));
    Color gold(1.0f, 0.78f, 0.25f, 1.0f);
    renderer.draw_rect({band.position, {WIDTH, 3.0f}}, gold);
    renderer.draw_rect({band.position + engine::Vec2{0, h - 3.0f}, {WIDTH, 3.0f}}, gold);
    engine::TextDrawOptions options;
    // The text fades with the opening instead of being squashed along with the band.
    options.modulate = gold.with_alpha(open_);
    engine::TextDrawer::get().draw(renderer, *text_, engine::Vec2{x, 0.0f} - text_->size * 0.5f,
                                   options);
}

}  // namespace game
