/*
 * Carries a shop ball through its life: it takes and leaves slots, changes its item, merges into
 * other balls and settles what a release does. A release goes through drop_onto, which sells,
 * moves, merges, swaps or buys; the slot changes in it go through set_slot, which keeps the slot,
 * the event lists and the board's state in step. Changes to the item end in update_upgrade_status,
 * so that the sphere shows the new record. A ball that is used up is only queued for freeing, and
 * the steps after that may still read it.
 */
#include "game/shop/shop_ball.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/rules/number_format.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/table/ball.h"
#include "game/table/ball_looks.h"
#include "game/table/ball_sphere.h"
#include "game/table/table_text.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

/// Edge, level spark, score and merge arrows: drawn over the sphere.
class ShopBallOverlay : public engine::Node2D {
public:
    explicit ShopBallOverlay(ShopBall& ball) : engine::Node2D("overlay"), ball_(ball) {}

    void draw(engine::Renderer& r) override {
        const BallItem& item = *ball_.ball_item;
        const float R = Ball::RADIUS;
        Color edge = item.get_color().lerp(Color::black(), 0.3f);
        r.draw_ring({}, R - 1.2f, R + 0.6f, edge);
        int level = item.get_effect_level();
        bool plain_number = !item.is_mixed() && BallItem::is_number_ball(item.data);
        const auto& sparks = EffectManager::get().sparks();
        // Level 2 takes the picture at index 1. A level past the end of the list, or an empty
        // entry, draws no spark.
        if (level > 1 && !plain_number && static_cast<size_t>(level - 1) < sparks.size() &&
            sparks[static_cast<size_t>(level - 1)]) {
            float s = 11.0f;
            r.draw_texture_rect(sparks[static_cast<size_t>(level - 1)],
                                {{R * 0.72f - s * 0.5f, -R * 0.72f - s * 0.5f}, {s, s}});
        }
        if (!ball_.is_creative_ball()) {
            std::string label = rules::format_number(item.get_base_score(), 4, 0);
            Vec2 size = TableText::measure(label, 9);
            // The panel is as wide as the text plus 3 on each side. It runs from R - 6 to R + 5,
            // so its middle is R - 0.5, where the label is centred.
            engine::Rect2 panel{{-size.x * 0.5f - 3.0f, R - 6.0f}, {size.x + 6.0f, 11.0f}};
            r.draw_rounded_rect(panel, 4.5f, Color(0.08f, 0.08f, 0.1f, 0.85f));
            TableText::draw_centered(r, label, {0, R - 0.5f}, 9, Color::white());
        }
        if (ball_.merge_hint) {
            double t = Global::get().global_t();
            // The pulse swings between 0.2125 and 0.2875, which makes the arrows 8.5 to 11.5 wide.
            float pulse = 0.25f * (1.0f + 0.15f * static_cast<float>(std::sin(10.0 * t)));
            Color green(0.45f, 1.0f, 0.5f);
            for (int i = 0; i < 2; ++i) {
                float y = -R - 4.0f - i * 6.0f;
                float w = 40.0f * pulse;
                Vec2 tri[3] = {{-w * 0.5f, y + 4.0f}, {w * 0.5f, y + 4.0f}, {0.0f, y - 3.0f}};
                r.draw_polygon(tri, green.with_alpha(0.9f - i * 0.3f));
            }
        }
    }

private:
    ShopBall& ball_;
};

}  // namespace

ShopBall::ShopBall(ShopManager& owner, BallItemPtr item)
    : ShopItem(owner, "ShopBall"), ball_item(std::move(item)) {
    // The sphere is added before the overlay, which has to draw over it. The constructor reads the
    // member and not the parameter, which has been moved from by now; the item must not be null.
    sphere_ = &add_child<BallSphere>(Ball::RADIUS);
    add_child<ShopBallOverlay>(*this);
    set_scale({0.0f, 0.0f});
    sphere_->show(*ball_item);
}

// --- the item ------------------------------------------------------------------------------------

void ShopBall::set_item(BallItemPtr item) {
    ball_item = std::move(item);
    update_upgrade_status(false);
}

void ShopBall::set_data(BallResourcePtr definition, bool, int side) {
    ball_item->set_data(std::move(definition), side);
    update_upgrade_status(false);
}

ShopSlot* ShopBall::get_slot() const {
    return slot.get();
}

const engine::Node2D* ShopBall::slot_node() const {
    return slot.get();
}

// The order matters. The ball first leaves its old slot and the event lists, then takes the new
// slot, and reports the board change last, when slot and listener state agree. A move from one
// board slot to another therefore reports one change, and a move between two offer slots reports
// none.
void ShopBall::set_slot(ShopSlot* new_slot) {
    EventManager& events = shop.game().events;
    bool on_board = false;
    if (ShopSlot* old = slot.get()) {
        old->remove_ball(*this);
        events.unregister_ball(*this);
        on_board = old->is_inventory;
    }
    slot.reset();
    if (!new_slot) {
        if (on_board) shop.board_changed();
        return;
    }
    slot = new_slot;
    new_slot->set_ball(*this);
    engine::Node2D& container = shop.get_items_container_for_slot(*new_slot);
    if (parent() != &container) {
        // The world position is kept across the change of parent, so the ball does not jump when
        // its container changes.
        Vec2 world = get_global_position();
        reparent(container);
        set_global_position(world);
    }
    tpos = rest_position();
    if (new_slot->is_inventory) events.register_ball(*this);
    if (on_board || new_slot->is_inventory) shop.board_changed();
    update_upgrade_status(false);
}

