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
    float vanish = _progress(t, SHOW_LENGTH + HOLD, VANISH_LENGTH, Transition::CUBIC, Ease::IN);
    _open = show * (1.0f - vanish);
    _slide = vanish;
}

void FinalRound::draw(engine::Renderer& renderer) {
    if (_open <= 0.0f) return;
    if (!_text) {
        engine::RichItem item;
        item.text =
            engine::utf8_decode(engine::TranslationServer::get().translate("UI_FINAL_ROUND"));
        item.style.bold = true;
        engine::LayoutOptions options;
        options.font_size = 44;
        _text = engine::layout_rich_text({item}, options);
    }
    float h = HEIGHT * _open;
    float x = _slide * WIDTH;
    engine::Rect2 band{x - WIDTH * 0.5f, -h * 0.5f, WIDTH, h};
    renderer.draw_rect({band.position + engine::Vec2{0, 6}, band.size}, Color(0, 0, 0, 0.35f));
    renderer.draw_rect(band, Color(0.12f, 0.07f, 0.1f, 0.92f));
    Color gold(1.0f, 0.78f, 0.25f, 1.0f);
    renderer.draw_rect({band.position, {WIDTH, 3.0f}}, gold);
    renderer.draw_rect({band.position + engine::Vec2{0, h - 3.0f}, {WIDTH, 3.0f}}, gold);
    engine::TextDrawOptions options;
    options.modulate = gold.with_alpha(_open);
    engine::TextDrawer::get().draw(renderer, *_text, engine::Vec2{x, 0.0f} - _text->size * 0.5f,
                                   options);
}

}  // namespace game
