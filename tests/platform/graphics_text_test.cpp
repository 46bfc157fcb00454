// Text in the 8x8 bitmap font and the stroked font: glyphs, measures,
// justification, the current position, clipping, and the stroked font's
// calibration for the top strip, the menu bar and dialog boxes.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics_golden.h"
#include "platform/platform.h"

// Text is drawn or measured in both fonts, and the pixels it leaves are compared with a golden
// picture, a reference drawing or a bounding box. Font, size, justification, colour and viewport
// are global and stay set between calls, so loops that draw in several styles reset the platform
// or clear the screen between cases. The bitmap font scales in whole multiples of 8 pixels, while
// the stroked font has its own steps and can also take user ratios. The last tests check that real
// interface texts fit the room they are given.
TEST(graphics_text, bitmap_glyph_of_a) {
    settextjustify(left_text, top_text);
    outtextxy(1, 1, "A");
    EXPECT_EQ(frame_region(0, 0, 10, 10),
              golden("..........", "...fff....", "..ff.ff...", ".ff...ff..", ".fffffff..", ".ff...ff..",
                     ".ff...ff..", ".ff...ff..", "..........", ".........."));
}

TEST(graphics_text, bitmap_sizes_scale_every_pixel) {
    for (int size : {2, 3}) {
        reset_platform_state();
        settextjustify(left_text, top_text);
        settextstyle(default_font, horiz_dir, 1);
        // The size 1 text in rows 0-7 is the reference. The enlarged text starts at row 100, well
        // clear of it.
        outtextxy(0, 0, "Ag");
        settextstyle(default_font, horiz_dir, size);
        outtextxy(0, 100, "Ag");
        // Integer division finds the reference pixel for each enlarged one: at size 3, (7, 4) must
        // match (2, 1). ASSERT stops at the first difference, so a wrong glyph does not give
        // hundreds of messages.
        for (int y = 0; y < 8 * size; ++y)
            for (int x = 0; x < 16 * size; ++x)
                ASSERT_EQ(framebuffer[100 + y][x], framebuffer[y / size][x / size])
                    << "size " << size << " at " << x << "," << y;
    }
}

TEST(graphics_text, measures_of_both_fonts) {
    struct measure_case {
        int font, size;
        const char* text;
        int width, height;
    };
    // Bitmap width is 8 times the length times the size, so "ab" at size 10 is 160. The stroked
    // size number is no plain factor: from size 1 to 2 the height goes from 14 to 21, not 28. An
    // empty text has no width but keeps the font's height.
    const measure_case cases[] = {
        {default_font, 1, "Vexlo", 40, 8}, {default_font, 2, "Vexlo", 80, 16},
        {default_font, 10, "ab", 160, 80}, {default_font, 0, "ab", 16, 8},  // size 0 draws at size 1
        {default_font, 1, "", 0, 8},       {triplex_font, 1, "", 0, 14},
        {triplex_font, 1, "M", 13, 14},    {triplex_font, 2, "M", 19, 21},
    };
    for (const auto& c : cases) {
        settextstyle(c.font, horiz_dir, c.size);
        EXPECT_EQ(textwidth(c.text), c.width) << c.font << "/" << c.size << " " << c.text;
        EXPECT_EQ(textheight(c.text), c.height) << c.font << "/" << c.size << " " << c.text;
    }
}

TEST(graphics_text, sizes_grow_with_the_size_number) {
    for (int font : {default_font, triplex_font}) {
        // Starting from 0 for each font also requires size 1 to have a width and height above
        // zero.
        int last_w = 0, last_h = 0;
        for (int size = 1; size <= 10; ++size) {
            settextstyle(font, horiz_dir, size);
            EXPECT_GT(textwidth("Some text"), last_w) << font << "/" << size;
            EXPECT_GT(textheight("Some text"), last_h) << font << "/" << size;
            last_w = textwidth("Some text");
            last_h = textheight("Some text");
        }
    }
}

