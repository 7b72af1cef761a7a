/*
 * Lays out a title, a picture area and a description in one column, and paints the rounded card
 * behind them. Entering the tree picks font sizes for the current zoom and locale, and signals
 * repeat that until the card leaves it. That choice also voids the last fit, so the next frame
 * step shrinks the description again from the new starting size. Derived cards only fill in the
 * picture.
 */
#include "game/menus/menu_card.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/menus/menu_texts.h"
#include "game/services/global.h"
#include "game/services/text_formatter.h"
#include "game/utils/utils.h"

#include <string_view>

namespace game {

MenuCard::MenuCard(std::string name, Fonts fonts, float picture_height)
    : engine::Control(std::move(name)), fonts_(fonts), description_size_(fonts.description) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    column = &add_child<engine::BoxContainer>(true, "Column");
    column->set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT, MARGIN * 2.0f);
    column->set_separation(10.0f);
    column->set_mouse_filter(engine::MouseFilter::IGNORE);
    title_label = &MenuTexts::label(*column, "Title", fonts.title);
    picture_ = &column->add_child<engine::Control>("Picture");
    picture_->set_custom_minimum_size({0.0f, picture_height});
    picture_->set_mouse_filter(engine::MouseFilter::IGNORE);
    description_label = &MenuTexts::label(*column, "Description", fonts.description);
}

void MenuCard::enter_tree() {
    engine::Control::enter_tree();
    Global::get().zoom_changed.connect(this, [this](engine::Vec2) { apply_fonts(); });
    engine::TranslationServer::get().locale_changed.connect(
        this, [this](const std::string&) { apply_fonts(); });
    // The signals report changes only, so the sizes are set once here; this also catches a change
    // made while the card was out of the tree and disconnected.
    apply_fonts();
}

void MenuCard::exit_tree() {
    Global::get().zoom_changed.disconnect_all(this);
    engine::TranslationServer::get().locale_changed.disconnect_all(this);
    engine::Control::exit_tree();
}

void MenuCard::apply_fonts() {
    const Global& global = Global::get();
    const std::string_view locale = engine::TranslationServer::get().get_locale();
    // Prefixes are compared, so regional forms such as zh_CN count too.
    const bool cjk =
        locale.starts_with("zh") || locale.starts_with("ja") || locale.starts_with("ko");
    const bool grow = global.is_small_screen() && !(fonts_.cjk_keeps_base && cjk);
    const double zoom = global.zoom().x;
    // With a zoom of 0.5 and a title_zoom of 1.3 the helper gets 0.65; a card that does not grow
    // passes 1.0.
    Utils::apply_zoom_min_font(title_label, fonts_.title, grow ? zoom * fonts_.title_zoom : 1.0);
    Utils::apply_zoom_min_font(description_label, fonts_.description,
                               grow ? zoom * fonts_.description_zoom : 1.0);
    description_size_ = description_label->get_font_size();
    // Fitted again from the new size.
    fitted_size_ = {};
}

void MenuCard::set_title(const std::string& text) {
    title_label->set_text("[b]" + text + "[/b]");
}

void MenuCard::set_description(const std::string& text) {
    description_label->set_text(TextFormatter::format(text));
    description_label->set_visible(!text.empty());
}

void MenuCard::process(double) {
    fit_description();
}

void MenuCard::fit_description() {
    const std::string& text = description_label->get_text();
    float width = description_label->get_size().x;
    // Before layout the label has no width to wrap in, so nothing is recorded and the next frame
    // tries again. Afterwards the loop runs only when the text or the card's size has changed.
    if (width <= 0.0f || (text == fitted_text_ && get_size() == fitted_size_)) return;
    fitted_text_ = text;
    fitted_size_ = get_size();
    // What the column leaves the description inside the card's inner margin.
    float room = get_size().y - 4.0f * MARGIN - title_label->get_content_height() -
                 picture_->get_custom_minimum_size().y - 2.0f * column->get_separation();
    // Each fit restarts from the full size, so a shorter text can grow back. With a height of 320,
    // a title of 40 and a picture of 120, the room is 320 - 56 - 40 - 120 - 20 = 84. The loop
    // stops at MIN_DESCRIPTION_SIZE even if the text is still taller.
    int size = description_size_;
    description_label->set_font_size(size);
    while (size > MIN_DESCRIPTION_SIZE && description_label->get_content_height() > room)
        description_label->set_font_size(--size);
}

engine::Rect2 MenuCard::picture_rect() const {
    // The picture's position is relative to the column, so the column's own offset is added.
    return {picture_->get_position() + column->get_position(), picture_->get_size()};
}

void MenuCard::draw_control(engine::Renderer& renderer) {
    engine::Rect2 card{{MARGIN, MARGIN}, get_size() - engine::Vec2{MARGIN, MARGIN} * 2.0f};
    engine::Color face = locked ? engine::Color(0.5f, 0.5f, 0.5f, 0.5f) : tint;
    // Painted first and 6 pixels lower, so the face covers all but a strip along the bottom edge.
    renderer.draw_rounded_rect({card.position + engine::Vec2{0, 6}, card.size}, 22.0f,
                               face.darkened(0.45f));
    renderer.draw_rounded_rect(card, 22.0f, face);
    renderer.draw_rounded_rect_outline(card, 22.0f, face.lightened(0.25f), 3.0f);
    draw_picture(renderer, picture_rect());
}

}  // namespace game
