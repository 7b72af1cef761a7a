#pragma once
// The game fixture with what an ability's test needs, so that test reads as a row: place the
// item (or obtain it), trigger the event through the game's own path, settle, and look at the
// trace and the game.

#include "game/effects/droplet.h"
#include "game/run/player_info.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace game::test {

struct AbilityFixture : GameFixture {
    /// Time left after everything stops, for the waits of abilities (a burning ball's second
    /// run, the steps of a sequence) to play out.
    static constexpr double SETTLE_TAIL = 1.0;

    /// A ball of that item placed on the table during play: it registers, and its placement
    /// reaches the others ("SPAWN-ANOTHER") and itself ("SPAWN").
    Ball& place(const std::string& id, int level = 1) {
        Ball* ball = game->spawner.spawn({.item = _item(id, level)});
        if (!ball) {
            ADD_FAILURE() << "could not place " << id;
            std::abort();
        }
        return *ball;
    }
    /// The item into the player's build (racked from the next round on), or among the cubes
    /// or snacks.
    void obtain(const std::string& id, int level = 1) {
        BallItemPtr item = _item(id, level);
        if (!item) return;
        PlayerInfo& player = game->player_info;
        if (services.ball_database->get_passive_by_id(id)) {
            auto free = std::find(player.passives.begin(), player.passives.end(), nullptr);
            ASSERT_NE(free, player.passives.end()) << "no free snack slot for " << id;
            *free = item;
        } else if (item->data->is_cube()) {
            player.add_cube(item);
        } else {
            game->spawner.add_ball_item_to_build(item);
        }
    }

    // --- triggers, each through the game's own path ----------------------------------------------
    /// The pocketing a pocket makes once it has pulled the ball in.
    void pocket(Ball& ball, int pocket_index = 0) {
        ball.pocket(game->spawner.pockets[static_cast<size_t>(pocket_index)]);
    }
    /// A contact as the contact handling reports it: each ball is hit by the other.
    void hit(Ball& a, Ball& b) {
        engine::Handle<Ball> second(&b);
        a.hit(b);
        if (second) b.hit(a);
    }
    /// The cue ball's shot along `shot` (a pull vector, as the aiming gives it).
    void shoot(engine::Vec2 shot) { game->table_balls.player_ball->shoot(shot); }

    /// Steps until nothing moves, then `SETTLE_TAIL` more.
    void settle() {
        frames(2);
        until([this] { return !game->round.balls_moving; });
        seconds(SETTLE_TAIL);
    }

    /// Settles until every wisp has landed, and nothing moves.
    void land() {
        settle();
        until([this] { return !services.global->wisps.has_active_wisp(); });
        settle();
    }

    // --- what the table holds, as the rows look at it ------------------------------------------
    /// The balls of that id still in play, untargetable ones too.
    std::vector<Ball*> with_id(const std::string& id) {
        std::vector<Ball*> out;
        for (Ball* b : game->table_balls.get_active_balls_include_untargetable())
            if (b->has_id(id) && b->is_alive() && !b->is_queued_for_deletion()) out.push_back(b);
        return out;
    }
    int count(const std::string& id) { return static_cast<int>(with_id(id).size()); }
    /// Over every active ball, untargetable ones too.
    int count_if(const std::function<bool(Ball*)>& pred) {
        std::vector<Ball*> all = game->table_balls.get_active_balls_include_untargetable();
        return static_cast<int>(std::count_if(all.begin(), all.end(), pred));
    }
    /// Table pockets with that multiplier and extra score.
    int pockets(double mult, int64_t extra) {
        const std::vector<Pocket*>& all = game->spawner.base_pockets;
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](Pocket* p) {
            return p->get_multiplier() == mult && p->get_extra_score() == extra;
        }));
    }
    int droplets(Droplet::DROPLET_TYPE type) {
        std::vector<Droplet*> all = game->pickups.get_droplets();
        return static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [&](Droplet* d) { return d->droplet_type == type; }));
    }
    /// A ball's gain this round over its build item's score.
    static int64_t gain(const Ball& b) { return b.get_score() - b.ball_item_og()->get_score(); }
    /// The summed gain of the targetable balls but `skip`.
    int64_t gains_but(const Ball* skip) {
        int64_t sum = 0;
        for (Ball* b : game->table_balls.get_active_balls())
            if (b != skip) sum += gain(*b);
        return sum;
    }

private:
    BallItemPtr _item(const std::string& id, int level) {
        BallItemPtr made = item(id);
        EXPECT_NE(made, nullptr) << "no record for " << id;
        if (made) made->level = level;
        return made;
    }
};

}  // namespace game::test
