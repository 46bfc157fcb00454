// Text in the two built-in fonts: font 0, the 8x8 bitmap font blitted from
// its bit rows, and font 1, the stroked triplex font drawn as thin lines.
// Holds the text style calls, outtext/outtextxy and the text measures.
//
// Stroked font geometry (font units, y downwards): capitals rise 21 units
// above the baseline, descenders reach 7 below it.  At a scale of s pixels
// per unit (horizontal sx, vertical sy):
//   textwidth  = round(sum of the glyph advances * sx)
//   textheight = round(28 * sy), capitals plus descender
//   justification box: from the capital top (baseline - round(21 sy)) down
//   textheight pixels; bottom justification puts the BASELINE at y (the
//   descenders hang below), top puts the capital top at y, centre puts the
//   middle of the box at y.
// Calibration: size 1 is s = 1/2, so status text written left/bottom at
// y = 16 spans rows 6 (capitals; brackets reach row 4) to 19 (descenders)
// inside the 21-row top strip, "Warning: Some nodes are not shown and will not
// be saved." is well under the 613 pixels a 633-pixel dialog leaves, and the
// top menu at the user size 1/2 by 1/2 (also s = 1/2: user ratios scale a base
// of s = 1) needs about 470 pixels of the 640 with its 20-pixel gaps.  Sizes
// 2-10 grow from there (table below).
//
// Text is always drawn in copy mode (the write mode applies to lines and
// rectangles); strokes are solid lines of thickness 1 in the drawing colour.
#include "platform/platform_internal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr int cap_units = 21;      // baseline to capital top
constexpr int descent_units = 7;   // baseline to descender bottom
constexpr int baseline_units = 9;  // baseline in the glyphs' own y
constexpr double user_base = 1.0;  // scale that the setusercharsize ratios multiply
// Pixels per font unit at sizes 1-10.
constexpr double stroke_scale[11] = {0, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

int bitmap_size() {
    return gfx.charsize < 1 ? 1 : gfx.charsize;
}  // size 0 draws at size 1

void stroke_scales(double* sx, double* sy) {
    if (gfx.charsize == user_char_size) {
        *sx = user_base * gfx.mult_x / gfx.div_x;
        *sy = user_base * gfx.mult_y / gfx.div_y;
    } else {
        *sx = *sy = stroke_scale[gfx.charsize];
    }
}

const stroke_glyph& glyph_of(unsigned char ch) {
    // Characters outside the font's printable range show as '?'.
    int i = (ch >= stroke_first_char && ch < 127) ? ch - stroke_first_char : '?' - stroke_first_char;
    return stroke_glyphs[i];
}

// Rounds to the nearest pixel, halves toward zero, so that the half units of
// size 1 do not push descenders into the last row of the top strip.
long long round_px(double v) {
    return v >= 0 ? (long long)std::ceil(v - 0.5) : (long long)std::floor(v + 0.5);
}

long long stroke_units(std::string_view text) {
    long long units = 0;
    for (unsigned char ch : text) {
        const stroke_glyph& g = glyph_of(ch);
        units += g.right - g.left;
    }
    return units;
}

// Left x of the text box for a text of width w written at x.
long long box_left(long long x, long long w) {
    switch (gfx.hjust) {
        case center_text:
            return x - w / 2;
        case right_text:
            return x - w + 1;
        default:
            return x;
    }
}

// For each glyph bit row, the bytes of its eight pixels in memory order that
// the row sets (0xff) or leaves (0): bit 7, the leftmost pixel, is the first byte.
struct glyph_mask_table {
    std::uint64_t rows[256];
    constexpr glyph_mask_table() : rows() {
        for (int bits = 0; bits < 256; ++bits)
            for (int b = 0; b < 8; ++b)
                if (bits & (0x80 >> b))
                    rows[bits] |= std::uint64_t{0xff} << (little_endian ? 8 * b : 8 * (7 - b));
    }
    static constexpr bool little_endian = std::endian::native == std::endian::little;
};
constexpr glyph_mask_table glyph_masks;

// Top y of the box for a box of height h written at y (bitmap font).
long long box_top(long long y, long long h) {
    switch (gfx.vjust) {
        case 1:
            return y - h / 2;
        case bottom_text:
            return y - h + 1;
        default:
            return y;
    }
}

void draw_bitmap_text(long long x, long long y, std::string_view text) {
    const int n = bitmap_size();
    const long long w = 8LL * n * (long long)text.size(), h = 8LL * n;
    const long long x0 = box_left(x, w), y0 = box_top(y, h);
    clip_rect c = current_clip();
    long long row_from = std::max<long long>(y0, c.top), row_to = std::min<long long>(y0 + h - 1, c.bottom);
    if (row_from > row_to || c.left > c.right) return;
    long long first = std::max<long long>(0, (c.left - x0) / (8 * n));
    long long last = std::min<long long>((long long)text.size() - 1, (c.right - x0) / (8 * n));
    if (c.right < x0) return;
    const std::uint8_t colour = std::uint8_t(gfx.colour);
    if (n == 1 && first == 0 && last == (long long)text.size() - 1 && x0 >= c.left && x0 + w - 1 <= c.right) {
        // The usual label: every glyph whole inside the clip, eight pixels a glyph row.
        const std::uint64_t colours = colour * 0x0101010101010101ULL;
        for (long long sy = row_from; sy <= row_to; ++sy) {
            const int glyph_row = int(sy - y0);
            std::uint8_t* p = framebuffer[sy] + x0;
            for (unsigned char ch : text) {
                const std::uint64_t mask = glyph_masks.rows[bitmap_font[ch][glyph_row]];
                std::uint64_t eight;
                std::memcpy(&eight, p, 8);
                eight = (eight & ~mask) | (colours & mask);
                std::memcpy(p, &eight, 8);
                p += 8;
            }
        }
        frame_changed = true;
        return;
    }
    for (long long sy = row_from; sy <= row_to; ++sy) {
        const int glyph_row = int((sy - y0) / n);
        std::uint8_t* row = framebuffer[sy];
        for (long long i = first; i <= last; ++i) {
            std::uint8_t bits = bitmap_font[(unsigned char)text[i]][glyph_row];
            if (!bits) continue;
            long long cx = x0 + i * 8 * n;
            if (n == 1 && cx >= c.left && cx + 7 <= c.right) {
                // The eight pixels at once: the row's set bits take the colour, the others stay.
                const std::uint64_t mask = glyph_masks.rows[bits];
                std::uint64_t eight;
                std::memcpy(&eight, row + cx, 8);
                eight = (eight & ~mask) | (colour * 0x0101010101010101ULL & mask);
                std::memcpy(row + cx, &eight, 8);
                continue;
            }
            for (int b = 0; b < 8; ++b) {
                if (!(bits & (0x80 >> b))) continue;
                long long from = std::max<long long>(cx + b * n, c.left);
                long long to = std::min<long long>(cx + b * n + n - 1, c.right);
                for (long long sx = from; sx <= to; ++sx) row[sx] = colour;
            }
        }
    }
    frame_changed = true;
}

void draw_stroke_text(long long x, long long y, std::string_view text) {
    double sx, sy;
    stroke_scales(&sx, &sy);
    const long long w = round_px(stroke_units(text) * sx), h = round_px((cap_units + descent_units) * sy);
    const long long x0 = box_left(x, w);
    long long baseline;
    switch (gfx.vjust) {
        case 1:
            baseline = y - h / 2 + round_px(cap_units * sy);
            break;
        case bottom_text:
            baseline = y;
            break;
        default:
            baseline = y + round_px(cap_units * sy);
            break;
    }
    clip_rect c = current_clip();
    if (c.left > c.right || c.top > c.bottom) return;
    line_pen pen{std::uint8_t(gfx.colour), 0xffff, norm_width, false};
    long long units = 0;
    for (unsigned char ch : text) {
        const stroke_glyph& g = glyph_of(ch);
        const stroke_point* p = stroke_points + g.first;
        bool have_last = false;
        long long lx = 0, ly = 0;
        for (int k = 0; k < g.count; ++k) {
            if (p[k].x == stroke_pen_up) {
                have_last = false;
                continue;
            }
            long long px = x0 + round_px((units + p[k].x - g.left) * sx);
            long long py = baseline + round_px((p[k].y - baseline_units) * sy);
            if (have_last) draw_screen_line(lx, ly, px, py, pen, c);
            lx = px;
            ly = py;
            have_last = true;
        }
        units += g.right - g.left;
    }
    frame_changed = true;
}

}  // namespace

