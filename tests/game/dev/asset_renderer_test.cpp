/*
 * Draws balls, cubes and snacks offscreen and checks the pictures and the files written from them.
 * The fixture opens a headless main loop for its GL context, starts the services that hold the
 * ball database, and builds renderers on the loop's canvas and renderer. render gives back one
 * picture in memory, while render_all goes through the database, writes PNG files into a folder
 * per kind and reports a line for each.
 */
#include "game/dev/asset_renderer.h"

#include "engine/app/main_loop.h"
#include "game/app/services.h"
#include "tests/game/support/content_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;

/// The share of pixels something was drawn on (not fully transparent).
float drawn_share(const engine::Image& image) {
    // Pixels with an alpha of 0.05 or less count as empty, so the faintest edge traces do not
    // raise the share.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.get_pixel(x, y).a > 0.05f) ++drawn;
    return static_cast<float>(drawn) / static_cast<float>(image.width() * image.height());
}

std::set<std::string> pngs_in(const fs::path& folder) {
    std::set<std::string> names;
    // A folder that was never made gives an empty set; directory_iterator would throw on it.
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().stem().string());
    return names;
}

class AssetRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainLoop::Settings settings;
        settings.window = {"renders", 16, 16, /*headless=*/true};
        loop = engine::MainLoop::create(settings);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null loop.
        ASSERT_NE(loop, nullptr) << "no offscreen GL context";
        services->start();
    }
    AssetRenderer renderer(AssetRenderer::Settings settings) {
        return AssetRenderer(std::move(settings), loop->canvas(), loop->renderer());
    }
    // Outlives the window's tree, which holds some of its nodes.
    std::unique_ptr<Services> services = std::make_unique<Services>();
    // Members are destroyed in reverse order, so declaring the loop after the services makes it go
    // first.
    std::unique_ptr<engine::MainLoop> loop;
    testing_support::ContentFolder out;
};

TEST_F(AssetRendererTest, EachKindIsDrawnOnATransparentGround) {
    AssetRenderer::Settings settings;
    settings.width = settings.height = 64;
    AssetRenderer r = renderer(settings);
    BallResourcePtr cube = services->ball_database->get_all_cubes().front();
    struct Case {
        BallResourcePtr record;
        AssetRenderer::Kind kind;
        float least, most;  // share of the picture drawn
    };
    // A circle that fills its square covers pi/4 of it, about 0.785, which lies within the ball's
    // range of 0.7 to 0.82.
    for (const auto& [record, kind, least, most] :
         std::vector<Case>{{services->ball_database->get_ball_by_id("1-BALL"),
                            AssetRenderer::Kind::BALL, 0.7f, 0.82f},
                           {cube, AssetRenderer::Kind::CUBE, 0.25f, 0.7f},
                           {services->ball_database->passives.front(), AssetRenderer::Kind::PASSIVE,
                            0.3f, 0.8f}}) {
        auto picture = r.render(record, kind);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->get_pixel(0, 0).a, 0.0f) << AssetRenderer::folder_of(kind);
        float share = drawn_share(*picture);
        EXPECT_GT(share, least) << AssetRenderer::folder_of(kind);
        EXPECT_LT(share, most) << AssetRenderer::folder_of(kind);
        // Not one flat colour: the face shows on it.
        std::set<uint32_t> colours;
        // Samples 48 pixels of the middle row, keeping clear of the left and right edges.
        for (int x = 8; x < 56; ++x) {
            engine::Color c = picture->get_pixel(x, 32);
            // Packs the colour into 15 bits, five per channel, so tiny shading differences fall
            // together and do not pass for a face.
            colours.insert(static_cast<uint32_t>(c.r * 31) << 10 |
                           static_cast<uint32_t>(c.g * 31) << 5 | static_cast<uint32_t>(c.b * 31));
        }
        EXPECT_GT(colours.size(), 4u) << AssetRenderer::folder_of(kind);
    }
}

TEST_F(AssetRendererTest, WritesEveryDroppableBallCubeAndSnackUnderItsKind) {
    AssetRenderer::Settings settings;
    settings.out_dir = out.path;
    // Unequal sides, so that swapping width and height would show in the loaded picture below.
    settings.width = 8;
    settings.height = 16;
    settings.render_passives = false;
    std::vector<std::string> said;
    int written =
        renderer(settings).render_all([&](const std::string& line) { said.push_back(line); });
    std::set<std::string> balls = pngs_in(out.path / "balls");
    std::set<std::string> cubes = pngs_in(out.path / "cubes");
    size_t droppable = 0;
    std::string first;
    // The count goes up only for droppable balls, because && stops at can_drop; the first of them,
    // met while the count is still 0, gives its id.
    for (const auto& ball : services->ball_database->balls)
        if (ball->can_drop && droppable++ == 0) first = ball->id;
    EXPECT_EQ(balls.size(), droppable);
    EXPECT_EQ(cubes.size(), services->ball_database->get_all_cubes().size());
    EXPECT_FALSE(fs::exists(out.path / "passives"));
    // More pictures reported than files found would mean one had overwritten another.
    EXPECT_EQ(written, static_cast<int>(balls.size() + cubes.size()));
    ASSERT_EQ(said.size(), static_cast<size_t>(written));
    EXPECT_EQ(said.front(), "Saved " + (out.path / "balls" / (first + ".png")).string())
        << "balls come first, in load order";
    // A droppable cube is drawn twice: as a ball and as a cube.
    const std::string cube = services->ball_database->get_all_cubes().front()->id;
    EXPECT_TRUE(balls.count(cube));
    EXPECT_TRUE(cubes.count(cube));
    auto picture = engine::Image::load(out.path / "cubes" / (cube + ".png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 8);
    EXPECT_EQ(picture->height(), 16);

    // Snacks are already off, so now nothing is left to draw, and not even an empty folder may
    // appear.
    settings.render_balls = settings.render_cubes = false;
    testing_support::ContentFolder none;
    settings.out_dir = none.path;
    EXPECT_EQ(renderer(settings).render_all([](const std::string&) {}), 0);
    EXPECT_TRUE(fs::is_empty(none.path));
}

// The scale is the smaller side divided by 64: 1024 by 2048 gives 16, and 256 by 100 gives 100/64,
// or 1.5625.
TEST(AssetRendererScale, SnacksScaleByTheSmallerSide) {
    EXPECT_EQ(AssetRenderer::passive_scale(2048, 2048), 32.0f);
    EXPECT_EQ(AssetRenderer::passive_scale(1024, 2048), 16.0f);
    EXPECT_EQ(AssetRenderer::passive_scale(256, 100), 100.0f / 64.0f);
}

}  // namespace
}  // namespace game
