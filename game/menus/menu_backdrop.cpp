/*
 * Runs a table with a physics world of its own, on which balls appear and shoot at each other
 * behind the menu. After each random wait, process adds a ball while there is room for one and
 * otherwise lets a resting ball shoot. keep_out_of turns the menu's screen rectangles into static
 * bodies that stop rolling balls and into world rectangles that spawn_ball tests its places
 * against. The balls, cushions and guards all have bodies in the one world, so it must outlive
 * them.
 */
#include "game/menus/menu_backdrop.h"

#include <algorithm>
#include <optional>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/renderer.h"
#include "game/data/ball_item.h"
#include "game/services/ball_database.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/table.h"
#include "game/table/table_layout.h"

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

constexpr float RAIL_WIDTH = 34.0f;
const Color RAIL = Color::from_rgba8(14, 70, 48);
const Color CLOTH = Color::from_rgba8(20, 96, 64);
const Color WOOD = Color::from_rgba8(70, 40, 24);

/// The draw of the title screen: common to legendary as 8:4:2:1 from the unlocked decks' sets.
BallDatabase::RarityDraw backdrop_draw() {
    BallDatabase::RarityDraw draw;
    draw.sets = BallDatabase::get().get_unlocked_sets();
    return draw;
}

}  // namespace

class BackdropTable : public engine::Node2D {
public:
    BackdropTable() : engine::Node2D("BackdropTable") { set_z_index(-10); }
    void draw(engine::Renderer& r) override {
        // The title shows the table behind everything: each layer leaves out the middle the
        // next one covers whole (a few units in from its edge, where it is drawn solid).
        constexpr float RAIL_RADIUS = 22.0f, SOLID = 4.0f;
        Vec2 half = TableLayout::CLOTH_HALF;
        Vec2 outer = half + Vec2{RAIL_WIDTH, RAIL_WIDTH};
        Rect2 rail{-outer, outer * 2.0f}, cloth{-half, half * 2.0f};
        // The hole in the wood is the rail shrunk by 22 + 4 = 26 units, which lies inside the
        // rail's rounded corners, so no gap shows between the two.
        r.draw_rounded_frame({-outer - Vec2{10, 10}, (outer + Vec2{10, 10}) * 2.0f}, 30.0f,
                             rail.grown(-RAIL_RADIUS - SOLID), WOOD);
        r.draw_rounded_frame(rail, RAIL_RADIUS, cloth.grown(-SOLID), RAIL);
        r.draw_rect(cloth, CLOTH);
    }
};

MenuBackdrop::MenuBackdrop()
    : engine::Node2D("MenuBackdrop"),
      world_(std::make_unique<engine::PhysicsWorld>()),
      random_(static_cast<int64_t>(engine::Random::shared().randi())) {
    // The table is seen from above, so no force pulls the balls to one side.
    world_->set_gravity({});
    world_->set_damping_rule(engine::DampingRule::EXPONENTIAL);
    world_->set_restitution_threshold(Table::RESTITUTION_THRESHOLD);
    add_child<BackdropTable>();
    // Four cushions round the cloth: the backdrop has no pockets, its balls stay in play.
    Vec2 half = TableLayout::CLOTH_HALF;
    struct Wall {
        Vec2 center;
        Vec2 half_size;
    };
    // Each centre lies RAIL_WIDTH outside the cloth and the half thickness is RAIL_WIDTH too, so
    // the inner face falls on the cloth's edge: the first wall spans y from -half.y - 68 to
    // -half.y.
    for (const Wall& wall : {Wall{{0, -half.y - RAIL_WIDTH}, {half.x, RAIL_WIDTH}},
                             Wall{{0, half.y + RAIL_WIDTH}, {half.x, RAIL_WIDTH}},
                             Wall{{-half.x - RAIL_WIDTH, 0}, {RAIL_WIDTH, half.y}},
                             Wall{{half.x + RAIL_WIDTH, 0}, {RAIL_WIDTH, half.y}}}) {
        auto& cushion =
            add_child<engine::PhysicsBody2D>(*world_, engine::BodyKind::STATIC, "Cushion");
        cushion.set_position(wall.center);
        cushion.add_rectangle(wall.half_size);
        cushion.set_collision_layer(Ball::CUSHION_LAYER);
        cushion.set_collision_mask(Ball::BALL_LAYER);
        cushion.set_bounce(Table::CUSHION_BOUNCE);
        cushion.set_friction(Table::CUSHION_FRICTION);
    }
    balls_node_ = &add_child<engine::Node>("Balls");
    camera_ = &add_child<Camera>();
}

// Members are destroyed before the base class, so without this loop the world would be gone while
// the children still had bodies in it.
MenuBackdrop::~MenuBackdrop() {
    // The bodies live in the world: they go first.
    while (child_count() > 0) remove_child(*child(0));
}

float MenuBackdrop::cloth_screen_width() const {
    const float half = TableLayout::CLOTH_HALF.x;
    // Taking the difference of both edges cancels the camera's offset and leaves the width as it
    // is shown.
    return camera_->world_to_screen({half, 0}).x - camera_->world_to_screen({-half, 0}).x;
}

void MenuBackdrop::enter_tree() {
    world_->attach(*tree());
}

