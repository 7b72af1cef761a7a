/*
 * Runs the tapas bar's offers, from drawing or restoring them to selling one and clearing the
 * rest. setup connects the bar to the shop's signals for passives bought, grabbed and dropped, and
 * the handlers dim, pop or restock the offers in answer. Offers saved with a run wait in
 * passives_to_load_ until the next restock uses them up. The creative and disabled states stop
 * update_passives from stocking the bar.
 */
#include "game/shop/tapas_bar.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "game/data/run_state.h"
#include "game/effects/effect_manager.h"
#include "game/rules/seed_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/customization_manager.h"
#include "game/services/global.h"
#include "game/shop/build_board.h"
#include "game/shop/npc.h"
#include "game/shop/passive_slot.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_layout.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_passive.h"
#include "game/shop/skeleton_body.h"
#include "game/shop/voucher_picture.h"
#include "game/table/table_text.h"
#include "game/ui/custom_button.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color DIM(0.41f, 0.41f, 0.41f);
/// The bar's sell zone stands where the counter has its own.
constexpr float SIGN_RISE = 325.0f;
constexpr Vec2 COUNT_FROM_SIGN{230.0f, 0.0f};
constexpr Vec2 CREATIVE_BUTTON_SIZE{180.0f, 64.0f};

// The pivot goes to the centre, so a button that scales or turns does so about its middle.
void place(CustomButton& button, const engine::Rect2& rect) {
    button.set_rect(rect);
    button.set_pivot_offset(rect.size * 0.5f);
}

// Halloween is tested first and wins if both looks apply. The costume is chosen once, when the bar
// is built.
std::unique_ptr<SkeletonBody> dressed_skeleton() {
    auto body = std::make_unique<SkeletonBody>();
    const CustomizationManager& looks = CustomizationManager::get();
    if (looks.is_halloween_applied())
        body->costume = SkeletonBody::Costume::HALLOWEEN;
    else if (looks.is_christmas_applied())
        body->costume = SkeletonBody::Costume::CHRISTMAS;
    return body;
}

}  // namespace

TapasBar::TapasBar(ShopManager& shop, GameManager& game)
    : engine::Node2D("TapasBar"), shop_(shop), game_(game) {
    skeleton_ = &add_child<Npc>("Skeleton", dressed_skeleton());
    skeleton_->set_z_index(-1);
    for (size_t i = 0; i < offer_slots_.size(); ++i)
        offer_slots_[i] = &add_child<PassiveSlot>(shop, "OfferSlot" + std::to_string(i),
                                                  /*is_inventory=*/false);
    items_ = &add_child<engine::Node2D>("Items");
    sell_zone_ = &add_child<SellZone>(shop);
    move_button_ = &add_child<CustomButton>("UI_TO_COUNTER", Colors::PRESETS::YELLOW);
    move_button_->pressed.connect(this, [this] { leave.emit(); });
    creative_button_ = &add_child<CustomButton>("UI_CREATIVE_PASSIVES", Colors::PRESETS::PURPLE);
    creative_button_->pressed.connect(this, [this] { shop_.open_creative_picker(true); });
    // Stays hidden until setup_creative shows it.
    creative_button_->hide();
}

// The signals belong to the shop, not to this bar, so the handlers can also be called for a
// passive from the player's own slots.
void TapasBar::setup() {
    shop_.passive_bought.connect(this, [this](ShopPassive& p) { _on_passive_bought(p); });
    shop_.passive_grabbed.connect(this, [this](ShopPassive& p) { _on_passive_grabbed(p); });
    shop_.passive_dropped.connect(this, [this](ShopPassive&) { _on_passive_dropped(); });
}

void TapasBar::apply_layout(const ShopLayout& layout) {
    // The bar reuses the counter's layout, moved sideways: with the counter at 0 and the bar at
    // 1900, each place shifts by 1900.
    const Vec2 shift{layout.tapas_x() - layout.counter_x, 0.0f};
    for (size_t i = 0; i < offer_slots_.size(); ++i)
        offer_slots_[i]->set_position(layout.offers[i] + shift);
    skeleton_->set_position(layout.shopkeeper + shift);
    sell_zone_->set_position(layout.sell_zone.center() + shift);
    sell_zone_->set_size(layout.sell_zone.size);
    // Back toward the counter, where the counter has its door to the cocktail bar.
    engine::Rect2 back = layout.cocktail_door;
    back.position += shift;
    place(*move_button_, back);
    // Where the middle offer would stand.
    place(*creative_button_,
          {layout.offers[1] + shift - CREATIVE_BUTTON_SIZE * 0.5f, CREATIVE_BUTTON_SIZE});
    // Offers are children of items_ and not of their slots, so moving a slot doesn't carry its
    // offer along; the target has to be set anew.
    for (PassiveSlot* slot : offer_slots_)
        if (ShopPassive* offer = slot->get_passive()) offer->tpos = offer->rest_position();
}

