/*
 * Shows what the player owns in the shop: the ball and snack slots, money, hearts, tickets, the
 * rounds map and the run's chosen items. The constructor adds the info nodes, `setup` adds slots
 * and markers, and `apply_layout` places them, so `setup` has to run first. The update methods put
 * the run's values into child nodes and flags. `draw` reads these back with the stored layout and
 * paints the board, purse, tickets and icons itself, while `process` advances the snack ping and
 * tells the wallet about the selection.
 */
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
#include "game/shop/voucher_picture.h"
#include "game/table/table_text.h"
#include "game/ui/hp_info.h"
#include "game/ui/item_disc.h"
#include "game/ui/rounds_map.h"
#include "game/ui/ticket_counter_label.h"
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
const Color SHADOW = Color(0, 0, 0, 0.35f);
constexpr float BOARD_RADIUS = 28.0f;
constexpr Vec2 SHADOW_OFFSET{0.0f, 10.0f};
const Color FELT = Color::from_rgba8(0x1f, 0x5e, 0x45);
const Color INK = Color::from_rgba8(0xf3, 0xe6, 0xcf);
constexpr double PING_TIME = 0.4;
constexpr float ICON_STEP = 52.0f;
constexpr int ICON_SIZE = 36;

}  // namespace

BuildBoard::BuildBoard(ShopManager& shop) : engine::Node2D("BuildBoard"), shop_(shop) {
    wallet_ = &add_child<Wallet>();
    hearts_ = &add_child<HpInfo>();
    rounds_map_ = &add_child<RoundsMap>();
    snack_counter_ = &add_child<TicketCounterLabel>(true);
    cocktail_counter_ = &add_child<TicketCounterLabel>(false);
    Global::get().shop_select_changed.connect(
        this, [this](bool selected, const BallItemPtr&, bool is_passive) {
            // Only a selected item that is not a passive counts as priced. A change that arrives
            // while the board is hidden is ignored, and the flag keeps its last value until the
            // next one.
            if (is_visible_in_tree()) priced_selection_ = selected && !is_passive;
        });
}

void BuildBoard::setup() {
    // A second call does nothing, so slots and markers are not added twice.
    if (!slots_.empty()) return;
    for (int i = 0; i < ShopLayout::BUILD_SLOTS; ++i)
        slots_.push_back(&add_child<ShopSlot>(shop_, /*is_inventory=*/true, /*has_price=*/false,
                                              "BuildSlot" + std::to_string(i)));
    for (int i = 0; i < ShopLayout::PASSIVE_SLOTS; ++i)
        passive_slots_.push_back(&add_child<PassiveSlot>(shop_, "SnackSlot" + std::to_string(i)));
    items_ = &add_child<engine::Node2D>("Items");
    // The places the shop's hints point at, kept where they belong at each layout.
    TutorialManager& tutorials = TutorialManager::get();
    // The order of these names matters: `apply_layout` finds the markers by index 0, 1 and 2.
    for (const char* name : {"center_slot", "between_slots", "passives-center"}) {
        engine::Node2D& marker = add_child<engine::Node2D>(name);
        tutorials.extra_objects[name] = &marker;
        markers_.push_back(&marker);
    }
}

