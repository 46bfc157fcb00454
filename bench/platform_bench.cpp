// Speed of the drawing primitives on the redraw path: a full-screen bar,
// lines, labels in both fonts, and a whole network-sized redraw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "platform/platform.h"

namespace {

struct segment {
    int x1, y1, x2, y2;
};

// The fixed seed gives the same segments on each run, so timings stay comparable. The ranges match
// the local coordinates of the viewport set in drawing_area: 638 - 6 = 632 and 473 - 22 = 451.
std::vector<segment> random_segments(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> x(0, 632), y(0, 451);
    std::vector<segment> out(n);
    for (auto& s : out) s = {x(rng), y(rng), x(rng), y(rng)};
    return out;
}

void drawing_area() {
    setviewport(6, 22, 638, 473, 1);
}

void bm_full_screen_bar(benchmark::State& state) {
    reset_platform_state();
    setfillstyle(solid_fill, 3);
    for (auto _ : state) {
        bar(0, 0, 639, 479);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bm_full_screen_bar);

void bm_full_screen_patterned_bar(benchmark::State& state) {
    reset_platform_state();
    // Rows alternate between 01010101 and 10101010, a checkerboard that sets half the pixels. The
    // casts are needed where char is signed, since 0xaa would then be a narrowing error inside the
    // braces.
    const char pattern[8] = {0x55, char(0xaa), 0x55, char(0xaa), 0x55, char(0xaa), 0x55, char(0xaa)};
    setfillpattern(pattern, 3);
    for (auto _ : state) {
        bar(0, 0, 639, 479);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bm_full_screen_patterned_bar);

void bm_10000_lines(benchmark::State& state) {
    reset_platform_state();
    drawing_area();
    setlinestyle(int(state.range(0)), 0, int(state.range(1)));
    // Built before the timed loop, so random number generation is not measured.
    auto segs = random_segments(10000, 1);
    for (auto _ : state) {
        for (const auto& s : segs) line(s.x1, s.y1, s.x2, s.y2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bm_10000_lines)->Args({solid_line, norm_width})->Args({dotted_line, thick_width});

void bm_1000_labels(benchmark::State& state) {
    reset_platform_state();
    drawing_area();
    settextstyle(int(state.range(0)), horiz_dir, 1);
    settextjustify(center_text, 1);
    auto where = random_segments(1000, 2);
    for (auto _ : state) {
        // Only the first end of a segment is used, as the label's anchor; labels anchored near the
        // border run over the viewport's edge.
        for (const auto& w : where) outtextxy(w.x1, w.y1, "Person 12");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bm_1000_labels)->Arg(default_font)->Arg(triplex_font);

// The shape of a full redraw: background, frame, 5,000 lines, 2,000 labelled boxes.
void bm_redraw_2000_nodes_5000_lines(benchmark::State& state) {
    reset_platform_state();
    auto lines = random_segments(5000, 3);
    auto nodes = random_segments(2000, 4);
    char names[2000][8];
    for (int i = 0; i < 2000; ++i) std::snprintf(names[i], sizeof names[i], "N%d", i);
    for (auto _ : state) {
        // The previous pass ended with the drawing area's viewport, while the background and frame
        // below use whole-screen coordinates.
        setviewport(0, 0, 639, 479, 1);
        setfillstyle(solid_fill, 1);
        bar(1, 20, 639, 479);
        setcolor(15);
        rectangle(1, 21, 639, 479);
        drawing_area();
        settextstyle(default_font, horiz_dir, 1);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            setlinestyle(i % 4, 0, i % 2 ? thick_width : norm_width);
            line(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2);
        }
        // Also matters to the next pass: the last line (i = 4999) leaves style 3 and thick width,
        // which the frame would otherwise inherit.
        setlinestyle(solid_line, 0, norm_width);
        settextjustify(center_text, 1);
        for (int i = 0; i < 2000; ++i) {
            // Half the label's width plus a margin of 3, measured in the font set above: a
            // 40-pixel label gives w = 23.
            int x = nodes[i].x1, y = nodes[i].y1, w = textwidth(names[i]) / 2 + 3;
            // Colours run from 2 to 13, so no box takes the background's 1 or the label's 15.
            setfillstyle(solid_fill, 2 + i % 12);
            bar(x - w, y - 7, x + w, y + 7);
            outtextxy(x, y, names[i]);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(bm_redraw_2000_nodes_5000_lines)->Unit(benchmark::kMillisecond);

}  // namespace
