/*
 * Cycles through a list of options with two arrows and slides the text from the old option to the
 * new. An arrow goes through `_step` to `set_index`, which swaps the texts, restarts the slide
 * clock and emits; `process` then moves the labels until the clock runs out. Silent changes skip
 * the slide and the signal. The labels stay empty until an index is set, so the owner fills
 * `options` first and then picks one.
 */
#include "game/ui/multiselect_button.h"

#include <fmt/format.h>

#include "engine/core/easing.h"
#include "engine/i18n/translation_server.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

constexpr float AREA_WIDTH = 220.0f;
constexpr int TEXT_SIZE = 22;

engine::RichTextLabel& make_label(engine::Control& area, const char* name) {
    auto& label = area.add_child<engine::RichTextLabel>("", name);
    label.set_autowrap(false);
    label.set_font_size(TEXT_SIZE);
    label.set_horizontal_alignment(engine::HAlign::CENTER);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

MultiselectButton::MultiselectButton(std::string name)
    : engine::BoxContainer(false, std::move(name)) {
    set_separation(8.0f);
    button_left = &add_child<CustomButton>("<", Colors::PRESETS::SETTINGS, "Left");
    area_ = &add_child<engine::Control>("Options");
    area_->set_custom_minimum_size({AREA_WIDTH, 40.0f});
    area_->set_h_size_flags(engine::SizeFlags::EXPAND_FILL);
    // Sliding text leaves the area sideways; clipping keeps it off the arrows.
    area_->set_clip_contents(true);
    area_->set_mouse_filter(engine::MouseFilter::IGNORE);
    option_label = &make_label(*area_, "Option");
    option_label_b = &make_label(*area_, "OptionOut");
    button_right = &add_child<CustomButton>(">", Colors::PRESETS::SETTINGS, "Right");
    button_left->pressed.connect(this, [this] { _step(-1); });
    button_right->pressed.connect(this, [this] { _step(1); });
}

std::string MultiselectButton::option_text(const MultiselectOption& option) {
    if (const auto* size = std::get_if<std::pair<int, int>>(&option))
        return fmt::format("{} x {}", size->first, size->second);
    return engine::TranslationServer::get().translate(std::get<std::string>(option));
}

const MultiselectOption& MultiselectButton::get_selected_option() const {
    // Static because a reference is returned: a local would be gone by the time the caller reads
    // it. A reference to a real option lasts only while `options` is left unchanged.
    static const MultiselectOption NONE = std::string();
    return idx >= 0 && idx < static_cast<int>(options.size()) ? options[idx] : NONE;
}

void MultiselectButton::_step(int step) {
    const int count = static_cast<int>(options.size());
    if (count == 0) return;
    dir = step;
    // Adding `count` before the second remainder handles the step below zero, as C++ keeps the
    // sign: with 3 options, 0 - 1 gives -1, then 2.
    set_index(((idx + step) % count + count) % count);
}

void MultiselectButton::set_index(int index, bool silent) {
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    // Read before the label is overwritten below, as the outgoing label needs it for the slide.
    std::string old_text = option_label->get_text();
    idx = index;
    option_label->set_text(engine::escape_rich_text(option_text(options[idx])));
    if (silent) {
        slide_t_ = SLIDE_TIME;
        place_labels(1.0f);
        return;
    }
    option_label_b->set_text(std::move(old_text));
    slide_t_ = 0.0;
    place_labels(0.0f);
    // Emitted last, so a listener that asks for the selected option already gets the new one.
    option_selected.emit(options[idx]);
}

void MultiselectButton::set_index_by_option(const MultiselectOption& option) {
    int found = idx;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (options[i] == option) found = i;
    // Setting the current index again when nothing matches still refreshes the shown text. With no
    // options the call does nothing.
    set_index(found, true);
}

void MultiselectButton::process(double delta) {
    // The row lays the area out after the labels were first placed: follow its width, or the
    // option sits off the middle between the arrows.
    if (slide_t_ >= SLIDE_TIME) {
        if (area_->get_size() != placed_for_) place_labels(1.0f);
        return;
    }
    // Clamped so that the easing never gets more than 1 and the last step lands on the resting
    // place.
    slide_t_ = std::min(slide_t_ + delta, SLIDE_TIME);
    place_labels(static_cast<float>(
        engine::ease(engine::Transition::QUART, engine::Ease::OUT, slide_t_ / SLIDE_TIME)));
}

void MultiselectButton::place_labels(float t) {
    const engine::Vec2 size = area_->get_size();
    placed_for_ = size;
    const float h = option_label->get_content_height();
    const float y = (size.y - h) * 0.5f;
    // The sign of `dir` picks the side. At width 220 after ">", the new text starts at 66 and ends
    // at 0, while the old one goes from 0 to -66, their opacities crossing over.
    const float shift = size.x * static_cast<float>(dir) * SLIDE_SHARE;
    option_label->set_rect({{shift * (1.0f - t), y}, {size.x, h}});
    option_label->set_modulate(engine::Color(1, 1, 1, t));
    option_label_b->set_rect({{-shift * t, y}, {size.x, h}});
    option_label_b->set_modulate(engine::Color(1, 1, 1, 1.0f - t));
}

}  // namespace game