// Needs a layout with a position for each slot that `setup` made, as the loops index it without a
// check. The copy kept here is what the drawing methods read.
void BuildBoard::apply_layout(const ShopLayout& layout) {
    layout_ = layout;
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->set_position(layout.build_slots[i]);
    for (size_t i = 0; i < passive_slots_.size(); ++i)
        passive_slots_[i]->set_position(layout.passive_slots[i]);
    hearts_->set_position(layout.hearts);
    // The first marker sits 22 units below the fifth slot, the second halfway between the second
    // and third slots.
    markers_[0]->set_position(layout.build_slots[4] + Vec2{0.0f, 22.0f});
    markers_[1]->set_position((layout.build_slots[1] + layout.build_slots[2]) * 0.5f);
    Vec2 passives;
    for (Vec2 at : layout.passive_slots) passives = passives + at;
    // The third marker goes to the average of the snack positions. An empty list would mean
    // dividing by zero, so the marker then stays where it was.
    if (!layout.passive_slots.empty())
        markers_[2]->set_position(passives / static_cast<float>(layout.passive_slots.size()));
    // The map draws at its own size, shrunk into its place.
    const float shrink = layout.rounds_map.size.x / RoundsMap::MIN_SIZE.x;
    // The scale comes from the width alone and applies to both axes, so the map keeps its
    // proportions. A place half as wide as `MIN_SIZE` gives 0.5, and the height is halved too.
    rounds_map_->set_size(RoundsMap::MIN_SIZE);
    rounds_map_->set_scale({shrink, shrink});
    rounds_map_->set_position(layout.rounds_map.position);
}

void BuildBoard::update_info(int round, int64_t money, int hp) {
    Global& global = Global::get();
    // Daily and creative games show no target score.
    round_info_visible_ = !global.is_playing_daily() && !global.creative_run();
    if (round_info_visible_ && global.chosen_difficulty) {
        int64_t required = global.get_required_score_from_diff_id(
            round, global.chosen_difficulty->id, global.chosen_cue.get());
        round_info_ = tr("UI_TARGET") + " " + rules::format_number(required, 4, 3);
    }
    update_money(money);
    update_hp(hp, /*instant=*/true);
    for (TicketCounterLabel* counter : {snack_counter_, cocktail_counter_}) {
        // Creative mode hides the counters after their own visibility update, which could
        // otherwise show them again.
        counter->update_visibility();
        if (global.creative_run()) counter->visible = false;
    }
    update_map(round);
    // Drops an earlier `push_info_icons_up`, so the raised icons last until the next full update.
    icons_up_ = false;
    passives_visible_ = global.is_tapas_available();
    for (PassiveSlot* slot : passive_slots_) {
        if (passives_visible_)
            slot->enable_slot();
        else
            slot->disable_slot();
    }
}

// The daily is tested before creative mode, so it wins if both hold. With neither mode and no
// chosen difficulty, the map is left as it was.
void BuildBoard::update_map(int round) {
    const Global& global = Global::get();
    if (global.is_playing_daily())
        rounds_map_->set_daily();
    else if (global.creative_run())
        rounds_map_->set_creative();
    else if (global.chosen_difficulty)
        rounds_map_->set_round(round, *global.chosen_difficulty, /*instant=*/true);
}

void BuildBoard::update_tickets(int snacks, int cocktails) {
    snack_counter_->set_count(snacks, /*reveal=*/true);
    cocktail_counter_->set_count(cocktails, /*reveal=*/true);
}

void BuildBoard::push_info_icons_up() {
    icons_up_ = true;
}

// Progress 0 arms the ping and a negative value means idle. Calling this during a ping starts it
// over with the new delay.
void BuildBoard::ping_snacks(double delay) {
    ping_delay_ = delay;
    ping_progress_ = 0.0;
}

void BuildBoard::update_money(int64_t money) {
    wallet_->update(money);
}

void BuildBoard::update_hp(int hp, bool instant) {
    // The maximum is read from the game's counters at each call, so a changed maximum shows at the
    // next hearts update.
    hearts_->show(hp, shop_.game().counters.get_max_hp(), instant);
}

// Balls come in slot order with empty slots skipped, so an index in the result is not a slot
// index.
std::vector<ShopBall*> BuildBoard::get_balls() const {
    std::vector<ShopBall*> out;
    for (const ShopSlot* slot : slots_)
        if (ShopBall* ball = slot->get_ball()) out.push_back(ball);
    return out;
}

