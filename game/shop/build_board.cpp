#include "game/shop/build_board.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/rules/number_format.h"
#include "game/run/game_manager.h"
#include "game/services/global.h"
#include "game/shop/passive_slot.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/table/table_text.h"
#include "game/ui/hp_info.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/wallet.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

using engine::tr;

const Color BOARD = Color::from_rgba8(0x2a, 0x1e, 0x1c);
const Color BOARD_EDGE = Color::from_rgba8(0x8a, 0x5f, 0x3a);
const Color FELT = Color::from_rgba8(0x1f, 0x5e, 0x45);
const Color INK = Color::from_rgba8(0xf3, 0xe6, 0xcf);

}  // namespace

BuildBoard::BuildBoard(ShopManager& shop) : engine::Node2D("BuildBoard"), shop_(shop) {
    wallet_ = &add_child<Wallet>();
    hearts_ = &add_child<HpInfo>();
}

void BuildBoard::setup() {
    if (!slots_.empty()) return;
    for (int i = 0; i < ShopLayout::BUILD_SLOTS; ++i)
        slots_.push_back(&add_child<ShopSlot>(shop_, /*is_inventory=*/true, /*has_price=*/false,
                                              "BuildSlot" + std::to_string(i)));
    for (int i = 0; i < ShopLayout::PASSIVE_SLOTS; ++i)
        passive_slots_.push_back(&add_child<PassiveSlot>(shop_, "SnackSlot" + std::to_string(i)));
    items_ = &add_child<engine::Node2D>("Items");
    // The places the shop's hints point at, kept where they belong at each layout.
    TutorialManager& tutorials = TutorialManager::get();
    for (const char* name : {"center_slot", "between_slots", "passives-center"}) {
        engine::Node2D& marker = add_child<engine::Node2D>(name);
        tutorials.extra_objects[name] = &marker;
        markers_.push_back(&marker);
    }
}

void BuildBoard::apply_layout(const ShopLayout& layout) {
    layout_ = layout;
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->set_position(layout.build_slots[i]);
    for (size_t i = 0; i < passive_slots_.size(); ++i)
        passive_slots_[i]->set_position(layout.passive_slots[i]);
    hearts_->set_position(layout.hearts);
    markers_[0]->set_position(layout.build_slots[4] + Vec2{0.0f, 22.0f});
    markers_[1]->set_position((layout.build_slots[1] + layout.build_slots[2]) * 0.5f);
    Vec2 passives;
    for (Vec2 at : layout.passive_slots) passives = passives + at;
    if (!layout.passive_slots.empty())
        markers_[2]->set_position(passives / static_cast<float>(layout.passive_slots.size()));
}

void BuildBoard::update_info(int round, int64_t money, int hp) {
    Global& global = Global::get();
    round_info_visible_ = !global.is_playing_daily() && !global.creative_run();
    if (round_info_visible_ && global.chosen_difficulty) {
        int64_t required = global.get_required_score_from_diff_id(
            round, global.chosen_difficulty->id, global.chosen_cue.get());
        round_info_ = tr("UI_TARGET") + " " + rules::format_number(required, 4, 3);
    }
    update_money(money);
    update_hp(hp, /*instant=*/true);
    passives_visible_ = global.is_tapas_available();
    for (PassiveSlot* slot : passive_slots_) {
        if (passives_visible_)
            slot->enable_slot();
        else
            slot->disable_slot();
    }
}

void BuildBoard::update_money(int64_t money) {
    wallet_->update(money);
}

void BuildBoard::update_hp(int hp, bool instant) {
    hearts_->show(hp, shop_.game().counters.get_max_hp(), instant);
}

std::vector<ShopBall*> BuildBoard::get_balls() const {
    std::vector<ShopBall*> out;
    for (const ShopSlot* slot : slots_)
        if (ShopBall* ball = slot->get_ball()) out.push_back(ball);
    return out;
}

void BuildBoard::process(double) {
    wallet_->update_select(shop_.selected_ball && shop_.selected_ball->get_slot() &&
                           !shop_.selected_ball->get_slot()->is_inventory);
}

void BuildBoard::draw(engine::Renderer& r) {
    const ShopLayout& l = layout_;
    Rect2 board = l.board;
    r.draw_rounded_rect({board.position + Vec2{0, 10}, board.size}, 28.0f, Color(0, 0, 0, 0.35f));
    r.draw_rounded_rect(board, 28.0f, BOARD);
    r.draw_rounded_rect_outline(board, 28.0f, BOARD_EDGE, 5.0f);

    // The rack's felt triangle behind the ten front slots.
    Vec2 apex = l.build_slots[0], left = l.build_slots[6], right = l.build_slots[9];
    Vec2 centre = (apex + left + right) * (1.0f / 3.0f);
    auto grow = [&](Vec2 p) { return p + (p - centre).normalized() * 58.0f; };
    Vec2 tri[3] = {grow(apex), grow(left), grow(right)};
    r.draw_polygon(tri, FELT);
    Vec2 outline[4] = {tri[0], tri[1], tri[2], tri[0]};
    r.draw_polyline(outline, BOARD_EDGE.lerp(Color::white(), 0.2f), 4.0f);

    r.draw_rounded_rect(l.reserve_band, 20.0f, FELT.lerp(Color::black(), 0.35f));
    TableText::draw_centered(r, tr("UI_RESERVE"),
                             l.reserve_band.position + Vec2{l.reserve_band.size.x * 0.5f, -12.0f},
                             16, INK.with_alpha(0.8f));
    if (passives_visible_)
        r.draw_rounded_rect(l.passive_band, 20.0f, Color::from_rgba8(0x4a, 0x32, 0x22));

    // The wallet: a coin purse that fills as the money grows, and the amount.
    Vec2 w = l.wallet;
    float glow = static_cast<float>(wallet_->brightness);
    auto bright = [glow](Color c) { return Color(c.r * glow, c.g * glow, c.b * glow, c.a); };
    Rect2 purse{w - Vec2{100, 30}, {200, 60}};
    r.draw_rounded_rect(purse, 30.0f, Color(0.12f, 0.09f, 0.08f));
    r.draw_rounded_rect_outline(purse, 30.0f, bright(Color(0.95f, 0.75f, 0.3f)), 3.0f);
    for (int i = 0; i < wallet_->picture + 1; ++i)
        r.draw_circle(w + Vec2{-70.0f + i * 6.0f, -i * 3.0f}, 17.0f,
                      bright(Color(1.0f, 0.8f - i * 0.05f, 0.25f)));
    engine::Transform2D saved = r.transform();
    r.set_transform(saved * engine::Transform2D::make(w + Vec2{20, 0},
                                                      static_cast<float>(wallet_->label_rotation),
                                                      {1, 1}));
    TableText::draw_centered(r, wallet_->money_text, {}, 34, bright(Color(1.0f, 0.9f, 0.55f)));
    r.set_transform(saved);
    if (wallet_->streak_progress >= 0.0) {
        float x = purse.position.x + purse.size.x * static_cast<float>(wallet_->streak_progress);
        r.draw_line({x, purse.position.y + 6}, {x - 18, purse.end().y - 6}, Color(1, 1, 1, 0.5f),
                    6.0f);
    }
    if (round_info_visible_) TableText::draw_centered(r, round_info_, l.round_info, 22, INK);
}

}  // namespace game