void ShopBall::upgrade(int64_t buff, const UpgradeDef& how) {
    // The GAIA count joins whatever the sign of the buff: 3 with a count of 2 adds 5, and -5 adds
    // -3. The event carries this total and is raised only when it is above zero.
    int64_t total = buff + shop.count_gaia();
    ball_item->add_extra_score(total);
    do_twirl();
    if (how.chain && total > 0)
        shop.game().events.run_event_on_ball(event::BUFF, *this, Buff{total, how.is_moss});
    update_upgrade_status(how.do_effect);
}

void ShopBall::set_score(int64_t value) {
    // The extra score goes first, so that old buffs do not stay on top of the new base.
    ball_item->reset_extra_score();
    ball_item->set_base_score(value);
    update_upgrade_status(false);
}

void ShopBall::reset_score() {
    ball_item->reset_extra_score();
    update_upgrade_status(false);
}

void ShopBall::increase_level(int amount) {
    // The new level is worked out before the event is raised: level 4 plus 3 is cut to 5. The
    // event is raised even when the limit leaves the level as it was.
    int level = std::clamp(ball_item->level + amount, 1, MAX_LEVEL);
    shop.game().events.run_event(event::UPGRADE_BALL, Affected{*this});
    set_level(level);
}

// Takes the level as given. Only increase_level clamps, so other callers must pass a value from 1
// to MAX_LEVEL.
void ShopBall::set_level(int level) {
    ball_item->level = level;
    update_upgrade_status(false);
}

int ShopBall::get_id_level(const std::string& id) const {
    return ball_item->has_id(id) ? ball_item->level : 0;
}

void ShopBall::number_ball_after_mix() {
    ball_item->number_ball_after_mix();
    update_upgrade_status(false);
}

void ShopBall::update_upgrade_status(bool do_effect) {
    sphere_->show(*ball_item);
    if (!do_effect) return;
    EffectManager::get().upgrade_effect(get_global_position(), ball_item->get_effect_level());
    do_twirl();
}

bool ShopBall::is_creative_ball() const {
    return ball_item->has_id_on_side(CREATIVE_UPGRADE_BALL, 0);
}

// --- merging -------------------------------------------------------------------------------------

bool ShopBall::can_combine(const ShopBall& dragged) const {
    if (&dragged == this) return false;
    const BallItem& target = *ball_item;
    const BallItem& other = *dragged.ball_item;
    bool numbers = target.has_tag(BallItem::NUMBER_TAG) && other.has_tag(BallItem::NUMBER_TAG);
    // Two number balls pass even at the top level, because merging plain numbers adds score and
    // not a level.
    if (target.level >= MAX_LEVEL && !numbers) return false;
    // An upgrade ball of level 2 fits targets of level 1 or 2. Against level 3 it is not refused
    // at once but falls through to the rules below.
    if (other.has_id_on_side(UPGRADE_BALL, 0) && other.level >= target.level) return true;
    if (dragged.is_creative_ball()) return true;
    // A mixed ball needs a mixed partner of its own level with the same pair of ids, in either
    // order. It never reaches the rules below.
    if (other.is_mixed())
        return target.is_mixed() && target.level == other.level &&
               (target.get_mixed_id() == other.get_mixed_id() ||
                target.get_mixed_id() == other.get_mixed_id_flipped());
    if (numbers) return true;
    if (target.level != other.level) return false;
    return target.has_id(other.get_id_side(0)) && target.level < MAX_LEVEL;
}

bool ShopBall::try_upgrade(ShopBall& target) {
    // The match is tested before the money is taken, so a refused merge costs nothing. A ball
    // without a slot merges at price 0.
    if (!target.can_combine(*this)) return false;
    int64_t price = slot ? slot->get_price() : 0;
    if (!shop.game().player_info.try_buy(price)) return false;
    if (is_creative_ball())
        do_creative_upgrade(target);
    else
        _do_upgrade(target);
    _break();
    return true;
}

void ShopBall::_do_upgrade(ShopBall& target) {
    BallItem& into = *target.ball_item;
    // A plain number ball of base 3 dropped on another number adds 3 to its extra score. Other
    // merges raise the level by one and hand over the base score. The dragged ball's own extra
    // score is passed on in both cases.
    if (into.has_tag(BallItem::NUMBER_TAG) && !ball_item->is_mixed())
        into.add_extra_score(ball_item->get_base_score());
    else
        into.levelup(1, ball_item->get_base_score());
    into.add_temp_extra_score(ball_item->get_extra_score());
    target.update_upgrade_status(true);
    shop.refresh_card(target);
}

