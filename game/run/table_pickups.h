#pragma once
// What abilities leave on the cloth besides balls: droplets (flowers, oil, thorns, launch pads,
// flames, candies) at free spots, and black holes, extra pockets with a higher multiplier. It
// keeps the round's droplets and the flower limit, grows and spends flowers, and answers where
// the nearest flower is, and it is its droplets' host. Droplets and holes are children of the
// balls' node, so clearing the table frees them with the balls.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/effects/droplet.h"
#include "game/effects/droplet_host.h"

#include <optional>
#include <vector>

namespace game {

class GameManager;
class Pocket;

class TablePickups final : public DropletHost {
public:
    static constexpr int FLOWER_LIMIT = 20;
    static constexpr int LOTUS_FLOWER_LIMIT = 5;
    static constexpr int HOLE_LIMIT = 10;

    explicit TablePickups(GameManager& game);

    // --- flowers -------------------------------------------------------------------------------
    /// Plants a flower of power `size`; at the limit a random flower grows by `size` instead.
    void spawn_flower(int size = 1, std::optional<engine::Vec2> forced_pos = std::nullopt);
    void spawn_flowers(int amount = 1);
    void improve_flower(int amount = 1);
    void improve_all_flowers(int amount);
    /// The strongest flower grows, or a flower of that power is planted.
    void grow_biggest_flower(int amount);
    /// The highest power, the earlier flower on a tie; null when there is none.
    Droplet* get_biggest_flower() const;
    /// Up to `amount` random flowers go, each buffing the ball nearest it by its power.
    void spend_flowers(int amount);
    /// From `pos` to the nearest flower (not normalised), or a random unit vector.
    engine::Vec2 get_closest_flower_dir(engine::Vec2 pos) const;
    int flower_limit() const;

    // --- other droplets ------------------------------------------------------------------------
    void spawn_candy() override;
    void pick_candy() override;
    void spawn_thorn();
    void spawn_oil();
    void spawn_flame();
    void spawn_launchpad();
    /// Forgets a removed droplet; a flower leaves the flower count.
    void remove_droplet(Droplet& drop) override;

    // --- holes ---------------------------------------------------------------------------------
    /// A black hole of multiplier `level` + 1 at a free spot; null in the shop or at the limit.
    Pocket* spawn_hole(int level);

    /// The round's droplets still lying on the table, in placing order.
    std::vector<Droplet*> get_droplets() const;
    std::vector<Droplet*> get_flowers() const;

    std::vector<engine::Handle<Droplet>> droplets;

private:
    void upgrade_specific_instant(Ball& ball, int64_t amount) override;
    void send_flower_to_closest(engine::Vec2 at, int64_t power) override;
    void shoot_ball(Ball& ball, engine::Vec2 dir, float force) override;
    Droplet& _place(Droplet::DROPLET_TYPE type, std::optional<engine::Vec2> at = std::nullopt);
    /// The flower statistics: on the table, the biggest one's power, planted this run.
    void report_flowers() const;

    GameManager& game_;
};

}  // namespace game