void MenuBackdrop::exit_tree() {
    world_->detach();
}

void MenuBackdrop::process(double delta) {
    // An empty handle means the ball is already gone; a dead ball is queued for freeing and
    // dropped here. Either way the count falls, so a later turn brings a new ball.
    std::erase_if(balls, [](const engine::Handle<Ball>& ball) {
        if (!ball) return true;
        if (ball->is_alive()) return false;
        ball->queue_free();
        return true;
    });
    if (countdown > 0.0) {
        // The frame that uses up the wait still returns, and the turn comes on the next one: 0.01
        // left and a delta of 0.016 give -0.006, which passes the test next time.
        countdown -= delta;
        return;
    }
    if (static_cast<int>(balls.size()) < MAX_BALLS)
        spawn_ball();
    else
        shoot_one();
    // Set even when no ball could be placed or shot, so a failed turn waits like any other instead
    // of trying again every frame.
    countdown = random_.randf_range(MIN_WAIT, MAX_WAIT);
}

void MenuBackdrop::keep_out_of(const std::vector<Rect2>& screen_rects) {
    // The menu calls this every frame; without the early return all guards would be rebuilt each
    // time.
    if (screen_rects == kept_out_screen_) return;
    kept_out_screen_ = screen_rects;
    for (engine::PhysicsBody2D* guard : guards_) remove_child(*guard);
    guards_.clear();
    kept_out_.clear();
    for (const Rect2& rect : screen_rects) {
        const Vec2 from = camera_->screen_to_world(rect.position);
        // Both corners are converted and the size is their difference, so the camera's zoom is
        // taken into account.
        const Rect2 place{from, camera_->screen_to_world(rect.end()) - from};
        kept_out_.push_back(place);
        auto& guard =
            add_child<engine::PhysicsBody2D>(*world_, engine::BodyKind::STATIC, "KeptOut");
        guard.set_position(place.center());
        // add_rectangle takes half sizes, as for the cushions.
        guard.add_rectangle(place.size * 0.5f);
        guard.set_collision_layer(Ball::CUSHION_LAYER);
        guard.set_collision_mask(Ball::BALL_LAYER);
        guard.set_bounce(Table::CUSHION_BOUNCE);
        guard.set_friction(Table::CUSHION_FRICTION);
        guards_.push_back(&guard);
    }
}

bool MenuBackdrop::is_kept_out(Vec2 at) const {
    // The test is made for the ball's centre, so the places grow by its radius and 2 units more to
    // keep its whole disc clear of them.
    const float reach = Ball::RADIUS + 2.0f;
    return std::any_of(kept_out_.begin(), kept_out_.end(),
                       [&](const Rect2& place) { return place.grown(reach).has_point(at); });
}

Ball* MenuBackdrop::spawn_ball() {
    BallResourcePtr definition = BallDatabase::get().get_random_ball_with_rarity(backdrop_draw());
    if (!definition) return nullptr;
    // The spawn rectangle first, then anywhere on the cloth, when the menu covers the first.
    constexpr int TRIES = 12;
    std::optional<Vec2> found;
    for (const Rect2& area : {TableLayout::spawn_rect(), TableLayout::extended_spawn_rect()}) {
        // Up to 12 tries for each area. Once a place is found the condition fails at once for the
        // second area too, so the first hit stands.
        for (int i = 0; i < TRIES && !found; ++i) {
            Vec2 at{random_.randf_range(area.position.x, area.end().x),
                    random_.randf_range(area.position.y, area.end().y)};
            if (!is_kept_out(at)) found = at;
        }
    }
    // The menu may cover every place that was tried; no ball comes this turn.
    if (!found) return nullptr;
    const Vec2 at = *found;
    auto item = std::make_shared<BallItem>();
    item->set_data(definition);
    item->set_base_score(1);
    auto body = std::make_unique<Ball>(*world_, nullptr);
    body->set_item(std::move(item));
    body->set_position(at);
    Ball& ball = balls_node_->add_child(std::move(body));
    ball.ball_init();
    ball.respawn(at);
    ball.flash();
    ball.set_display_main_menu();
    // The Balls node owns the ball; this handle only watches it and reads as empty once the ball
    // is gone.
    balls.emplace_back(&ball);
    return &ball;
}

void MenuBackdrop::shoot_one() {
    std::vector<Ball*> still;
    for (const auto& ball : balls)
        if (ball && !ball->is_moving()) still.push_back(ball.get());
    // randi_below picks an index from 0 to size - 1, so an empty list must be ruled out before
    // each draw.
    if (still.empty()) return;
    Ball* shooter = still[random_.randi_below(static_cast<uint32_t>(still.size()))];
    // A target may be moving, but it is never the shooter, whose distance to itself would give no
    // direction. A lone ball has no target and does not shoot.
    std::vector<Ball*> targets;
    for (const auto& ball : balls)
        if (ball && ball.get() != shooter) targets.push_back(ball.get());
    if (targets.empty()) return;
    Ball* target = targets[random_.randi_below(static_cast<uint32_t>(targets.size()))];
    Vec2 dir = (target->position() - shooter->position()).normalized();
    (void)shooter->shoot_dir(dir, random_.randf_range(MIN_STRENGTH, MAX_STRENGTH));
}

}  // namespace game
