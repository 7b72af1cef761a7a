#pragma once
// One of the player's snacks for the round, on its plate beside the table. Its counter is the
// snack item's base score, so it stays in the item until the holder clears it at the next
// set-up; the snacks that count show it under the plate.

#include "game/table/passive_display.h"

#include <cstdint>
#include <string>

namespace game {

class PassiveVisuals;

class PassiveItem : public PassiveDisplay {
public:
    static constexpr const char* COPYING_SNACK = "GUMMY-BRAIN";

    /// `first_snack` is the run's first snack slot's snack (or null), which the copying snack
    /// copies; `driver` as for every display.
    PassiveItem(BallItemPtr item, const BallItemPtr& first_snack, const TableDriver* driver,
                bool hide_number = false, bool is_gallery = false);

    /// Binds and draws the snack. The copying snack takes `first_snack` as its copy id (and its
    /// counter flag), so in the round it answers that snack's events. The gallery form keeps a
    /// snack not yet met dark.
    void setup(BallItemPtr item, const BallItemPtr& first_snack, bool hide_number = false,
               bool is_gallery = false);

    int64_t get_count() const { return item()->base_score; }
    void count_up(int64_t amount) { item()->base_score += amount; }
    void reset_count() { item()->base_score = 0; }

    void flash() override;
    int get_effect_level() const { return item()->get_effect_level(); }
    /// The snack's own id; the copy id is not consulted.
    bool has_id(const std::string& id) const;
    std::string get_id_side(int side) const { return item()->get_id_side(side); }
    bool is_mixed() const { return false; }

    void draw(engine::Renderer& renderer) override;

    PassiveVisuals* visuals = nullptr;
    bool number_shown = false;
    /// A gallery picture of a snack not yet met: dark, explained as the locked snack.
    bool is_locked = false;

protected:
    InfoKind hover_kind() const override { return InfoKind::Passive; }
    BallItemPtr hover_item() const override;
};

}  // namespace game
