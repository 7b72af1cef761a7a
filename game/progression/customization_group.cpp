/*
 * Lays out the cosmetics of one type as a titled grid and passes taps on to its owner. setup makes
 * the options and update_selection marks them; the outlined one comes from the caller, the checked
 * one from CustomizationManager, so it has to run again after either changes.
 */
#include "game/progression/customization_group.h"

#include "engine/i18n/translation_server.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "game/progression/customization_option.h"
#include "game/services/customization_manager.h"

namespace game {

CustomizationGroup::CustomizationGroup() : engine::BoxContainer(true, "CustomizationGroup") {
    set_separation(8.0f);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    title_ = &add_child<engine::Label>("", "Title");
    title_->set_font_size(24);
    title_->set_font_color(engine::Color::from_rgba8(0xfb, 0xf4, 0xe2));
    title_->set_mouse_filter(engine::MouseFilter::IGNORE);
    grid_ = &add_child<engine::GridContainer>(COLUMNS, "Grid");
    grid_->set_separation(10.0f, 10.0f);
    grid_->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void CustomizationGroup::setup(const std::string& title_key,
                               const std::vector<CosmeticPtr>& cosmetics) {
    title_key_ = title_key;
    title_->set_text(engine::tr(title_key));
    // Options are added to those already there, so a second setup would extend the group, not
    // replace it.
    for (const CosmeticPtr& cosmetic : cosmetics) {
        auto& option = grid_->add_child<CustomizationOption>();
        option.setup(cosmetic);
        option.clicked.connect(this,
                               [this](CosmeticPtr c) { cosmetic_clicked.emit(std::move(c)); });
        options.push_back(&option);
    }
}

void CustomizationGroup::update_selection(const CosmeticPtr& selected) {
    // The type is read from the first option, so there must be one and it must hold a cosmetic.
    if (options.empty() || !options.front()->cosmetic) return;
    const CosmeticPtr equipped =
        CustomizationManager::get().get_cosmetic(options.front()->cosmetic->type);
    for (CustomizationOption* option : options) {
        // The two marks are independent: one option can have both, and a null selection clears
        // every outline.
        option->mark_outlined(selected && option->cosmetic == selected);
        option->mark_checked(equipped && option->cosmetic == equipped);
    }
}

void CustomizationGroup::set_columns(int columns) {
    grid_->set_columns(columns);
}

}  // namespace game
