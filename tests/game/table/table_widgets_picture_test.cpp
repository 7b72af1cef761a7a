// The table's widgets in use, as a player sees them in a wide and a tall window: cubes and snacks
// in their holder beside the cloth, passive balls resting on their spots, and the candles' figure
// half drawn. Checked where each widget stands rather than pixel by pixel.

#include "game/run/cursed_balls_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/passive_display.h"
#include "game/table/pentagram.h"
#include "game/table/table.h"
#include "tests/game/support/game_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// Renders the running game at two window sizes and reads single pixels where the widgets should
// stand. On this frame a callback fills the holder, the passive spots and the figure; on later
// frames it converts their world positions to screen positions through the camera. The picture
// then runs 60 frames more, so the widgets have time to settle before the final image is compared
// with the last positions noted.
constexpr long long SET_UP_FRAME = 100;

// Searches the balls first and the passives second, so one helper serves cubes, snacks and resting
// balls alike.
BallItemPtr owned(const std::string& id, int level) {
    BallDatabase& database = BallDatabase::get();
    BallResourcePtr data = database.get_ball_by_id(id);
    if (!data) data = database.get_passive_by_id(id);
    auto item = std::make_shared<BallItem>();
    item->set_data(data);
    item->level = level;
    item->set_base_score(3);
    return item;
}

/// Fills the widgets once the round is racked.
void fill_widgets(GameManager* game, long long frame) {
    // Acts on one frame only; repeating it would spawn more balls and draw more strokes.
    if (frame != SET_UP_FRAME || !game) return;
    game->player_info.cubes = {owned("DEMON", 2), owned("GLITCH", 1), owned("CEO", 3)};
    game->player_info.passives = {owned("CHERRY", 1), owned("ESPRESSO", 2), nullptr, nullptr};
    // Both lists are assigned before this call, so the holder is set up with the cubes and snacks
    // in place.
    game->cursed_balls.setup();
    for (const char* id : {"RED-APPLE", "JELLYFISH", "STAR"}) {
        std::optional<engine::Vec2> spot = game->spawns.get_passive_ball_spot();
        if (!spot) break;
        Ball* ball = game->spawner.spawn({.item = owned(id, 1), .pos = spot, .is_passive = true});
        if (!ball) break;
        ball->set_passive();
        game->spawns.passive_ball_land(*ball);
    }
    // Three of the figure's five strokes, which leaves it unfinished but with the first stroke,
    // the one sampled, complete.
    for (int i = 0; i < 3; ++i) game->table.increase_pentagram();
}

/// Where the widgets stand on the screen in the last frame.
struct Places {
    engine::Vec2 cube, snack, resting, stroke, cloth;
};

// Needs a holder that isn't empty, which the caller checks, since it takes the first display as
// the cube and the last as the snack. The stroke is sampled at its midpoint, away from both
// vertices.
Places places_of(GameManager& game) {
    const Camera& camera = game.camera;
    const Pentagram& figure = *game.table.pentagram;
    std::vector<PassiveDisplay*> held = game.cursed_balls.get_cursed_balls();
    return {camera.world_to_screen(held.front()->get_global_position()),
            camera.world_to_screen(held.back()->get_global_position()),
            camera.world_to_screen(game.table.passive_ball_spots.spots[0]),
            camera.world_to_screen(figure.points[0].lerp(figure.points[1], 0.5f)),
            camera.world_to_screen({0.0f, 330.0f})};
}

// Rounds to the nearest pixel, so 99.6 reads column 100 where a plain cast would read 99.
engine::Color pixel(const engine::Image& image, engine::Vec2 at) {
    return image.get_pixel(static_cast<int>(std::lround(at.x)),
                           static_cast<int>(std::lround(at.y)));
}

// Green must lead red by more than 0.15 and blue by more than 0.1: (0.2, 0.5, 0.3) passes, a grey
// or white does not.
bool greenish(engine::Color c) {
    return c.g > c.r + 0.15f && c.g > c.b + 0.1f;
}

// A skip or a failed assertion leaves only this function, so the other window size is still tried.
void check_widgets(int width, int height) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    test::GamePicture picture(SET_UP_FRAME + 60, width, height);
    if (!picture.available()) GTEST_SKIP() << "no offscreen window here";
    std::optional<Places> places;
    std::optional<engine::Image> image = picture.play({}, [&](engine::SceneTree&, long long frame) {
        GameManager* game = picture.game();
        fill_widgets(game, frame);
        // Overwritten on each later frame, so the places kept belong to the end of the run, like
        // the image.
        if (game && frame > SET_UP_FRAME && !game->cursed_balls.get_cursed_balls().empty())
            places = places_of(*game);
    });
    ASSERT_TRUE(image);
    ASSERT_TRUE(places);
    ASSERT_EQ(image->width(), width);
    // The bottom left corner, 4 pixels in, stands for the empty background.
    const engine::Color background = pixel(*image, {4.0f, static_cast<float>(height) - 4.0f});
    for (engine::Vec2 display : {places->cube, places->snack}) {
        // Checked before the pixel is read, so a display off the screen fails with its position.
        ASSERT_TRUE(display.x >= 0 && display.y >= 0 && display.x < width && display.y < height)
            << "on the screen: " << display.x << ", " << display.y;
        EXPECT_NE(pixel(*image, display).to_hex(), background.to_hex());
    }
    EXPECT_TRUE(greenish(pixel(*image, places->cloth)));
    EXPECT_FALSE(greenish(pixel(*image, places->resting)))
        << "a ball rests on the first spot: " << pixel(*image, places->resting).to_hex();
    const engine::Color stroke = pixel(*image, places->stroke);
    EXPECT_GT(stroke.r, stroke.g + 0.2f) << "the first stroke is drawn: " << stroke.to_hex();
}

TEST(TableWidgetsPicture, HolderSpotsAndFigureShowOnAWideAndATallWindow) {
    check_widgets(1280, 720);
    check_widgets(720, 1280);
}

}  // namespace
}  // namespace game
