/*
 * Builds a caption's markup from a stored key, amplitude and icon, and builds it again from the
 * same three whenever the locale changes.
 */
#include "game/ui/wiggle_label.h"

#include <fmt/format.h>

#include "engine/i18n/translation_server.h"

namespace game {

WiggleLabel::WiggleLabel(std::string name) : engine::RichTextLabel("", std::move(name)) {
    set_autowrap(false);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_horizontal_alignment(engine::HAlign::CENTER);
}

void WiggleLabel::enter_tree() {
    engine::RichTextLabel::enter_tree();
    // A node can enter the tree more than once; dropping the earlier connection first keeps it to
    // one rebuild per locale change.
    engine::TranslationServer::get().locale_changed.disconnect_all(this);
    engine::TranslationServer::get().locale_changed.connect(this, [this](const std::string&) {
        if (!raw_text.empty()) _rebuild();
    });
}

void WiggleLabel::set_text_w(std::string key, float amp, std::string new_icon) {
    // The key is stored rather than its translation, since a rebuild has to translate it afresh.
    raw_text = std::move(key);
    last_amp = amp;
    icon = std::move(new_icon);
    _rebuild();
}

std::string WiggleLabel::caption_markup(const std::string& key, float amp,
                                        const std::string& icon) {
    std::string text = engine::TranslationServer::get().translate(key);
    std::string wave =
        fmt::format("[b][wave amp={} freq={} connected=1]{}[/wave][/b]", amp, WAVE_FREQ, text);
    if (icon.empty()) return wave;
    // The icon stands outside the wave tags, so only the text moves.
    return fmt::format("[img]ui/{}.png[/img] {}", icon, wave);
}

void WiggleLabel::_rebuild() {
    set_text(caption_markup(raw_text, last_amp, icon));
}

}  // namespace game
