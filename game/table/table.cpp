/*
 * Builds the table's cushions, pockets and displays, then places and feeds them as the round goes
 * on. The constructor sets the physics rules and takes the geometry from TableLayout; ready()
 * registers the cushions for the casts, places the displays and reads what kind of run this is.
 * After that the update methods turn the round's values into labels and hand them to the display
 * nodes, while choose_layout() runs again on each camera refit. The driver may be null, so the
 * calls made on it here are guarded.
 */
#include "game/table/table.h"

#include "engine/core/random.h"
#include "game/rules/daily_rules.h"
#include "game/rules/number_format.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/finish_round_button.h"
#include "game/table/global_physics.h"
#include "game/table/pentagram.h"
#include "game/table/planets_display.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shots_info.h"
#include "game/table/sticker_layer.h"
#include "game/table/table_customization.h"
#include "game/table/table_driver.h"
#include "game/table/table_layout.h"
#include "game/ui/hp_info.h"
#include "game/ui/score_display_diamond.h"

namespace game {

using engine::Vec2;

namespace {

// Any static body counts as a cushion, whichever node made it.
bool is_cushion(const engine::PhysicsBody2D& body) {
    return body.kind() == engine::BodyKind::STATIC;
}

}  // namespace

Table::Table(engine::PhysicsWorld& world, TableDriver* driver)
    : engine::Node("Table"), world_(world), driver_(driver) {
    world.set_gravity({});
    world.set_damping_rule(engine::DampingRule::EXPONENTIAL);
    world.set_restitution_threshold(RESTITUTION_THRESHOLD);
    // One cushion in the pair is enough, in either order. Only when neither body is static do the
    // ball values apply: bounce 0.92 instead of 0.8, friction 0.05 instead of 0.1.
    world.set_material_rule([](const engine::PhysicsBody2D& a, const engine::PhysicsBody2D& b) {
        if (is_cushion(a) || is_cushion(b))
            return engine::ContactMaterial{CUSHION_FRICTION, CUSHION_BOUNCE};
        return engine::ContactMaterial{BALL_FRICTION, BALL_BOUNCE};
    });

    // TableLayout gives full sizes while the body takes half extents: the frame's top bar, 704 by
    // 40, goes in as 352 by 20.
    for (const CushionShape& shape : TableLayout::cushion_shapes()) {
        auto& cushion =
            add_child<engine::PhysicsBody2D>(world, engine::BodyKind::STATIC, "Cushion");
        cushion.set_position(shape.center);
        if (shape.kind == CushionShape::Kind::RECTANGLE)
            cushion.add_rectangle(shape.size * 0.5f);
        else
            cushion.add_circle(shape.radius);
        cushion.set_collision_layer(Ball::CUSHION_LAYER);
        cushion.set_collision_mask(Ball::BALL_LAYER);
        cushion.set_bounce(CUSHION_BOUNCE);
        cushion.set_friction(CUSHION_FRICTION);
        cushions.push_back(&cushion);
    }
    for (Vec2 at : TableLayout::pocket_positions())
        pockets.push_back(&add_child<Pocket>(world, driver, at, TableLayout::POCKET_CAPTURE_RADIUS,
                                             TableLayout::POCKET_CUE_CAPTURE_RADIUS));
    ball_positions = TableLayout::rack_positions();
    player_ball_position = TableLayout::CUE_SPOT;
    clamp_ = TableLayout::clamp_rect();
    spawn_ = TableLayout::spawn_rect();
    extended_ = TableLayout::extended_spawn_rect();
    graveyard = &add_child<PocketedBallRow>();
    hp_info = &add_child<HpInfo>();
    pentagram = &add_child<Pentagram>();
    score_display_diamond = &add_child<ScoreDisplayDiamond>();
    shots_info = &add_child<ShotsInfo>(driver);
    finish_round_button = &add_child<FinishRoundButton>();
    finish_round_button->pressed.connect(this, [this] { _on_finish_button_pressed(); });
    stickers = &add_child<StickerLayer>();
    // The constructor only keeps the table reference; its ready() goes through pockets and
    // score_display_diamond, so both must be set before that runs.
    customization = &add_child<TableCustomization>(*this);
}

Table::~Table() = default;

void Table::ready() {
    // The cushions register their shapes as they enter the scene; the casts read them until
    // the driver leaves the scene and clears them.
    for (const CushionShape& shape : TableLayout::cushion_shapes())
        GlobalPhysics::get().register_shape(shape);
    // The camera announces every refit, so the layout follows the window both ways, however
    // often it changes.
    Global& global = Global::get();
    global.zoom_changed.connect(this, [this](engine::Vec2) { choose_layout(); });
    // The signal only reports later refits, so the first placement is made directly.
    choose_layout();
    // Read once: until ready() has run both flags are false, and update_hp() would show the
    // hearts.
    creative_run = global.creative_run();
    is_daily = global.is_playing_daily();
    if (creative_run || is_daily) hp_info->hide_hp();
}

// Uniform over x from -240 to 240 and y from -380 to 380, with no check for balls already there.
// The braces evaluate left to right, so x is drawn before y.
Vec2 Table::get_random_position() const {
    engine::Random& random = engine::Random::shared();
    return {random.randf_range(spawn_.position.x, spawn_.end().x),
            random.randf_range(spawn_.position.y, spawn_.end().y)};
}

// The same draw over x from -260 to 260 and y from -400 to 400, again without looking for occupied
// spots.
Vec2 Table::get_random_position_extended() const {
    engine::Random& random = engine::Random::shared();
    return {random.randf_range(extended_.position.x, extended_.end().x),
            random.randf_range(extended_.position.y, extended_.end().y)};
}

// A creative run shows the score alone and leaves the daily thresholds untouched. In daily mode
// the current threshold replaces required_score as the target.
void Table::update_score_display(int64_t new_score, int64_t required_score) {
    score = new_score;
    if (creative_run) {
        score_target = required_score;
        score_display_diamond->update_values(new_score, required_score);
        score_label = rules::format_number(new_score, 4, 1);
        return;
    }
    int64_t target = required_score;
    if (daily_mode) {
        int before = index;
        // One gain can pass several thresholds: with 100, 300, 600 and 1000, a score of 350 moves
        // index from 0 to 2, makes 600 the target and plays the effect once. The index stops at
        // the last entry, which stays the target once passed, and does not step back if the score
        // falls.
        while (daily_thresholds[index] <= new_score &&
               index < static_cast<int>(daily_thresholds.size()) - 1)
            ++index;
        if (index != before) show_score_reached();
        target = daily_thresholds[index];
        medal = rules::get_medal_from_score_and_thresholds(new_score, daily_thresholds);
    }
    score_target = target;
    score_display_diamond->update_values(new_score, target);
    score_label =
        rules::format_number(new_score, 4, 1) + " / " + rules::format_number(target, 4, 1);
}

void Table::update_score_target(int64_t required_score) {
    score_target = required_score;
    score_display_diamond->update_required_score(required_score);
}

void Table::flash_score() {
    score_display_diamond->flash();
}

void Table::show_score_reached() {
    flash_score();
    if (driver_) driver_->spawn_effect("score_reached", score_position);
}

void Table::update_money(int64_t money_amount) {
    money_label = rules::format_number(money_amount) + "€";
}

// Call before the first daily update_score_display(), which climbs from index 0. This flag selects
// the score targets; is_daily, set in ready(), hides the hearts.
void Table::update_score_daily_targets(const std::array<int64_t, 4>& thresholds) {
    daily_mode = true;
    daily_thresholds = thresholds;
    index = 0;
}

// The colour is set after every stroke, so a palette changed mid-round reaches the figure with its
// next stroke.
void Table::increase_pentagram() {
    pentagram->increase();
    pentagram->set_color(get_base_color());
}

void Table::reset_table_stuff() {
    pentagram->reset();
    passive_ball_spots.clear();
}

void Table::update_hp(int amount, int max_hp, bool instant) {
    if (creative_run || is_daily) {
        hp_info->hide_hp();
        return;
    }
    hp_info->show(amount, max_hp, instant);
}

// Without a camera the non-portrait layout is used. score_position moves with the panel, so later
// score effects appear at its new place.
void Table::choose_layout() {
    const Camera* camera = Global::get().camera().get();
    layout = DisplayLayout(camera && camera->is_portrait());
    graveyard->place(layout.pocketed_newest, layout.pocketed_step);
    shots_info->place(layout.shots_center, layout.shots_axis, layout.shots_length);
    score_position = layout.score_panel.center();
    finish_round_button->set_position(layout.end_round_center);
    if (planets_display)
        planets_display->place(layout.planets_first, layout.planets_step, layout.planets_per_line,
                               layout.planets_line_step);
}

// choose_layout() skips the row while its pointer is null, so it runs again to place the new one.
void Table::add_planets_display() {
    planets_display = &add_child<PlanetsDisplay>();
    choose_layout();
}

void Table::show_end_round() {
    finish_round_button->activate();
}

void Table::hide_end_round() {
    finish_round_button->deactivate();
}

void Table::_on_finish_button_pressed() {
    if (driver_) driver_->force_round_end();
    hide_end_round();
}

}  // namespace game
