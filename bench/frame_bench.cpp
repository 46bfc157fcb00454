// The cost of showing one frame: the palette conversion the window uploads
// as its texture, a screenshot through libpng, and the cheap polls that work
// loops make between steps (kbhit and a mouse query, headless).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
// A busy frame: stripes of every colour, so the conversion is not all one entry.
void fill_frame() {
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            framebuffer[y][x] = static_cast<std::uint8_t>((x / 7 + y / 5) & 15);
}

void BM_frame_to_rgb(benchmark::State& state) {
    fill_frame();
    std::vector<std::uint32_t> pixels(std::size_t{screen_width} * screen_height);
    for (auto _ : state) {
        frame_to_rgb(pixels.data());
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * screen_width * screen_height);
}
BENCHMARK(BM_frame_to_rgb);

void BM_write_png(benchmark::State& state) {
    fill_frame();
    std::string path = "/tmp/vexlo_frame_bench_" + std::to_string(::getpid()) + ".png";
    for (auto _ : state) benchmark::DoNotOptimize(write_png(path.c_str()));
    std::remove(path.c_str());
}
BENCHMARK(BM_write_png)->Unit(benchmark::kMillisecond);

// What annealing pays per trial move to ask whether a key is waiting.
void BM_kbhit_and_mouse_poll(benchmark::State& state) {
    headless_start({});
    for (auto _ : state) {
        benchmark::DoNotOptimize(kbhit());
        benchmark::DoNotOptimize(mouse_driver_presses(0));
    }
}
BENCHMARK(BM_kbhit_and_mouse_poll);
}  // namespace
