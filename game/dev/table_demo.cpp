/*
 * Builds a fixed scene when it becomes ready: a physics world, the table and its view, then balls
 * from two constant lists, with sample values on pockets and displays. The `Balls` node owns the
 * balls, while `_balls` holds plain pointers that answer the table's driver queries. Until `ready`
 * has run there is no table, and the calls that need one do nothing or return a neutral answer.
 */
#include "game/dev/table_demo.h"

#include "engine/core/log.h"
#include "game/services/ball_database.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/global_physics.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/table/table_view.h"

#include <algorithm>

namespace game {

using engine::Vec2;

namespace {

struct Racked {
    const char* id;
    int level;
    int64_t extra_score;
};

// A build from several sets, as a player might have it by round three.
constexpr Racked BUILD[] = {
    {"APPLE", 2, 0},   {"BEE", 1, 0},   {"COMET", 3, 0},  {"CAT", 1, 0},        {"BANANA", 1, 11},
    {"ALIEN", 2, 0},   {"BEAR", 1, 0},  {"CHEESE", 1, 0}, {"ASTEROID", 4, 0},   {"BUTTERFLY", 1, 0},
    {"BURGER", 1, 24}, {"CLOUD", 1, 0}, {"BOMB", 2, 0},   {"CALCULATOR", 1, 0}, {"DANDELION", 1, 0},
};
constexpr Racked ALREADY_POCKETED[] = {{"1-BALL", 1, 0}, {"2-BALL", 1, 0}, {"3-BALL", 1, 0}};

// Falls back to a bare definition holding just the id when the database is absent or does not know
// the ball, so the scene can still be built.
BallItemPtr item_of(const Racked& r) {
    BallDatabase* database = BallDatabase::get_if();
    BallResourcePtr definition = database ? database->get_ball_by_id(r.id) : nullptr;
    if (!definition) {
        auto plain = std::make_shared<BallResource>();
        plain->id = r.id;
        definition = plain;
    }
    auto item = std::make_shared<BallItem>();
    item->set_data(definition);
    item->base_score = std::max<int64_t>(1, definition->base_score);
    item->level = r.level;
    item->temp_extra_score = r.extra_score;
    return item;
}

}  // namespace

TableDemo::TableDemo() : engine::Node2D("TableDemo") {}

// Members are destroyed before the Node2D base, so children left to the base would outlive
// `_world`.
TableDemo::~TableDemo() {
    // The scene goes before the world its bodies live in.
    while (child_count() > 0) remove_child(*child(0));
}

void TableDemo::ready() {
    // Shares the global physics object if one exists and owns one otherwise; declared ahead of
    // `_world`, the owned one is destroyed after it.
    if (!GlobalPhysics::get_if()) _own_physics = std::make_unique<GlobalPhysics>();
    _world = std::make_unique<engine::PhysicsWorld>();
    if (tree()) _world->attach(*tree());

    _camera = &add_child<Camera>();
    _camera->make_current();
    _table = &add_child<Table>(*_world);
    add_child<TableView>(*_table);
    _balls_parent = &add_child<engine::Node>("Balls");

    const auto& spots = _table->get_ball_positions();
    for (size_t i = 0; i < std::size(BUILD) && i < spots.size(); ++i) {
        Ball& ball = _make_ball(item_of(BUILD[i]), spots[i]);
        if (std::string(BUILD[i].id) == "COMET") ball.set_flame(true);
        if (std::string(BUILD[i].id) == "ALIEN") ball.set_shield(true);
        if (std::string(BUILD[i].id) == "BEE") ball.set_star(true);
    }
    auto cue_item = item_of({"PLAYER", 1, 0});
    // Put together here rather than in `_make_ball`, which would add it to `_balls` and so to the
    // balls the driver reports.
    auto cue = std::make_unique<Ball>(*_world, "PlayerBall");
    cue->make_cue_ball();
    cue->set_item(cue_item);
    cue->set_position(_table->get_player_ball_position());
    Ball& cue_ball = _balls_parent->add_child(std::move(cue));
    cue_ball.ball_init();
    cue_ball.spawn();

    for (const Racked& r : ALREADY_POCKETED) {
        Ball& ball = _make_ball(item_of(r), {0.0f, 0.0f});
        // No pocket is named. The ball stays in `_balls`, so the `is_active` test decides whether
        // the driver still reports it.
        ball.pocket(nullptr);
    }

    _table->pockets[2]->add_multiplier(1);
    _table->pockets[3]->add_extra_score(3);
    _table->pockets[5]->shield();
    _table->update_round_text("Round 3");
    _table->update_score_display(46, 120);
    _table->update_money(12);
    _table->update_hp(2, 3);
    _table->shots_info->reset(0, 0);  // five shots, two of them spent
    _table->shots_info->spend_shot();
    _table->shots_info->spend_shot();
}

// The item and position are set before the ball joins the tree and `ball_init` runs. The returned
// reference is owned by `_balls_parent`.
Ball& TableDemo::_make_ball(BallItemPtr item, Vec2 at) {
    auto ball = std::make_unique<Ball>(*_world);
    ball->set_item(std::move(item));
    ball->set_position(at);
    Ball& b = _balls_parent->add_child(std::move(ball));
    b.ball_init();
    b.respawn(at);
    _balls.push_back(&b);
    return b;
}

Vec2 TableDemo::clamp_to_table(Vec2 pos) const {
    return _table ? _table->clamp_pos(pos) : pos;
}

PocketedBallRow* TableDemo::get_graveyard() {
    return _table ? _table->get_graveyard() : nullptr;
}

std::vector<Ball*> TableDemo::get_active_balls_include_untargetable() {
    std::vector<Ball*> out;
    for (Ball* b : _balls)
        if (b->is_active()) out.push_back(b);
    return out;
}

// Closed pockets are skipped, and of two equally near the earlier wins; null when there is no
// table or no open pocket.
Pocket* TableDemo::get_closest_pocket(Vec2 pos) {
    Pocket* best = nullptr;
    if (!_table) return best;
    for (Pocket* p : _table->pockets)
        if (!p->closed && (!best || pos.distance_to(p->position) < pos.distance_to(best->position)))
            best = p;
    return best;
}

void TableDemo::respawn_specific_ball(Ball& ball) {
    if (_table) ball.respawn(_table->get_random_position());
}

// Forgets the pointer without deleting the ball; one that is not listed, such as the cue ball,
// changes nothing.
void TableDemo::ball_broken(Ball& ball) {
    std::erase(_balls, &ball);
}

}  // namespace game
