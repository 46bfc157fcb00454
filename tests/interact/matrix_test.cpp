// The adjacency matrix view: the squares' size and place, which squares are
// filled, hidden nodes, more nodes than pixels, the overlaps of the bars
// (a pixel golden), and the command's wait that ignores clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/draw.h"
#include "interact/canvas_fixture.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/graphics_golden.h"
#include "support/netbuild.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

class matrix_view : public canvas_test {
  protected:
    void SetUp() override {
        canvas_test::SetUp();
        shownames = 0;
    }
    void TearDown() override {
        EXPECT_TRUE(check_graph(*current_graph));
        current_graph->changed = 0;
        canvas_test::TearDown();
    }
    // Makes description the current graph and draws it.
    static graph* use(std::string_view description) {
        graph* g = build_net(description);
        destroy_graph(current_graph);
        current_graph = g;
        display_graph(g);
        return g;
    }
    // The screen pixel at the centre of the square of row r, column c.
    static int square(int r, int c) {
        return getpixel(matrix_left + c * cell_size + cell_size / 2,
                        matrix_top + r * cell_size + cell_size / 2);
    }
};

// n nodes named n0, n1, ... followed by extra items.
std::string nodes(int n, const std::string& extra = "") {
    std::string out;
    for (int i = 0; i < n; ++i) out += "n" + std::to_string(i) + " ";
    return out + extra;
}

struct fill_case {
    std::string net;
    int arrows;                            // the setting while drawing
    int size;                              // the expected cell_size
    std::vector<std::vector<int>> filled;  // rows of 0/1, one per shown node
};