TEST(graphics_text, user_size_scales_the_stroked_font) {
    settextstyle(triplex_font, horiz_dir, 1);
    int w1 = textwidth("Display"), h1 = textheight("Display");
    // The arguments are multiplier and divisor for the width, then the same for the height. They
    // apply once user_char_size is selected.
    setusercharsize(1, 2, 1, 2);
    settextstyle(triplex_font, horiz_dir, user_char_size);
    EXPECT_EQ(textwidth("Display"), w1);  // the menu's 1/2 by 1/2 is size 1
    EXPECT_EQ(textheight("Display"), h1);
    // No new settextstyle is needed: while the user size is selected, new ratios take effect at
    // once. Going from 1/2 to 1/1 doubles the width, give or take one pixel of rounding.
    setusercharsize(1, 1, 1, 2);
    EXPECT_NEAR(textwidth("Display"), 2 * w1, 1);
    EXPECT_EQ(textheight("Display"), h1);
    setusercharsize(2, 5, 2, 5);
    EXPECT_LT(textwidth("Display"), w1);
    // A divisor of 0 is refused, so 2/5 stays in force and the text is still narrower than at 1/2.
    setusercharsize(1, 0, 1, 2);  // refused: the ratios stay
    EXPECT_LT(textwidth("Display"), w1);
}

// Where the text lands for each justification, relative to left/top (bitmap
// font) or left/bottom (stroked font, whose bottom is the baseline).
TEST(graphics_text, justification_moves_the_text_box) {
    // Centring moves the text left by half its width rounded down: 8 for 16, 10 for 21. Right
    // justification moves it by the width less one, 15 or 20, so that the last column falls on x.
    // For the stroked font top_text puts the capitals' top at y, 10 below the reference, and
    // vertical centring gives 10 - 14 / 2 = 3.
    struct just_case {
        int font, h, v;
        int dx, dy;  // offset of the drawn pixels from the reference justification
    };
    // "AB": bitmap 16 by 8; stroked 21 wide, 14 high, capitals 10 above the baseline.
    const just_case cases[] = {
        {default_font, left_text, top_text, 0, 0},
        {default_font, center_text, top_text, -8, 0},
        {default_font, right_text, top_text, -15, 0},
        {default_font, left_text, 1, 0, -4},
        {default_font, left_text, bottom_text, 0, -7},
        {default_font, center_text, 1, -8, -4},
        {triplex_font, left_text, bottom_text, 0, 0},
        {triplex_font, center_text, bottom_text, -10, 0},
        {triplex_font, right_text, bottom_text, -20, 0},
        {triplex_font, left_text, top_text, 0, 10},
        {triplex_font, left_text, 1, 0, 3},
    };
    for (const auto& c : cases) {
        reset_platform_state();
        settextstyle(c.font, horiz_dir, 1);
        // The expected offsets are worked out from these widths, so there is no point in going on
        // if they differ.
        ASSERT_EQ(textwidth("AB"), c.font == default_font ? 16 : 21);
        settextjustify(left_text, c.font == default_font ? top_text : bottom_text);
        outtextxy(200, 200, "AB");
        // The box has to be taken before cleardevice, which removes the reference so that the
        // second box holds only the justified text. The font and size stay selected.
        lit_box ref = lit_bounds();
        cleardevice();
        settextjustify(c.h, c.v);
        outtextxy(200, 200, "AB");
        lit_box got = lit_bounds();
        EXPECT_EQ(got.left - ref.left, c.dx) << c.font << " " << c.h << "," << c.v;
        EXPECT_EQ(got.top - ref.top, c.dy) << c.font << " " << c.h << "," << c.v;
        EXPECT_EQ(got.right - got.left, ref.right - ref.left);
    }
}

TEST(graphics_text, outtext_advances_only_left_justified_text) {
    for (int font : {default_font, triplex_font}) {
        reset_platform_state();
        settextstyle(font, horiz_dir, 1);
        moveto(10, 50);
        outtext("Files");
        EXPECT_EQ(getx(), 10 + textwidth("Files"));
        EXPECT_EQ(gety(), 50);
        // Centred text has no end to continue from, so the current position must stay where the
        // first outtext left it.
        settextjustify(center_text, top_text);
        outtext("Files");
        EXPECT_EQ(getx(), 10 + textwidth("Files"));
    }
}

TEST(graphics_text, text_pieces_join_up_like_the_whole) {
    // The status-line editor writes one character at a time with outtext.
    settextstyle(triplex_font, horiz_dir, 1);
    settextjustify(left_text, bottom_text);
    moveto(1, 16);
    outtext("ab");
    outtext("c");
    // The position moves by the width of each piece, not of the joined text, which may differ from
    // the sum by one pixel.
    EXPECT_EQ(getx(), 1 + textwidth("ab") + textwidth("c"));
    EXPECT_LE(std::abs(textwidth("abc") - textwidth("ab") - textwidth("c")), 1);
}

