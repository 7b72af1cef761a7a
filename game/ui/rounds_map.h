#pragma once
// Where the run stands: one pip per round of the difficulty on a line, each marked with what
// its round brings, a cursor gliding to the current round and the round's number. A daily run
// and a creative run show a face of their own instead of the track.

#include <vector>

#include "engine/ui/control.h"
#include "game/data/difficulty_resource.h"

namespace game {

class DisplayItemBallForMap;
class MapPip;

class RoundsMap : public engine::Control {
public:
    static constexpr float CURSOR_RATE = 0.2f;
    static constexpr float POINTER_RISE = 97.0f;
    static constexpr engine::Vec2 MIN_SIZE{420.0f, 112.0f};
    /// The cue ball stands still over the current round's pip.
    static constexpr const char* CURSOR_BALL = "PLAYER";
    static constexpr float CURSOR_BALL_RADIUS = 9.0f;

    enum class Face { TRACK, DAILY, CREATIVE };

    explicit RoundsMap(std::string name = "RoundsMap");

    /// Rebuilds the pips for a difficulty.
    void initial_setup(const DifficultyResource& difficulty);
    /// The track, with the cursor on that round (past the last pip it starts over).
    void set_round(int index, const DifficultyResource& difficulty, bool instant = false);
    void set_daily();
    void set_creative();
    /// The cursor's target on screen, where the shop's tickets fly from.
    engine::Vec2 get_pointer_pos() const;

    void draw_control(engine::Renderer& renderer) override;

    int map_rounds = 10;
    std::vector<MapPip*> pips;
    Face face = Face::TRACK;
    /// The daily or the creative face shows: the cursor stands still.
    bool is_daily = false;
    int round_number = 1;
    float cursor_x = 0.0f;
    float cursor_target_x = 0.0f;
    int round_index = 0;
    DisplayItemBallForMap* cursor_ball = nullptr;

protected:
    void size_changed() override;

private:
    void process(double delta) override;

    /// Spreads the pips evenly along the line and aims the cursor at the current round.
    void place_pips();
    float line_left() const;
    float line_right() const;
    float line_y() const;
    void free_pips();
};

}  // namespace game