std::vector<engine::Control*> TapasBar::focus_places() const {
    std::vector<engine::Control*> places;
    for (PassiveSlot* slot : offer_slots_) places.push_back(slot->focus);
    places.insert(places.end(), {sell_zone_->focus, creative_button_, move_button_});
    return places;
}

// The first filled offer, else the creative button if it shows, else the way back, so there is a
// result even with an empty bar.
engine::Control& TapasBar::default_focus() const {
    for (PassiveSlot* slot : offer_slots_)
        if (!slot->is_empty()) return *slot->focus;
    if (creative_button_->is_visible()) return *creative_button_;
    return *move_button_;
}

void TapasBar::free_offers() {
    for (PassiveSlot* slot : offer_slots_) slot->empty();
    held_offer_.reset();
}

// Clears the bar first, then stocks it only if the player has a snack ticket. Otherwise the
// waiting offers are dropped too, so they can't turn up in a later restock.
void TapasBar::update_passives() {
    free_offers();
    if (!creative_ && !disabled_ && game_.player_info.snack_tickets > 0)
        restock_passives(true);
    else
        passives_to_load_.clear();
}

// Waiting offers take precedence over a new draw. With override_seed the shared random generator
// is left as it is instead of being seeded for this restock.
void TapasBar::restock_passives(bool override_seed) {
    free_offers();
    std::array<BallItemPtr, OFFER_COUNT> offers{};
    if (!passives_to_load_.empty()) {
        for (size_t i = 0; i < offers.size() && i < passives_to_load_.size(); ++i)
            offers[i] = passives_to_load_[i];
    } else {
        const Global& global = Global::get();
        // Seeding by level and tickets used makes the draw repeatable within a run's seed: level 5
        // with 2 tickets used gives an offset of 7.
        if (!override_seed)
            engine::Random::shared().seed(rules::seed_with_offset(
                global.seed(), int64_t{game_.counters.level_number} + snack_tickets_used_));
        BallDatabase::SnackDraw draw;
        // The ids of the snacks the player holds go to the draw as exclusions.
        for (const BallItemPtr& held : game_.player_info.passives)
            if (held && held->data) draw.excluded_ids.push_back(held->data->id);
        draw.offered_sets = shop_.get_sets_offered();
        draw.level = game_.counters.level_number;
        draw.extra_sets_revealed = shop_.has_extra_sets() && shop_.get_sets_offered().size() >= 3;
        offers = BallDatabase::get().get_three_passives(std::move(draw));
    }
    for (size_t i = 0; i < offers.size(); ++i) {
        // A null entry leaves its own slot empty; the others keep their places because the index
        // is also the slot's.
        if (!offers[i]) continue;
        AchievementManager::get().mark_ball_as_seen(*offers[i]);
        ShopPassive& offer = items_->add_child<ShopPassive>(shop_, offers[i]);
        offer.set_global_position(offer_slots_[i]->get_global_position());
        offer.set_slot(offer_slots_[i]);
    }
    // Waiting offers serve once, and the next restock draws new ones.
    passives_to_load_.clear();
}

// The index is the slot's, and an empty slot gives null.
std::array<BallItemPtr, TapasBar::OFFER_COUNT> TapasBar::get_offers() const {
    std::array<BallItemPtr, OFFER_COUNT> offers{};
    for (size_t i = 0; i < offers.size(); ++i)
        if (const ShopPassive* offer = offer_slots_[i]->get_passive())
            offers[i] = offer->passive_item;
    return offers;
}

std::vector<BallItemPtr> TapasBar::get_shop_passive_items() const {
    const auto offers = get_offers();
    return {offers.begin(), offers.end()};
}

// Appends to the state's list, so that list should come in empty. Nulls are written as well to
// keep each offer's slot, and items are copied so later changes to the live ones don't reach the
// saved state.
void TapasBar::write_into(RunState& state) const {
    state.snack_tickets_used = snack_tickets_used_;
    for (const BallItemPtr& item : get_shop_passive_items())
        state.shop_passives.push_back(item ? std::make_shared<BallItem>(*item) : nullptr);
}

// Only sets the offers aside; they appear when restock_passives next runs.
void TapasBar::restore_from(const RunState& state) {
    snack_tickets_used_ = state.snack_tickets_used;
    passives_to_load_ = state.shop_passives;
}

