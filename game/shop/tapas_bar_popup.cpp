#include "game/shop/tapas_bar_popup.h"

#include "engine/i18n/translation_server.h"
#include "game/rules/plural_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/services/effect_manager.h"
#include "game/services/global.h"
#include "game/shop/shop_manager.h"
#include "game/shop/snack_cell.h"
#include "game/shop/tapas_bar.h"
#include "game/table/passive_visuals.h"

namespace game {

namespace {

const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0xdc, 0xdf, 0xf0);

engine::RichTextLabel& add_label(engine::Node& parent, const char* name, int size) {
    auto& label = parent.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    label.set_font_size(size);
    label.set_default_color(TEXT_COLOR);
    label.set_horizontal_alignment(engine::HAlign::CENTER);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

engine::BoxContainer& add_centred_row(engine::Node& parent, const char* name, float gap) {
    auto& row = parent.add_child<engine::BoxContainer>(false, name);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    row.set_separation(gap);
    row.set_mouse_filter(engine::MouseFilter::IGNORE);
    return row;
}

}  // namespace

TapasBarPopup::TapasBarPopup() : CustomPopupMenu("TapasBarPopup") {
    const engine::TranslationServer& tr = engine::TranslationServer::get();
    set_title("UI_TAPAS_BAR");
    tickets = &add_label(*body, "Tickets", 20);
    nothing = &add_label(*body, "Nothing", 22);
    nothing->set_text(tr.translate("UI_TAPAS_NOTHING"));
    auto& offers = add_centred_row(*body, "Offers", 14.0f);
    offer_row = &offers;
    for (size_t i = 0; i < offer_cells.size(); ++i) {
        offer_cells[i] = &offers.add_child<SnackCell>(true);
        offer_cells[i]->pressed.connect(this, [this, i] { press_offer(static_cast<int>(i)); });
    }
    full = &add_label(*body, "Full", 20);
    full->set_text(tr.translate("UI_TAPAS_FULL"));
    add_label(*body, "SnacksTitle", 20).set_text(tr.translate("UI_YOUR_SNACKS"));
    auto& owned = add_centred_row(*body, "Snacks", 10.0f);
    for (SnackCell*& cell : owned_cells) cell = &owned.add_child<SnackCell>(false);
}

GameManager* TapasBarPopup::_game() const {
    return Global::get().gameManager.get();
}

TapasBar* TapasBarPopup::bar() const {
    GameManager* game = _game();
    return game ? &game->shop.tapas_bar : nullptr;
}

bool TapasBarPopup::open_menu(double extra_delay) {
    _refresh();
    return CustomPopupMenu::open_menu(extra_delay);
}

bool TapasBarPopup::close_menu(bool play_sound) {
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    if (TapasBar* b = bar()) b->leave.emit();
    return true;
}

engine::Control* TapasBarPopup::default_focus() const {
    for (SnackCell* cell : offer_cells)
        if (cell->is_visible_in_tree() && cell->item() && !cell->is_disabled()) return cell;
    return CustomPopupMenu::default_focus();
}

bool TapasBarPopup::press_offer(int index) {
    TapasBar* b = bar();
    if (!b) return false;
    const int slot = b->first_free_passive_slot();
    std::array<engine::Vec2, 3> places{};
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = offer_cells[i]->visuals().get_global_position();
    std::array<bool, 3> offered{};
    for (size_t i = 0; i < offered.size(); ++i) offered[i] = b->offers[i] != nullptr;
    if (!b->buy_passive(index, slot)) return false;
    AudioManager::get().play("drop_ball");
    // The other offers are cleared away.
    for (size_t i = 0; i < places.size(); ++i)
        if (offered[i] && static_cast<int>(i) != index)
            EffectManager::get().spawn("pop", places[i], 0.0f, offer_cells[i]);
    owned_cells[static_cast<size_t>(slot)]->visuals().flash();
    return true;
}

void TapasBarPopup::process(double delta) {
    if (is_open) _refresh();
    animate(delta);
}

void TapasBarPopup::_refresh() {
    const TapasBar* b = bar();
    const GameManager* game = _game();
    const int held = game ? game->player_info.snack_tickets : 0;
    tickets->set_text(rules::apply_plural_forms(
        engine::TranslationServer::get().translate("UI_SNACK_TICKETS"), std::to_string(held)));
    const bool offers = b && b->has_offers();
    const bool room = b && b->first_free_passive_slot() >= 0;
    nothing->set_visible(!offers);
    offer_row->set_visible(offers);
    full->set_visible(offers && !room);
    for (size_t i = 0; i < offer_cells.size(); ++i) {
        offer_cells[i]->set_item(b ? b->offers[i] : nullptr);
        offer_cells[i]->set_disabled(!room || !offer_cells[i]->item());
    }
    for (size_t i = 0; i < owned_cells.size(); ++i)
        owned_cells[i]->set_item(game ? game->player_info.passives[i] : nullptr);
}

}  // namespace game
