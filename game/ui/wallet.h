#pragma once
// The money display of the build board: the amount with "€" and a purse picture that fills as
// the money grows; it glints and sways while a priced offer is selected.

#include "engine/core/node.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

class Wallet : public engine::Node {
public:
    static constexpr double STREAK_TIME = 1.0;
    static constexpr double PING_TIME = 0.4;

    Wallet();

    /// Shows the amount and picks the picture: empty at 0, then up to 5, up to 15, above.
    void update(int64_t amount);
    static int picture_for(int64_t amount);
    /// The highlight while a priced offer is selected.
    void update_select(bool is_selected);
    /// A light streak across the purse.
    void ping();

    std::string money_text;
    int picture = 0;
    bool visible = true;
    bool highlighted = false;
    double streak_timer = 0.0;
    double hover_timer = 0.0;
    /// The streak's progress, 0 to 1, while it runs; below 0 when none runs.
    double streak_progress = -1.0;
    double brightness = 1.0;
    double label_rotation = 0.0;

private:
    void process(double delta) override;
};

}  // namespace game