void settextstyle(int font, int direction, int charsize) {
    if (font != default_font && font != triplex_font) {
        gfx.result = gr_invalid_font;
        return;
    }
    gfx.font = font;
    gfx.direction = direction;                                 // text is always horizontal
    gfx.charsize = charsize < 0 ? 1 : std::min(charsize, 10);  // sizes past 10 draw at 10
}

void setusercharsize(int multx, int divx, int multy, int divy) {
    // Ratios must be positive; others leave the user size as it was.
    if (multx <= 0 || divx <= 0 || multy <= 0 || divy <= 0) return;
    gfx.mult_x = multx;
    gfx.div_x = divx;
    gfx.mult_y = multy;
    gfx.div_y = divy;
}

void settextjustify(int horiz, int vert) {
    if (horiz < left_text || horiz > right_text || vert < bottom_text || vert > top_text) {
        gfx.result = -11;
        return;
    }
    gfx.hjust = horiz;
    gfx.vjust = vert;
}

void gettextsettings(textsettingstype* ts) {
    if (ts) *ts = {gfx.font, gfx.direction, gfx.charsize, gfx.hjust, gfx.vjust};
}

int textwidth(std::string_view text) {
    if (gfx.font == default_font) return int(std::min<long long>(8LL * bitmap_size() * text.size(), 1 << 30));
    double sx, sy;
    stroke_scales(&sx, &sy);
    return int(std::min<long long>(round_px(stroke_units(text) * sx), 1 << 30));
}

int textheight(std::string_view) {
    if (gfx.font == default_font) return 8 * bitmap_size();
    double sx, sy;
    stroke_scales(&sx, &sy);
    return int(round_px((cap_units + descent_units) * sy));
}

void outtextxy(int x, int y, std::string_view text) {
    long long sx = (long long)x + gfx.view.left, sy = (long long)y + gfx.view.top;
    if (gfx.font == default_font)
        draw_bitmap_text(sx, sy, text);
    else
        draw_stroke_text(sx, sy, text);
}

// The position advances by the text's width for left-justified text only.
void outtext(std::string_view text) {
    outtextxy(gfx.pos_x, gfx.pos_y, text);
    if (gfx.hjust == left_text) moverel(textwidth(text), 0);
}