void BuildBoard::process(double delta) {
    // Stands before the early returns below, so the wallet hears of the selection even when no
    // ping runs.
    wallet_->update_select(priced_selection_);
    if (ping_progress_ < 0.0) return;
    if (ping_delay_ > 0.0) {
        // The frame that uses up the delay still returns here; the streak starts moving on the
        // next one.
        ping_delay_ -= delta;
        return;
    }
    // Progress is a share of `PING_TIME`: a frame of 0.1 seconds adds 0.25. Past 1 it goes back to
    // -1, the idle value.
    ping_progress_ += delta / PING_TIME;
    if (ping_progress_ > 1.0) ping_progress_ = -1.0;
}

void BuildBoard::draw_tickets(engine::Renderer& r) const {
    const ShopLayout& l = layout_;
    for (const TicketCounterLabel* counter : {snack_counter_, cocktail_counter_}) {
        if (!counter->visible) continue;
        const bool cocktail = counter == cocktail_counter_;
        const Vec2 at = cocktail ? l.cocktail_counter : l.snack_counter;
        // The box is centred on the counter's position, with the count in its left half and the
        // voucher in its right.
        const Rect2 box{at - Vec2{40, 20}, {80, 40}};
        r.draw_rounded_rect(box, 12.0f, Color(0, 0, 0, 0.3f));
        VoucherPicture::draw(r, engine::Transform2D::make(at + Vec2{14, 0}, 0.0f, {0.6f, 0.6f}),
                             cocktail);
        TableText::draw_centered(r, counter->shown_text, at - Vec2{22, 0}, 22, INK);
        // The delay is checked too, because progress is already 0 while the ping waits and the
        // streak would stand still at the left edge.
        if (!cocktail && ping_progress_ >= 0.0 && ping_delay_ <= 0.0) {
            // The streak runs across the snack count once.
            const float x = box.position.x + box.size.x * static_cast<float>(ping_progress_);
            r.draw_line({x + 6, box.position.y + 2}, {x - 8, box.end().y - 2}, Color(1, 1, 1, 0.7f),
                        8.0f);
        }
    }
}

void BuildBoard::draw_info_icons(engine::Renderer& r) const {
    const Global& global = Global::get();
    Vec2 at = icons_up_ ? layout_.info_icons_up : layout_.info_icons;
    if (global.chosen_deck) {
        r.draw_circle(at, 24.0f, Color(0, 0, 0, 0.3f));
        ItemDisc::draw_icon(r, global.chosen_deck->small_icon, at, ICON_SIZE);
    }
    // The position moves on whether or not a deck was drawn, so each kind of icon keeps its own
    // place in the row.
    at.x += ICON_STEP;
    if (const DifficultyResource* difficulty = global.chosen_difficulty.get()) {
        r.draw_circle(at, 24.0f, Color(0, 0, 0, 0.3f));
        if (!difficulty->difficultyIcon.empty()) {
            ItemDisc::draw_icon(r, difficulty->difficultyIcon, at, ICON_SIZE);
        } else {
            // Without an icon of its own, the difficulty's number.
            const auto digits = difficulty->id.find_last_not_of("0123456789");
            // The digits at the end of the id are used: "gold_12" has its last non-digit at index
            // 4, so the text from index 5 is "12". An id made only of digits is shown whole.
            const std::string number =
                digits == std::string::npos ? difficulty->id : difficulty->id.substr(digits + 1);
            r.draw_ring(at, 17.0f, 20.0f, BOARD_EDGE.lerp(Color::white(), 0.3f));
            TableText::draw_centered(r, number, at, 22, INK);
        }
    }
    at.x += ICON_STEP;
    if (global.chosen_cue) {
        r.draw_circle(at, 24.0f, Color(0, 0, 0, 0.3f));
        ItemDisc::draw_icon(r, global.chosen_cue->texture, at, ICON_SIZE);
    }
}

std::optional<Rect2> BuildBoard::get_opaque_rect() const {
    // The board's full height between its rounded corners, in from its soft edge.
    const Rect2& board = layout_.board;
    // A board of 1000 by 600 gives 944 by 598: 28 off the left and right, 1 off the top and
    // bottom.
    return Rect2{board.position + Vec2{BOARD_RADIUS, 1.0f},
                 board.size - Vec2{2.0f * BOARD_RADIUS, 2.0f}};
}

