#pragma once
// A shop character's body: it bobs, blinks now and then (twice in a row at times), opens its
// mouth while it talks and hops when it starts a line or is clicked. Subclasses draw the figure
// at the bobbed place with the eyes and mouth as they stand.

#include "engine/core/random.h"
#include "engine/render/node_2d.h"

namespace game {

class NpcBody : public engine::Node2D {
public:
    static constexpr double TALK_TIME_PER_CHAR = 0.025;
    static constexpr double BLINK_TIME = 0.15;
    static constexpr double JUMP_BLINK_TIME = 0.35;
    static constexpr float BOB = 3.0f;
    static constexpr float JUMP_HEIGHT = 28.0f;

    explicit NpcBody(std::string name = "NpcBody");

    void draw(engine::Renderer& renderer) override;

    /// Talks (mouth open) for the length of a line; 0 stops at once.
    void set_talk(int length);
    void jump();
    void stop_bobbing(double time);

    bool blink = true;
    bool mouth_move = true;
    float wobble_strength = 5.0f;
    double clock = 0.0;
    double blink_timer = 3.0;
    double talk_timer = 0.0;
    double stop_bobbing_timer = 0.0;
    bool blinking = false;
    bool talking = false;
    float jump_height = 0.0f;
    bool quick_blink = false;
    double forced_blink_timer = 0.0;
    float bob_factor = 1.0f;
    /// Where the moving part stands from its rest place.
    engine::Vec2 part_offset;

protected:
    /// Draws the figure at `at` (its rest place moved by the bob and the hop).
    virtual void draw_body(engine::Renderer& renderer, engine::Vec2 at) = 0;
    /// The bob, the hop, the blink and the talking mouth: every figure's frame.
    void animate(double delta);

private:
    void process(double delta) override { animate(delta); }

    void _blink(double delta);
    /// Its own stream: a character's blinking never moves the shop's seeded draws.
    engine::Random random_;
};

}  // namespace game
