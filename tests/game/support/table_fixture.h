/*
 * Runs a table without a window by acting as its driver: the table and each ball get the fixture
 * itself, and their callbacks end up in `score`, `trace` and `sounds`. Balls are owned by the
 * `balls_parent` node, whose children are the one source for every ball query. A test places
 * balls, steps the tree with `frames` or `seconds`, then reads the records. The services are a
 * base class, so they are built before the tree, world and table and outlive them.
 */
#pragma once
// A headless table on the virtual clock: the services a table reaches, a scene tree with the
// fixed physics rate, the physics world, the table with its cushions and pockets, and a stand-in
// driver that keeps the round's score and a trace of what the table reported.

#include "scene_services.h"

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "game/run/table_balls.h"
#include "game/table/ball.h"
#include "game/table/energy_ball.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/table.h"
#include "game/table/table_driver.h"

#include <memory>
#include <string>
#include <vector>

namespace game::test {

// Each call makes a new definition, so a test may alter one without touching another ball of the
// same id.
inline std::shared_ptr<BallResource> make_definition(const std::string& id, int64_t base_score = 1,
                                                     std::vector<std::string> tags = {}) {
    auto definition = std::make_shared<BallResource>();
    definition->id = id;
    definition->base_score = base_score;
    definition->tags = std::move(tags);
    definition->main_color = engine::Color::from_rgba8(200, 60, 60);
    return definition;
}

// The score goes into both the definition and the item. The item's fields are written after
// `set_data`, so these values stand whatever it filled in.
inline BallItemPtr make_item(const std::string& id, int64_t score = 1, int level = 1) {
    auto item = std::make_shared<BallItem>();
    item->set_data(make_definition(id, score));
    item->base_score = score;
    item->level = level;
    return item;
}

struct TableFixture : SceneServices, TableDriver {
    // `steps_per_second` sets the physics rate only; `frames` and `seconds` keep stepping by 1/60
    // s. At 120 there are thus two physics steps' worth of time in each frame.
    explicit TableFixture(int steps_per_second = 60) : rate(steps_per_second) {
        tree.set_physics_rate(rate);
        world.attach(tree);
        // The table receives its driver while `table` and `balls_parent` are still null, so the
        // driver methods that use them can serve only once this constructor is done.
        table = &tree.root().add_child<Table>(world, this);
        balls_parent = &tree.root().add_child<engine::Node>("Balls");
    }
    // Members are destroyed in reverse order of declaration, so without this loop `world` would go
    // before the `tree` that still holds the table and balls.
    ~TableFixture() override {
        // Free the scene while the world it lives in still exists.
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }

    /// A ball of the given id and score at `pos`, made in the game's creation order.
    Ball& place(const std::string& id, engine::Vec2 pos, int64_t score = 1) {
        return place_item(make_item(id, score), pos);
    }
    // Item and position are set before the ball enters the tree; `ball_init` and `respawn` follow
    // once it is there. The tree owns the ball, so the returned reference lasts only as long as
    // the ball stays in it.
    Ball& place_item(BallItemPtr item, engine::Vec2 pos) {
        auto ball = std::make_unique<Ball>(world, this);
        ball->set_item(std::move(item));
        ball->set_position(pos);
        Ball& b = balls_parent->add_child(std::move(ball));
        b.ball_init();
        b.respawn(pos);
        return b;
    }
    // Follows the same steps as `place_item` with a definition that scores 0 and can't be
    // pocketed. The impulse comes last, after the respawn has put the ball in place.
    EnergyBall& energy_ball(engine::Vec2 pos, engine::Vec2 impulse) {
        auto ball = std::make_unique<EnergyBall>(world, this);
        auto definition = make_definition(EnergyBall::ID, 0);
        definition->unpocketable = true;  // as its record says
        auto item = std::make_shared<BallItem>();
        item->set_data(definition);
        ball->set_item(item);
        ball->set_position(pos);
        EnergyBall& b = balls_parent->add_child(std::move(ball));
        b.ball_init();
        b.respawn(pos);
        b.set_temporary();
        b.apply_impulse(impulse);
        return b;
    }

