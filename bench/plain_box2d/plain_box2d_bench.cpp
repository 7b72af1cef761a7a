// The reference scene (bench/support/reference_scene.h) in a program that links Box2D and the
// benchmark library only, so that Box2D runs as the system's library ships it: the figure
// physics_bench's layer is set beside.

#include <benchmark/benchmark.h>

#include "bench/support/reference_scene.h"

namespace {

void BM_ReferenceSceneInPlainBox2D(benchmark::State& state) {
    reference_scene::run<reference_scene::Box2DScene>(state);
}
BENCHMARK(BM_ReferenceSceneInPlainBox2D)->Arg(40)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
