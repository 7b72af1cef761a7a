#pragma once
// One pip of the shots-left row: available (white, full size), spent (small and black), or the
// last shot left (shaking sideways and blinking toward red every half second).

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace game {

class TableDriver;

class ShotPip : public engine::Node {
public:
    static constexpr const char* LAST_SHOT_COLOR = "ff8282";

    /// `driver` plays the last-shot effect; null for a row without a run.
    explicit ShotPip(TableDriver* driver);

    void spend() { spent = true; }
    void unspend() { spent = false; }
    void set_last_shot(bool value);

    bool spent = false;
    bool is_last_shot = false;
    float scale = 0.4f;
    engine::Color color = engine::Color::white();
    /// Sideways offset of the pip and its shadow.
    float offset_x = 0.0f;
    float shadow_offset_x = 0.0f;
    double shake_clock = 0.0;
    engine::Vec2 position;

private:
    void process(double delta) override;

    TableDriver* driver_;
};

}  // namespace game
