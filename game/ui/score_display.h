#pragma once
// A floating number over the table where score or money was gained: a score (white on a dark
// square) or money (dark on a pale square, with "€"), with an optional caption under it. It pops
// up, drifts off while its square spins, and fades within a second; a redisplayed number counts
// on (the settlement's running totals) and lives another second. At most 100 score numbers live
// at once; the count is of the numbers in the scene tree.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <cstdint>
#include <string>

namespace game {

class ScoreDisplay : public engine::Node2D {
public:
    static constexpr int MAX_ACTIVE = 100;
    static constexpr double LIFETIME = 1.0;
    static constexpr float DRIFT_SPEED = 400.0f;
    static constexpr float SPIN = 400.0f;
    static constexpr float REDISPLAY_SPIN = 200.0f;
    /// Drift and spin keep this much of themselves every 1/60 s.
    static constexpr double DRIFT_KEEP = 0.9;
    static constexpr float SQUARE_SIZE = 56.0f;

    /// Which label shows the number: the light one on the score's dark square, or the dark one
    /// on money's pale square.
    enum class LabelStyle { SCORE, MONEY };

    ScoreDisplay();

    static bool can_spawn() { return active_ < MAX_ACTIVE; }
    static int active_count() { return active_; }

    void enter_tree() override;
    void exit_tree() override;

    /// Prepares a new number at its position: `text2` is the caption's translation key ("" for
    /// none), `color` the square's colour, whose brightness picks the label.
    void setup_display(int64_t value, const std::string& text2, double scale, bool vertical,
                       engine::Color color, const std::string& append_string = "");
    void redisplay(int64_t value, const std::string& append_string = "");
    void draw(engine::Renderer& renderer) override;

    /// Size and opacity over the number's age (0 to 1): it pops in and settles; a redisplayed
    /// one pops from larger, so the new value catches the eye; it fades at the end.
    static float scale_over_time(float age);
    static float scale_over_time_redisplay(float age);
    static float alpha_over_time(float age);

    engine::Vec2 impulse;
    float rotate_impulse = 0.0f;
    double ttl = LIFETIME;
    bool redisplaying = false;
    double scale_mod = 1.0;
    LabelStyle label_used = LabelStyle::SCORE;
    std::string text;
    /// The caption's translation key.
    std::string caption;
    engine::Color square_color = engine::Color::black();
    float square_rotation = 0.0f;

private:
    void process(double delta) override;

    void update_order();

    static inline int active_ = 0;
};

}  // namespace game
