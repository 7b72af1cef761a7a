#pragma once
// Large pictures of every droppable ball, every cube and every snack on a transparent ground,
// for store pages and other artwork, drawn as the game draws them: balls through the ball shader
// at the display balls' rest, with their outline; cubes as the cubes beside the table draw,
// without outline; snacks on their plates. One PNG per record under
// <out_dir>/<balls|cubes|passives>/<ID>.png, an older one of that name written over.

#include "engine/render/canvas_renderer.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "game/data/ball_resource.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace game {

class AssetRenderer {
public:
    enum class Kind { BALL, CUBE, PASSIVE };

    struct Settings {
        std::filesystem::path out_dir;
        int width = 2048;
        int height = 2048;
        bool render_balls = true;
        bool render_cubes = true;
        bool render_passives = true;
    };

    /// Needs the game's services and a canvas whose renderer has a GL context.
    AssetRenderer(Settings settings, engine::CanvasRenderer& canvas, engine::Renderer& renderer);

    /// Draws and writes every picture the switches ask for (balls, then cubes, then snacks);
    /// `say` hears "Saved PATH" after each one written. How many were written; a picture that
    /// could not be written is skipped.
    int render_all(const std::function<void(const std::string&)>& say);
    /// One picture; nothing without a GL context.
    std::optional<engine::Image> render(const BallResourcePtr& record, Kind kind);

    /// The scale of a snack's plate: 4 at a side of 256 pixels, after the smaller side.
    static float passive_scale(int width, int height);
    static const char* folder_of(Kind kind);

private:
    Settings settings_;
    engine::CanvasRenderer& canvas_;
    engine::Renderer& renderer_;
};

}  // namespace game