void TapasBar::setup_creative() {
    creative_ = true;
    creative_button_->show();
    for (PassiveSlot* slot : offer_slots_) slot->disable_slot();
    free_offers();
    passives_to_load_.clear();
}

// Nothing in this file sets disabled_ back, and buy_passive and is_hovering_sell_area refuse while
// it is set.
void TapasBar::disable_tapas_bar() {
    disabled_ = true;
    free_offers();
    hide();
    set_process_mode(engine::ProcessMode::DISABLED);
}

bool TapasBar::is_hovering_sell_area() const {
    return !disabled_ && is_visible() && sell_zone_->refresh_hover();
}

// A null entry counts as free; -1 means that no place is left.
int TapasBar::first_free_passive_slot() const {
    const auto& slots = game_.player_info.passives;
    auto it = std::find(slots.begin(), slots.end(), nullptr);
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

bool TapasBar::has_offers() const {
    return std::any_of(offer_slots_.begin(), offer_slots_.end(),
                       [](const PassiveSlot* s) { return !s->is_empty(); });
}

// All checks come before the first change, so a refused purchase leaves everything as it was. Both
// indexes count from 0.
bool TapasBar::buy_passive(int offer, int passive_slot) {
    if (disabled_ || offer < 0 || offer >= OFFER_COUNT) return false;
    ShopPassive* taken = offer_slots_[static_cast<size_t>(offer)]->get_passive();
    const auto& board = shop_.get_board().get_passive_slots();
    if (!taken || passive_slot < 0 || passive_slot >= static_cast<int>(board.size())) return false;
    PassiveSlot& into = *board[static_cast<size_t>(passive_slot)];
    if (!into.is_empty() || game_.player_info.snack_tickets <= 0) return false;
    // The snack moves to the board before the purchase is reported, because the handler for a
    // bought passive pops the other offers and may restock, which empties the offer slots.
    taken->set_slot(&into);
    shop_.buy_passive(*taken);
    shop_.on_item_bought();
    return true;
}

// One ticket buys one of the offers: the others pop and are freed. A new set comes only while
// tickets remain.
void TapasBar::_on_passive_bought(ShopPassive& taken) {
    for (PassiveSlot* slot : offer_slots_) {
        ShopPassive* offer = slot->get_passive();
        if (!offer || offer == &taken) continue;
        EffectManager::get().spawn("pop", offer->get_global_position());
        slot->empty();
    }
    _on_passive_dropped();
    if (game_.player_info.snack_tickets > 0) restock_passives();
}

void TapasBar::_on_passive_grabbed(ShopPassive& held) {
    const PassiveSlot* from = held.get_slot();
    // A passive with no slot, or one of the player's own, leaves the offers undimmed.
    if (!from || from->is_inventory) return;
    held_offer_ = &held;
    for (PassiveSlot* slot : offer_slots_) {
        ShopPassive* offer = slot->get_passive();
        // The slot the snack came from stays bright; the others dim even when empty.
        if (slot == from) continue;
        slot->set_modulate(DIM);
        if (offer) offer->set_modulate(DIM);
    }
}

// Also called after a purchase. It resets all the slots and offers, since which ones were dimmed
// is not recorded.
void TapasBar::_on_passive_dropped() {
    held_offer_.reset();
    for (PassiveSlot* slot : offer_slots_) {
        slot->set_modulate(Color::white());
        if (ShopPassive* offer = slot->get_passive()) offer->set_modulate(Color::white());
    }
}

void TapasBar::process(double) {
    const ShopPassive* held = held_offer_.get();
    for (PassiveSlot* slot : offer_slots_) {
        ShopPassive* offer = slot->get_passive();
        if (!offer) continue;
        // While an offer is held the others draw back upward by RETRACT. With none held the target
        // is zero for all, so they glide back.
        const Vec2 target = held && offer != held ? Vec2{0.0f, -RETRACT} : Vec2{};
        // Moves a fixed share of the remaining way on each call, so the motion slows as it nears
        // the target.
        offer->offset += (target - offer->offset) * RETRACT_EASE;
    }
}

void TapasBar::draw(engine::Renderer& r) {
    if (shown_count_ <= 0) return;
    // Placed from the middle offer slot, 325 up and 230 to the right, so the count follows the
    // layout.
    const Vec2 at = offer_slots_[1]->get_position() + Vec2{0.0f, -SIGN_RISE} + COUNT_FROM_SIGN;
    VoucherPicture::draw(r, engine::Transform2D::make(at + Vec2{20.0f, 0.0f}, 0.0f, {1, 1}), false);
    TableText::draw_centered(r, std::to_string(shown_count_), at - Vec2{26.0f, 0.0f}, 28,
                             Color::white());
}

}  // namespace game