void ShopBall::do_creative_upgrade(ShopBall& target) {
    BallItem& into = *target.ball_item;
    if (into.has_tag(BallItem::NUMBER_TAG) && !ball_item->is_mixed())
        into.add_extra_score(1);
    else
        into.levelup(1, into.get_default_score_at_level(into.level));
    target.update_upgrade_status(true);
    shop.refresh_card(target);
}

void ShopBall::_break() {
    // Leaving the slot also takes the ball off the event lists and reports the board change. The
    // object lives on until the queued free, so it is made inert here, and callers may still pass
    // it on.
    set_slot(nullptr);
    if (shop.get_selected_ball() == this) shop.unselect_ball(*this);
    interactable = false;
    queue_free();
}

void ShopBall::drop_onto(ShopSlot* target, bool over_sell_area) {
    AudioManager::get().play("drop_ball");
    // Remembered before anything moves, because set_slot clears the ball's slot while the price,
    // the swap and the purchase report still need the old one.
    ShopSlot* from = slot.get();
    if (!from) return;
    if (over_sell_area && from->is_inventory) {
        shop.try_sell(*this);
        _break();
        shop.finish_sale(*this, ball_item);
        return;
    }
    if (!target || target == from || !target->is_inventory) return;
    ShopBall* occupant = target->get_ball();
    if (from->is_inventory) {
        if (!occupant) {
            set_slot(target);
        } else if (try_upgrade(*occupant)) {
            shop.report_upgrade(*occupant);
            shop.on_item_upgraded();
        } else {
            // The occupant steps out first, so the two balls never share a slot. Once this ball
            // has taken the target, its old slot is free for the occupant.
            occupant->set_slot(nullptr);
            set_slot(target);
            occupant->set_slot(from);
        }
        return;
    }
    if (!occupant) {
        const bool bought =
            !is_creative_ball() && shop.game().player_info.try_buy(from->get_price());
        if (!bought) return;
        set_slot(target);
        shop.buy_ball(*this, from, target, nullptr);
        shop.on_item_bought();
        return;
    }
    // An offer that cannot merge stays where it is; unlike two board balls, it never swaps with
    // the occupant.
    if (!try_upgrade(*occupant)) return;
    shop.buy_ball(*this, from, occupant->get_slot(), occupant);
    shop.report_upgrade(*occupant);
    shop.on_item_bought();
}

// --- pointer -------------------------------------------------------------------------------------

void ShopBall::select_logic(bool hover) {
    if (hover) {
        shop.select_ball(*this);
        tscale = HELD_SCALE;
    } else {
        shop.unselect_ball(*this);
        tscale = REST_SCALE;
    }
}

void ShopBall::try_drop() {
    drop_onto(shop.get_hovered_slot(), shop.is_hovering_sell_area());
}

// --- every frame ---------------------------------------------------------------------------------

void ShopBall::refresh_merge_hint() {
    merge_hint = false;
    const ShopSlot* at = slot.get();
    if (!at || !at->is_inventory) return;
    const ShopBall* selected = shop.get_selected_ball();
    // The question is put to this ball about the selected one, since the arrows mark where a merge
    // would land.
    if (selected && selected != this && can_combine(*selected)) merge_hint = true;
    if (!merge_hint && InputManager::get().is_touch()) {
        auto* hovered =
            dynamic_cast<const ShopBall*>(Global::get().hover.hovered_item_object.get());
        merge_hint = hovered && hovered != this && can_combine(*hovered);
    }
}

void ShopBall::_turn() {
    static const engine::Basis START = BallLooks::start_orientation();
    double t = Global::get().global_t();
    float x = 1.0f - twirl;
    // The twirl runs from 1 down to 0 while the turn goes from none to a full circle, fast at
    // first and slow at the end. At 0.5 the ease is 0.875, or 315 degrees. A full circle looks
    // like none, so the ball does not jump when the spin starts from rest or ends.
    float ease = 1.0f - (1.0f - x) * (1.0f - x) * (1.0f - x);
    engine::Basis turned =
        START.rotated(Vec3{0, 1, 0}, 2.0f * engine::PI * ease)
            .rotated(Vec3{0, 0, 1}, 0.2f * static_cast<float>(std::sin(3.0 * t)))
            .rotated(Vec3{1, 0, 0}, 0.15f * static_cast<float>(std::cos(3.0 * t)));
    sphere_->turn(turned);
}

void ShopBall::do_twirl() {
    // A closed shop stands still: a spin begun there would wait for the next visit to show.
    if (shop.is_open()) twirl = 1.0f;
}

void ShopBall::process(double delta) {
    follow_pointer();
    ease(delta, should_lerp);
    // At 1.5 per second a full twirl is over after about 0.67 seconds, and it stops at zero.
    twirl = std::max(0.0f, twirl - static_cast<float>(TWIRL_DECAY * delta));
    refresh_merge_hint();
}

void ShopBall::draw(engine::Renderer& r) {
    // The spin is only looks: turned when drawn (the sphere below draws after), so a shop
    // nobody sees spends nothing on it.
    _turn();
    r.draw_circle({2.0f, 4.0f}, Ball::RADIUS, Color(0, 0, 0, 0.3f));
}

}  // namespace game
