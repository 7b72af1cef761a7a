#pragma once
// The coming round is the last one: a banner across the table's middle slides in ("show"),
// holds for a second of rendered frames, then slides away ("vanish") and the effect ends.

#include "engine/text/text_layout.h"
#include "game/effects/effect.h"

#include <optional>

namespace game {

class FinalRound : public Effect {
public:
    static constexpr double SHOW_LENGTH = 0.35;
    static constexpr double HOLD = 1.0;
    static constexpr double VANISH_LENGTH = 0.35;
    static constexpr float WIDTH = 560.0f;
    static constexpr float HEIGHT = 74.0f;

    explicit FinalRound(std::string name);

    double duration() const override { return SHOW_LENGTH + HOLD + VANISH_LENGTH; }
    void draw(engine::Renderer& renderer) override;

protected:
    void _animate(double t) override;

private:
    // Laid out once: the banner's text does not change while it shows.
    std::optional<engine::TextLayout> text_;
    float open_ = 0.0f;
    float slide_ = 0.0f;
};

}  // namespace game