TEST(graphics_text, is_clipped_to_the_viewport) {
    for (int font : {default_font, triplex_font}) {
        for (int size : {1, 3}) {
            reset_platform_state();
            settextstyle(font, horiz_dir, size);
            setviewport(100, 100, 120, 110, 1);
            // The text starts at screen column 93. In the bitmap font at size 1 it is 72 pixels
            // wide and reaches column 164, so it crosses both the left and the right edge.
            outtextxy(-7, -3, "Wide Text");
            // Adding the viewport origin or glyph offsets to such coordinates must not bring any
            // pixel into view.
            outtextxy(-2000000000, 2000000000, "x");
            lit_box b = lit_bounds();
            EXPECT_GE(b.left, 100);
            EXPECT_LE(b.right, 120);
            EXPECT_GE(b.top, 100);
            EXPECT_LE(b.bottom, 110);
            // Without this check, drawing nothing could pass for correct clipping.
            EXPECT_GT(lit_pixels(), 0) << font << "/" << size;
        }
    }
}

TEST(graphics_text, ignores_exclusive_or_and_draws_in_the_drawing_colour) {
    for (int font : {default_font, triplex_font}) {
        reset_platform_state();
        settextstyle(font, horiz_dir, 1);
        setcolor(4);
        setwritemode(xor_put);
        // If exclusive-or applied, the second drawing would erase the first and leave no pixel
        // lit.
        outtextxy(10, 30, "Hi");
        outtextxy(10, 30, "Hi");
        EXPECT_GT(lit_pixels(), 0);
        lit_box b = lit_bounds();
        // The corner of the box may be unlit, so 0 and 4 both pass. Another colour does not: 15 |
        // 4 is 15.
        EXPECT_EQ(framebuffer[b.top][b.left] | 4, 4);
    }
}

TEST(graphics_text, characters_without_a_glyph_stay_visible_or_blank) {
    settextstyle(triplex_font, horiz_dir, 1);
    // In the stroked font a character without a glyph takes the width of a question mark.
    EXPECT_EQ(textwidth("\x01"), textwidth("?"));
    EXPECT_EQ(textwidth("\xe9"), textwidth("?"));
    settextstyle(default_font, horiz_dir, 1);
    outtextxy(0, 0, "\x01\x7f");  // control characters draw nothing
    EXPECT_EQ(lit_pixels(), 0);
    outtextxy(0, 0, "\xe9");  // Latin-1 e acute has its glyph
    EXPECT_GT(lit_pixels(), 0);
}

// The top strip is rows 0-20; status text is written left/bottom at y = 16.
TEST(graphics_text, stroked_status_text_fits_the_top_strip) {
    settextstyle(triplex_font, horiz_dir, 1);
    settextjustify(left_text, bottom_text);
    // The 95 printable ASCII characters are drawn in pieces of 30, 30, 30 and 5. A piece of 30 as
    // wide as "M" takes 390 of the 640 columns, so the text stays on the screen, where its height
    // can be measured.
    std::string all;
    for (int c = 32; c < 127; ++c) all += char(c);
    for (std::size_t from = 0; from < all.size(); from += 30) {
        cleardevice();
        outtextxy(1, 16, all.substr(from, 30));
        lit_box b = lit_bounds();
        EXPECT_GE(b.top, 1) << all.substr(from, 30);
        EXPECT_LE(b.bottom, 19) << all.substr(from, 30);
    }
}

TEST(graphics_text, the_top_menu_fits_the_bar_at_its_user_size) {
    setusercharsize(1, 2, 1, 2);
    settextstyle(triplex_font, horiz_dir, user_char_size);
    // The names start at column 20 and each is followed by a gap of 20, so the limit of 600
    // includes the gap after the last name.
    int x = 20;
    for (const char* name : {"File", "Save printable", "Display", "Modify", "Analyze", "Morph"})
        x += textwidth(name) + 20;
    EXPECT_LE(x, 600);
}

TEST(graphics_text, long_dialog_messages_fit_a_dialog_box) {
    settextstyle(triplex_font, horiz_dir, 1);
    // The last message is measured as it stands, with its format codes and no numbers filled in.
    // The 20 added pixels are room beside the text.
    for (const char* message : {"Warning: Some nodes are not shown and will not be saved.",
                                "I can't find the number of nodes at the top of the file.",
                                "%d colours used in a %dx%d image. (hit a key to continue)"})
        EXPECT_LE(textwidth(message) + 20, 633) << message;
}
