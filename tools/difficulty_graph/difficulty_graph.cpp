// Plots the required score over a run's rounds, req(r) = floor(r^E x B x X + O), to tune the
// requirement by eye, and prints every round's score. Headless: it needs no display.
//
//   build/difficulty_graph OUT.png [--rounds N] [--exponent E] [--base B] [--extra X]
//                          [--offset O] [--size WxH]

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/app/main_loop.h"
#include "game/dev/difficulty_graph.h"
#include "game/dev/offscreen_picture.h"

namespace {

// Both ends count as fitting: --rounds takes 0 to 1000.
constexpr int MAX_ROUNDS = 1000;
constexpr int MAX_SIDE = 8192;
// Pixels left free on every side of the plot. It also sets the smallest --size: each side must be
// over 2 x 40 = 80.
constexpr float MARGIN = 40.0f;

// Gives back 2 for main to return, which keeps a wrong command line apart from the 1 of a failed
// run.
int usage(const std::string& problem) {
    std::fprintf(stderr,
                 "difficulty_graph: %s\nusage: difficulty_graph OUT.png [--rounds N] "
                 "[--exponent E] [--base B] [--extra X] [--offset O] [--size WxH]\n",
                 problem.c_str());
    return 2;
}

// The extra %c catches trailing text: "1.5" makes one conversion and passes, "1.5x" makes two and
// is refused. %lf also reads "inf" and "nan", hence the isfinite test. A refused value may already
// be in out, so the caller must not go on with it.
bool read_real(const char* text, double& out) {
    char tail = 0;
    return std::sscanf(text, "%lf%c", &out, &tail) == 1 && std::isfinite(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return usage("where to write the plot is missing");
    std::string out = argv[1];
    // The plot is drawn from its holder, as a scene draws its children.
    engine::Node holder("plot");
    // The holder owns the graph. The options are read straight into its fields, so one that is not
    // given keeps the graph's own default.
    game::DifficultyGraph& graph = holder.add_child<game::DifficultyGraph>();
    int width = 1024, height = 640;
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Every option takes a value, so this test can come before the name is looked at.
        if (i + 1 >= argc) return usage("an option is missing its value");
        const char* value = argv[++i];
        char tail = 0;
        bool ok = true;
        if (arg == "--rounds")
            ok = std::sscanf(value, "%d%c", &graph.rounds, &tail) == 1 && graph.rounds >= 0 &&
                 graph.rounds <= MAX_ROUNDS;
        else if (arg == "--exponent")
            ok = read_real(value, graph.exponent);
        else if (arg == "--base")
            ok = read_real(value, graph.base_mult);
        else if (arg == "--extra")
            ok = read_real(value, graph.extra_mult);
        else if (arg == "--offset")
            ok = read_real(value, graph.offset);
        else if (arg == "--size")
            ok = std::sscanf(value, "%dx%d%c", &width, &height, &tail) == 2 && width > 2 * MARGIN &&
                 height > 2 * MARGIN && width <= MAX_SIDE && height <= MAX_SIDE;
        else
            return usage("unknown option " + std::string(arg));
        if (!ok) return usage("not a fitting value for " + std::string(arg) + ": " + value);
    }
    // y grows downwards, so the bottom edge has the larger y. At 1024x640 the corners are (40,
    // 600) and (984, 40).
    graph.bottom_left = {MARGIN, height - MARGIN};
    graph.top_right = {width - MARGIN, MARGIN};

    std::printf("rounds %d  exponent %g  base %g  extra %g  offset %g\n", graph.rounds,
                graph.exponent, graph.base_mult, graph.extra_mult, graph.offset);
    // Printed before the loop is made, so the scores come out even when drawing or saving fails.
    std::printf("%s\n", graph.scores_text().c_str());
    if (graph.rounds == 0)
        std::printf("No rounds: the plot is empty.\n");
    else if (!graph.top())
        std::printf("No round asks for more than 0: the curve lies on the bottom line.\n");

    engine::MainLoop::Settings settings;
    settings.window = {"difficulty_graph", 16, 16, /*headless=*/true};
    auto loop = engine::MainLoop::create(settings);
    if (!loop) return 1;
    auto picture = game::draw_offscreen(loop->canvas(), loop->renderer(), holder, width, height,
                                        engine::Color::from_rgba8(24, 28, 36));
    // A picture that could not be drawn is null and must be tested before save_png.
    if (!picture || !picture->save_png(out)) {
        std::fprintf(stderr, "difficulty_graph: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("-> %s\n", out.c_str());
    return 0;
}