    // Sixty frames make one second of virtual time.
    void frames(int count) { tree.step_frames(count, 1.0 / 60.0); }
    void seconds(double s) { tree.advance(s, 1.0 / 60.0); }
    Pocket& pocket(int i) { return *table->pockets[static_cast<size_t>(i)]; }

    // --- the driver ----------------------------------------------------------------------------
    engine::Vec2 clamp_to_table(engine::Vec2 pos) const override { return table->clamp_pos(pos); }
    PocketedBallRow* get_graveyard() override { return table->graveyard; }
    // Looks only at direct children of `balls_parent`, in the order they were added, and leaves
    // out inactive balls. `balls` makes no such cut.
    std::vector<Ball*> get_active_balls_include_untargetable() override {
        std::vector<Ball*> out;
        for (const auto& child : balls_parent->children())
            if (Ball* b = dynamic_cast<Ball*>(child.get()); b && b->is_active()) out.push_back(b);
        return out;
    }
    // Closed pockets are skipped, and the strict comparison leaves a tie with the earlier pocket:
    // distances 50 (closed), 80 and 80 give the second. The result is null when every pocket is
    // closed.
    Pocket* get_closest_pocket(engine::Vec2 pos) override {
        Pocket* best = nullptr;
        for (Pocket* p : table->pockets)
            if (!p->closed &&
                (!best || pos.distance_to(p->position) < pos.distance_to(best->position)))
                best = p;
        return best;
    }
    // The zero vector means no direction is preferred.
    engine::Vec2 get_dir_away_from_pockets(engine::Vec2) override { return {}; }
    void respawn_specific_ball(Ball& ball) override {
        // Recorded before the respawn, so anything the respawn itself reports comes later in the
        // trace.
        trace.push_back("respawn " + ball.ball_item()->get_id_side(0));
        ball.respawn(respawn_position);
    }
    void score_event(int64_t s, engine::Vec2, Pocket*, Ball*) override { score += s; }
    // Only writes the trace, for example "pocketed red 5" for an id side "red" and a score of 5.
    // The total grows through `score_event` alone, so the points are not counted twice.
    void ball_pocketed(Ball& ball, const BallItem&, Pocket*, int64_t s) override {
        trace.push_back("pocketed " + ball.ball_item()->get_id_side(0) + " " + std::to_string(s));
    }
    void spawn_ball_from_item_wisp(const BallItem& item, engine::Vec2) override {
        trace.push_back("wisp " + item.get_id_side(0));
    }
    void ball_broken(Ball& ball) override {
        trace.push_back("broken " + ball.ball_item()->get_id_side(0));
    }
    void play_sound(const std::string& name, float, float) override { sounds.push_back(name); }
    const PlayerBall* get_player_ball() const override { return balls().player_ball.get(); }
    int count_id(const std::string& id) const override { return balls().count_id(id); }
    int count_gaia() const override { return balls().count_gaia(); }
    // Fills the list first, because the refreshes that follow work on `on_table`. Every call
    // rebuilds and returns the same object, and `count_id`, `count_gaia` and `get_player_ball`
    // call it too, so a reference kept across them sees its contents replaced.
    const TableBalls& balls() const {
        on_table.balls.clear();
        for (const auto& child : balls_parent->children())
            if (Ball* b = dynamic_cast<Ball*>(child.get())) on_table.balls.emplace_back(b);
        on_table.refresh_ball_lists();
        on_table.gaia_count = on_table.refresh_gaia();
        return on_table;
    }

    int rate;
    engine::SceneTree tree;
    // Declared after `tree`, which is why the destructor has to empty the scene itself.
    engine::PhysicsWorld world;
    Table* table = nullptr;
    engine::Node* balls_parent = nullptr;
    int64_t score = 0;
    /// Every ball placed, as the run's lists and counts would hold it; rebuilt whenever it is
    /// asked for.
    mutable TableBalls on_table;
    // Where `respawn_specific_ball` puts every ball; a test may move it.
    engine::Vec2 respawn_position{0.0f, 200.0f};
    // Driver reports in call order, each starting with its kind: respawn, pocketed, wisp or
    // broken.
    std::vector<std::string> trace;
    std::vector<std::string> sounds;
};

}  // namespace game::test
