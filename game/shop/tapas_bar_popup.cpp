/*
 * Lays out its widgets once in the constructor and from then on only mirrors state kept elsewhere:
 * refresh() reads the offers from the tapas bar, and the tickets and owned snacks from the player
 * info. A press on an offer cell runs press_offer(), which leaves the purchase itself to the bar's
 * buy_passive() and adds the sound and effects. The bar is looked up through bar() at each use and
 * may be null, so the methods that use it handle its absence.
 */
#include "game/shop/tapas_bar_popup.h"

#include "engine/i18n/translation_server.h"
#include "game/effects/effect_manager.h"
#include "game/rules/plural_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/shop/shop_manager.h"
#include "game/shop/snack_cell.h"
#include "game/shop/tapas_bar.h"
#include "game/table/passive_visuals.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0xdc, 0xdf, 0xf0);

}  // namespace

TapasBarPopup::TapasBarPopup() : BarPopup("TapasBarPopup") {
    const engine::TranslationServer& tr = engine::TranslationServer::get();
    set_title("UI_TAPAS_BAR");
    tickets = &add_label(*body, "Tickets", 20, TEXT_COLOR);
    nothing = &add_label(*body, "Nothing", 22, TEXT_COLOR);
    nothing->set_text(tr.translate("UI_TAPAS_NOTHING"));
    auto& offers = add_centred_row(*body, "Offers", 14.0f);
    offer_row = &offers;
    for (size_t i = 0; i < offer_cells.size(); ++i) {
        offer_cells[i] = &offers.add_child<SnackCell>(true);
        offer_cells[i]->pressed.connect(this, [this, i] { press_offer(static_cast<int>(i)); });
    }
    auto& creative_row = add_centred_row(*body, "Creative", 0.0f);
    creative_button =
        &creative_row.add_child<CustomButton>("UI_CREATIVE_PASSIVES", Colors::PRESETS::PURPLE);
    creative_button->set_custom_minimum_size({220.0f, 64.0f});
    creative_button->pressed.connect(this, [this] {
        if (GameManager* playing = game()) ShopManager::of(*playing).open_creative_picker(true);
    });
    full = &add_label(*body, "Full", 20, TEXT_COLOR);
    full->set_text(tr.translate("UI_TAPAS_FULL"));
    add_label(*body, "SnacksTitle", 20, TEXT_COLOR).set_text(tr.translate("UI_YOUR_SNACKS"));
    auto& owned = add_centred_row(*body, "Snacks", 10.0f);
    for (SnackCell*& cell : owned_cells) cell = &owned.add_child<SnackCell>(false);
}

TapasBar* TapasBarPopup::bar() const {
    GameManager* playing = game();
    return playing ? &ShopManager::of(*playing).tapas_bar : nullptr;
}

engine::Signal<>* TapasBarPopup::leave_signal() const {
    TapasBar* b = bar();
    return b ? &b->leave : nullptr;
}

// The creative button is listed first whether or not it is visible. An offer cell joins the list
// only while it holds an item, so the focus is not offered an empty plate.
std::vector<engine::BaseButton*> TapasBarPopup::first_focus_candidates() const {
    std::vector<engine::BaseButton*> out{creative_button};
    for (SnackCell* cell : offer_cells)
        if (cell->item()) out.push_back(cell);
    return out;
}

bool TapasBarPopup::press_offer(int index) {
    TapasBar* b = bar();
    if (!b) return false;
    const int slot = b->first_free_passive_slot();
    // Positions and occupancy are noted before the purchase because a successful one clears the
    // other offers; read afterwards, they would no longer tell which snacks went away.
    std::array<engine::Vec2, 3> places{};
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = offer_cells[i]->visuals().get_global_position();
    std::array<bool, 3> offered{};
    for (size_t i = 0; i < offered.size(); ++i) offered[i] = b->get_offers()[i] != nullptr;
    // A refused purchase leaves here without sound or effect, and `slot` serves as an index only
    // once the purchase has gone through.
    if (!b->buy_passive(index, slot)) return false;
    AudioManager::get().play("drop_ball");
    // The other offers are cleared away.
    for (size_t i = 0; i < places.size(); ++i)
        if (offered[i] && static_cast<int>(i) != index)
            EffectManager::get().spawn("pop", places[i], 0.0f, offer_cells[i]);
    owned_cells[static_cast<size_t>(slot)]->visuals().flash();
    return true;
}

void TapasBarPopup::refresh() {
    const TapasBar* b = bar();
    const GameManager* playing = game();
    // Outside a game the screen shows zero tickets and empty cells.
    const int held = playing ? playing->player_info.snack_tickets : 0;
    tickets->set_text(rules::apply_plural_forms(
        engine::TranslationServer::get().translate("UI_SNACK_TICKETS"), std::to_string(held)));
    // With offers standing and four full slots, the offer row and the "full" line both show and
    // every offer cell is disabled. In a creative run without offers only the creative button
    // shows, since `nothing` is held back there.
    const bool offers = b && b->has_offers();
    const bool room = b && b->first_free_passive_slot() >= 0;
    const bool creative = Global::get().creative_run();
    tickets->set_visible(!creative);
    creative_button->set_visible(creative);
    nothing->set_visible(!offers && !creative);
    offer_row->set_visible(offers);
    full->set_visible(offers && !room);
    for (size_t i = 0; i < offer_cells.size(); ++i) {
        // The item has to be set first: the next line asks the cell for it to decide whether it
        // can be pressed.
        offer_cells[i]->set_item(b ? b->get_offers()[i] : nullptr);
        offer_cells[i]->set_disabled(!room || !offer_cells[i]->item());
    }
    for (size_t i = 0; i < owned_cells.size(); ++i)
        owned_cells[i]->set_item(playing ? playing->player_info.passives[i] : nullptr);
}

}  // namespace game