const std::vector<fill_case> fill_cases = {
    {nodes(4), 1, 100, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    {nodes(7, "n0>n6"),
     1,
     57,
     {{0, 0, 0, 0, 0, 0, 1},
      {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0}}},
    {"a b c; a>b", 1, 133, {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
    {"a b c; a>b", 0, 133, {{0, 1, 0}, {1, 0, 0}, {0, 0, 0}}},  // arrows off: the mirror too
    {"a b c; b>b", 1, 133, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}},  // a loop on the diagonal
    // A hidden node has no row and no column, and the squares share 400 pixels among the shown.
    {"a h b; !h a>h h>b a>b b>a", 1, 200, {{0, 1}, {1, 0}}},
};

TEST_F(matrix_view, squares_fill_where_lines_run) {
    for (const fill_case& c : fill_cases) {
        SCOPED_TRACE(c.net + (c.arrows ? "" : " without arrows"));
        graph* g = use(c.net);
        arrows = static_cast<std::int16_t>(c.arrows);
        draw_matrix(g);
        EXPECT_EQ(cell_size, c.size);
        EXPECT_EQ(symmetric, c.arrows ? 0 : 1);
        for (std::size_t r = 0; r < c.filled.size(); ++r)
            for (std::size_t k = 0; k < c.filled[r].size(); ++k)
                EXPECT_EQ(square(static_cast<int>(r), static_cast<int>(k)),
                          c.filled[r][k] ? matrix_fore : matrix_back)
                    << "row " << r << ", column " << k;
        current_graph->changed = 0;
    }
}

TEST_F(matrix_view, four_nodes_cover_120_60_to_520_460) {
    graph* g = use(nodes(4));
    draw_matrix(g);
    EXPECT_EQ(getpixel(520, 460), matrix_back);
    EXPECT_EQ(getpixel(521, 460), main_bk);
    EXPECT_EQ(getpixel(520, 461), main_bk);
    EXPECT_EQ(getpixel(121, 61), matrix_back);
    EXPECT_EQ(getpixel(120, 61), main_bk);  // the label clears include their right edge
    EXPECT_EQ(getpixel(121, 60), main_bk);  // the header clears their bottom edge
}

TEST_F(matrix_view, names_taller_than_a_square_are_written_smaller) {
    // 40 nodes: 10-pixel squares.  From a large stroked style the names go to
    // the bitmap font at the size below the first one 10 pixels high (8 high),
    // so the longest names (three characters, 24 pixels) start at x 91.
    graph* g = use(nodes(40));
    settextstyle(triplex_font, horiz_dir, 4);
    draw_matrix(g);
    EXPECT_EQ(cell_size, 10);
    int left_of = 0, beside = 0;
    for (int y = 60; y < 460; ++y)
        for (int x = 40; x < 120; ++x) (x < 91 ? left_of : beside) += getpixel(x, y) == main_fore;
    EXPECT_EQ(left_of, 0);
    EXPECT_GT(beside, 0);
    textsettingstype style;
    gettextsettings(&style);
    EXPECT_EQ(style.font, font);  // the menu style again
    EXPECT_EQ(style.charsize, size);
}

TEST_F(matrix_view, more_nodes_than_pixels_share_them_in_blocks) {
    // 500 nodes: node i at pixel i * 400 / 500; n0 -> n499 and n250 -> n10.
    graph* g = use(nodes(500, "n0>n499 n250>n10"));
    draw_matrix(g);
    EXPECT_EQ(cell_size, 0);
    EXPECT_EQ(getpixel(120 + 399, 60 + 0), matrix_fore);
    EXPECT_EQ(getpixel(120 + 8, 60 + 200), matrix_fore);
    EXPECT_EQ(getpixel(120 + 200, 60 + 8), matrix_back);  // arrows on: no mirror
    EXPECT_EQ(getpixel(120, 60), matrix_back);
    EXPECT_EQ(getpixel(519, 459), matrix_back);
    EXPECT_EQ(getpixel(520, 459), main_bk);
    int filled = 0;
    for (int y = 60; y < 460; ++y)
        for (int x = 120; x < 520; ++x) filled += getpixel(x, y) == matrix_fore;
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(getpixel(110, 64), main_bk);  // no names: the margin is not cleared either
    arrows = 0;
    draw_matrix(g);
    EXPECT_EQ(getpixel(120 + 200, 60 + 8), matrix_fore);
}

TEST_F(matrix_view, the_bars_overlap_in_the_order_drawn) {
    // Three squares of 133 pixels, 134 with both edges: each bar covers its
    // neighbour's first row or column, the clears of labels and initials
    // drawn before the squares of their row.
    graph* g = use("a b c; a>a a>b b>a b>c c>b");
    draw_matrix(g);
    // Around the top-left corner (120, 60): the label clear and the header
    // clear take the background's left column and top row, the square a -> a
    // drawn after them takes them back.
    EXPECT_EQ(frame_region(116, 56, 9, 9), golden("888888888",  //
                                                  "888888888",  //
                                                  "888888888",  //
                                                  "888888888",  //
                                                  "8888.....",  //
                                                  "8888.....",  //
                                                  "8888.....",  //
                                                  "8888.....",  //
                                                  "8888....."));
    // Where the squares of rows and columns 0 and 1 meet at (253, 193): a -> a,
    // a -> b and b -> a filled, b -> b empty; the filled ones reach into it.
    EXPECT_EQ(frame_region(249, 189, 9, 9), golden(".........",  //
                                                   ".........",  //
                                                   ".........",  //
                                                   ".........",  //
                                                   ".........",  //
                                                   ".....ffff",  //
                                                   ".....ffff",  //
                                                   ".....ffff",  //
                                                   ".....ffff"));
    // Column 2's header clear, drawn after a -> b's square, takes its top
    // right pixel (386, 60) and the background's top row beyond it.
    EXPECT_EQ(frame_region(382, 56, 9, 9), golden("888888888",  //
                                                  "888888888",  //
                                                  "888888888",  //
                                                  "888888888",  //
                                                  "....88888",  //
                                                  ".....ffff",  //
                                                  ".....ffff",  //
                                                  ".....ffff",  //
                                                  ".....ffff"));
}

TEST_F(matrix_view, the_view_stays_until_a_key_and_clicks_do_nothing) {
    use("a b c; a>b b>c");
    const std::vector<std::uint8_t> picture(&framebuffer[21][0], &framebuffer[0][0] + sizeof framebuffer);
    record();
    const std::string during = testing::TempDir() + "matrix_during.png";
    const std::string clicked = testing::TempDir() + "matrix_clicked.png";
    feed(300, 300,
         "screenshot " + during + "\nclick left 200 200\nwait\nclick right 300 100\nwait\nscreenshot " +
             clicked + "\nkey x");
    do_matrix();
    const std::vector<int> first = screenshot_entries(during);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, screenshot_entries(clicked));
    EXPECT_EQ(first[376 * screen_width + 150], matrix_back);  // row c, column a: the matrix was on show
    const std::vector<std::uint8_t> after(&framebuffer[21][0], &framebuffer[0][0] + sizeof framebuffer);
    EXPECT_TRUE(after == picture) << "the key brings the picture back";
    const std::vector<std::string> lines = recorded();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "status: Adjacency matrix. Hit any key to continue"),
              lines.end());
}

TEST_F(matrix_view, no_shown_node_draws_nothing_but_still_waits) {
    use("a b; !a !b");
    const std::vector<std::uint8_t> picture(&framebuffer[21][0], &framebuffer[0][0] + sizeof framebuffer);
    record();
    feed(300, 300, "key Enter");
    do_matrix();
    const std::vector<std::uint8_t> after(&framebuffer[21][0], &framebuffer[0][0] + sizeof framebuffer);
    EXPECT_TRUE(after == picture);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"status: Adjacency matrix. Hit any key to continue"}));
}

}  // namespace