// Paints back to front: shadow, board, rack and bands, then the purse, and last the texts, tickets
// and icons.
void BuildBoard::draw(engine::Renderer& r) {
    const ShopLayout& l = layout_;
    Rect2 board = l.board;
    // The shadow shows only below the board: while the board is opaque, the middle it hides is
    // left out, a board's worth of pixels.
    const Rect2 shadow{board.position + SHADOW_OFFSET, board.size};
    const Rect2 solid = board.grown(-BOARD_RADIUS);
    // The part left out must lie under the board and inside the shadow. With the shadow 10 lower,
    // that is the board's inner area without its top 10 units.
    const Rect2 hidden = solid.intersection({solid.position + SHADOW_OFFSET, solid.size});
    // A fading board lets the shadow through, so the gap would be seen; the full shadow is drawn
    // then.
    if (r.modulate().a >= 1.0f)
        r.draw_rounded_frame(shadow, BOARD_RADIUS, hidden, SHADOW);
    else
        r.draw_rounded_rect(shadow, BOARD_RADIUS, SHADOW);
    r.draw_rounded_rect(board, BOARD_RADIUS, BOARD);
    r.draw_rounded_rect_outline(board, BOARD_RADIUS, BOARD_EDGE, 5.0f);

    // The rack's felt triangle behind the ten front slots.
    Vec2 tri[3] = {l.rack[0], l.rack[1], l.rack[2]};
    r.draw_polygon(tri, FELT);
    // The first corner is repeated to close the line around the triangle.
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
    // Scales the colour but leaves alpha alone, so the rim, coins and amount brighten together
    // without turning more or less solid.
    auto bright = [glow](Color c) { return Color(c.r * glow, c.g * glow, c.b * glow, c.a); };
    Rect2 purse{w - Vec2{100, 30}, {200, 60}};
    r.draw_rounded_rect(purse, 30.0f, Color(0.12f, 0.09f, 0.08f));
    r.draw_rounded_rect_outline(purse, 30.0f, bright(Color(0.95f, 0.75f, 0.3f)), 3.0f);
    // Picture 0 still shows one coin. Each further coin lies 6 to the right, 3 higher and slightly
    // redder: the fifth (i = 4) is at (-46, -12) from the purse's centre with green at 0.6.
    for (int i = 0; i < wallet_->picture + 1; ++i)
        r.draw_circle(w + Vec2{-70.0f + i * 6.0f, -i * 3.0f}, 17.0f,
                      bright(Color(1.0f, 0.8f - i * 0.05f, 0.25f)));
    engine::Transform2D saved = r.transform();
    // The origin moves to the amount's centre, so the text is drawn at zero and tilts about its
    // own middle.
    r.set_transform(saved * engine::Transform2D::make(w + Vec2{20, 0},
                                                      static_cast<float>(wallet_->label_rotation),
                                                      {1, 1}));
    TableText::draw_centered(r, wallet_->money_text, {}, 34, bright(Color(1.0f, 0.9f, 0.55f)));
    // Restored at once, or the streak, tickets and icons below would be shifted and tilted too.
    r.set_transform(saved);
    // A negative progress means no streak; 0 to 1 carries it from the purse's left edge to its
    // right.
    if (wallet_->streak_progress >= 0.0) {
        float x = purse.position.x + purse.size.x * static_cast<float>(wallet_->streak_progress);
        r.draw_line({x, purse.position.y + 6}, {x - 18, purse.end().y - 6}, Color(1, 1, 1, 0.5f),
                    6.0f);
    }
    if (round_info_visible_) TableText::draw_centered(r, round_info_, l.round_info, 20, INK);
    draw_tickets(r);
    draw_info_icons(r);
}

}  // namespace game
