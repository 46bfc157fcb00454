// Build-time generator: turns a Hershey font in the .jhf text form (one glyph
// per record, characters in ASCII order from the space) into the stroke
// tables of Vexlo's stroked font.
//
// A record is a 5-column glyph number, a 3-column count of coordinate pairs,
// then the pairs, each character minus 'R': first the left and right extent,
// then x,y points where " R" lifts the pen.  Records may run over several lines.
//
// usage: hershey_font_table FONT.jhf OUTPUT.cpp
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int glyph_count = 96;  // characters 32-127
constexpr int pen_up = -128;

struct glyph {
    int left = 0, right = 0;
    std::vector<std::pair<int, int>> points;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.jhf OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<glyph> glyphs;
    std::string line;
    while (glyphs.size() < glyph_count && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 8) continue;
        int pairs = std::atoi(line.substr(5, 3).c_str());
        std::string data = line.substr(8);
        while (int(data.size()) < 2 * pairs && std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            data += line;
        }
        if (pairs < 1 || int(data.size()) < 2 * pairs) {
            std::fprintf(stderr, "%s: bad record for character %zu\n", argv[0], glyphs.size() + 32);
            return 1;
        }
        glyph g;
        g.left = data[0] - 'R';
        g.right = data[1] - 'R';
        int minx = 127, maxx = -127;
        for (int i = 1; i < pairs; ++i) {
            if (data[2 * i] == ' ' && data[2 * i + 1] == 'R') {
                g.points.emplace_back(pen_up, 0);
                continue;
            }
            int x = data[2 * i] - 'R', y = data[2 * i + 1] - 'R';
            minx = std::min(minx, x);
            maxx = std::max(maxx, x);
            g.points.emplace_back(x, y);
        }
        // Some glyphs of the packaged font carry an empty extent (left = right)
        // although they have strokes (the triplex 'J'); give them the strokes'
        // width plus the usual side bearing so that text does not overlap.
        if (g.right <= g.left && minx <= maxx) {
            g.left = minx - 3;
            g.right = maxx + 3;
        }
        glyphs.push_back(std::move(g));
    }
    if (glyphs.size() < glyph_count - 1) {
        std::fprintf(stderr, "%s: %s holds only %zu glyphs\n", argv[0], argv[1], glyphs.size());
        return 1;
    }
    while (glyphs.size() < glyph_count) glyphs.push_back(glyph{-8, 8, {}});

    FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    std::fprintf(out,
                 "// Generated at build time from %s by tools/hershey_font_table.cpp; do not edit.\n"
                 "#include \"platform/platform_internal.h\"\n\n"
                 "const stroke_point stroke_points[] = {\n",
                 argv[1]);
    std::vector<unsigned> first;
    unsigned n = 0;
    for (std::size_t c = 0; c < glyphs.size(); ++c) {
        first.push_back(n);
        std::fprintf(out, "    // %zu\n   ", c + 32);
        for (auto [x, y] : glyphs[c].points) std::fprintf(out, " {%d, %d},", x, y);
        std::fprintf(out, "\n");
        n += unsigned(glyphs[c].points.size());
    }
    std::fprintf(out,
                 "    {0, 0},  // end\n};\n\nconst stroke_glyph stroke_glyphs[stroke_glyph_count] = {\n");
    for (std::size_t c = 0; c < glyphs.size(); ++c)
        std::fprintf(out, "    {%d, %d, %u, %zu},  // %zu\n", glyphs[c].left, glyphs[c].right, first[c],
                     glyphs[c].points.size(), c + 32);
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
