// The HP-GL/2 plot: small golden files, the size rules, the lines each
// setting gives, degenerate drawings, and for every plot the tests write the
// command syntax and hp2xx's reading of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "support/readers.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// Fixture for the plot tests. Tests get their plot text through plot(), so each drawing they make
// is also checked for syntax and by hp2xx, whatever else the test expects.
class save_hpgl_test : public net_test {
  protected:
    void SetUp() override { set_graph_viewport(); }  // as the save sets it: ranges widen to the drawing area

    // g's plot, which must be well formed and read by hp2xx command for command.
    std::string plot(graph* g) {
        const std::string text = hpgl_text(g);
        // hpgl_well_formed counts the commands, and hp2xx_clean is given that count to compare
        // with its own reading, so a command that one of them skips shows up. The checks are
        // EXPECTs: the text is returned even when they fail.
        int commands = 0;
        EXPECT_TRUE(hpgl_well_formed(text, &commands));
        const std::string p = dir_.path("plot.hgl");
        write_file(p, text);
        EXPECT_TRUE(hp2xx_clean(p, commands));
        return text;
    }
    // Googletest builds a new fixture for each test, so each has its own directory; plots within
    // one test overwrite the same plot.hgl.
    temp_dir dir_{"vexlo_hpgl"};
};

std::string golden(const char* name) {
    return read_file(std::string(VEXLO_SOURCE_DIR) + "/tests/files/golden/" + name);
}

// Boxes, an ellipse and a diamond joined by lines (one curved).
constexpr const char* small_net =
    "fields=f; a b c Dee; a.f=0 b.f=1 c.f=2 Dee.f=3; a@20,30 b@300,60 c@120,300 Dee@500,400; "
    "a>b b>c~ c>Dee Dee>a";

struct golden_case {
    const char* file;
    // A plain function pointer: the lambdas in the table capture nothing and work on the global
    // settings.
    void (*settings)();
};

const golden_case golden_cases[] = {
    {"small_defaults.hgl", [] {}},
    {"small_ip_title.hgl",
     [] {
         hpwidth = 6;
         hpheight = 4;
         dotitle = 1;
         dofilename = 1;
         set_text_buffer(titlespace, "Four nodes");
     }},
    {"small_colour.hgl",
     [] {
         colour = 1;
         arrows = 0;
     }},
};

TEST_F(save_hpgl_test, small_plots_byte_for_byte) {
    for (const golden_case& c : golden_cases) {
        SCOPED_TRACE(c.file);
        // The settings are globals, so a row would otherwise inherit the sizes and titles of the
        // row before. The row's own settings run last, which lets small_colour turn the arrows off
        // again.
        reset_printer_settings();
        arrows = 1;
        c.settings();
        graph* g = net(small_net);
        g->name = "small";
        EXPECT_EQ(plot(g), golden(c.file));
    }
}

TEST_F(save_hpgl_test, sizes_follow_the_font_and_the_extent) {
    // The width of a 10-point letter in plot units is 10 * extent / (72 * inches): 10 * 720 / 720
    // = 10 here, and 10 * 360 / 360 with a width of 5. The heights below work alike, from 7.2
    // inches (518.4 points) while hpheight is unset.
    EXPECT_FLOAT_EQ(char_hpg_w(720), 10.0f);  // 10 points in a 10-inch wide picture
    hpwidth = 5;
    EXPECT_FLOAT_EQ(char_hpg_w(360), 10.0f);
    EXPECT_FLOAT_EQ(char_hpg_h(518), 10 * 518 / 518.4f);
    hpheight = 2;
    EXPECT_FLOAT_EQ(char_hpg_h(144), 10.0f);

    graph* g = net("fields=f; AB; AB.f=0 AB.f=1");  // value 1: a box
    const float cw = 7.3f;
    EXPECT_EQ(halfwidth(g->nodes, cw), static_cast<long>(3 * cw * 0.75));
    g->nodes->type[0] = 2;  // an ellipse (a third value is not needed for the shape table)
    EXPECT_EQ(halfwidth(g->nodes, cw), static_cast<long>(static_cast<long>(3 * cw * 0.75) * 1.5));
    // This is the case that shows the inner truncation: 9.9 * 0.75 = 7.425 becomes 7, and 7 * 1.5
    // = 10.5 becomes 10, where 7.425 * 1.5 would give 11. The width above comes to 24 either way.
    EXPECT_EQ(halfheight(g->nodes, 9.9f), 10);  // trunc(trunc(7.425) * 1.5)
}

// Splits at newlines and leaves them out. Text after the last newline is dropped.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

// rfind with position 0 can match only at the start of the line, so this is a prefix test.
int count_starting(const std::string& text, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : lines_of(text)) n += l.rfind(prefix, 0) == 0;
    return n;
}

struct setting_case {
    const char* what;
    const char* net;
    void (*settings)();
    std::vector<std::string> present;  // texts the plot holds
    std::vector<std::string> absent;   // texts it does not
};

// Plotted y runs upwards: in the hidden-node row a@0,0 lies at 0,100 and c@100,100 at 100,0, so
// the line between them runs from 1,99 to 99,1, just inside the centres.
const setting_case setting_cases[] = {
    {"no scaling points by default", "a b; a@0,0 b@100,100", [] {}, {"SI 0.347222,0.347222;\n"}, {"IP"}},
    {"scaling points 6 by 4",
     "a b; a@0,0 b@100,100",
     [] {
         // Each unit of size spans 1000 plotter units from the corner at 1000,1000: 1000 + 6 *
         // 1000 = 7000 and 1000 + 4 * 1000 = 5000.
         hpwidth = 6;
         hpheight = 4;
     },
     {"IP1000,1000,7000,5000;"},
     {}},
    {"one size set is no scaling", "a b; a@0,0 b@100,100", [] { hpwidth = 6; }, {}, {"IP"}},
    {"hidden nodes and their lines are left out",
     "a b c; a@0,0 b@50,50 c@100,100; !b; a>b b>c a>c",
     [] {},
     {"PU1,99; PD99,1;"},
     {"LBb\x03"}},
    {"names in full whatever the screen shows",
     "Anna Bert; Anna@0,0 Bert@100,100",
     [] { shownames = 2; },
     {"PU-4,99; LBAnna\x03"},
     {}},
    {"a line to itself is a loop",
     "fields=f; a b; a.f=0 a.f=1 b.f=1; a@0,0 b@100,100; a>a",
     [] {},
     {"PU-1,100;\nPD-1,110;\nPD0,110;\n", "PD1,110;\nPD1,100;\n"},
     {"PM0"}},
    {"coincident centres plot no line", "a b c; a@50,50 b@50,50 c@0,0; a>b", [] {}, {}, {"PD"}},
    {"control bytes in labels",
     "a; a@10,10",
     [] {
         // Byte 3 ends a label, so a raw one in the title would cut it short. The absent text is
         // escape plus t because the plot itself opens with an escape.
         dotitle = 1;
         set_text_buffer(titlespace, "T\x03i\x1bt");
     },
     {"LBT?i?t\x03"},
     {"\x1bt"}},
    {"one column and one row", "a b; a@300,100 b@300,100", [] {}, {"SC -16,616,-134,335;"}, {}},
};

TEST_F(save_hpgl_test, settings_give_their_lines) {
    for (const setting_case& c : setting_cases) {
        SCOPED_TRACE(c.what);
        reset_printer_settings();
        reset_draw_state();
        c.settings();
        graph* g = net(c.net);
        g->name = "n";
        const std::string text = plot(g);
        for (const std::string& part : c.present) EXPECT_NE(text.find(part), std::string::npos) << part;
        for (const std::string& part : c.absent) EXPECT_EQ(text.find(part), std::string::npos) << part;
    }
}

TEST_F(save_hpgl_test, an_ellipse_is_a_move_to_its_top_and_a_step_of_pen_moves) {
    hpfsize = 40;  // a big ellipse: no two steps land on one point
    graph* g = net("fields=f; Ellipse; Ellipse.f=0 Ellipse.f=1 Ellipse.f=2; Ellipse@0,0");
    for (const int step : {5, 7, 120}) {
        hpg_smooth = static_cast<std::int16_t>(step);
        const std::string text = plot(g);
        // The network has one node and no lines, so the pen-down lines are the outline's alone.
        // The division drops the remainder: step 7 gives 51 moves, which end at 357 degrees.
        EXPECT_EQ(count_starting(text, "PD"), 360 / step) << step;
        // The top point starts the outline; a step that divides 360 closes it there.
        const std::vector<std::string> lines = lines_of(text);
        std::size_t top = 0;
        while (top < lines.size() && lines[top].rfind("PU", 0) != 0) ++top;
        // Goes on to the second pen-up line, the move to the top of the ellipse. If there is none,
        // top ends at or beyond the size and the assertion below stops the test before the lookup.
        for (++top; top < lines.size() && lines[top].rfind("PU", 0) != 0; ++top) {
        }
        ASSERT_LT(top, lines.size());
        const std::string start = lines[top].substr(2);
        std::size_t last = top + 1;
        while (last + 1 < lines.size() && lines[last + 1].rfind("PD", 0) == 0) ++last;
        // Compares two truths, so it also fails when step 7 closes the outline: steps 5 and 120
        // must return to the start, 7 must not.
        EXPECT_EQ(lines[last].substr(2) == start, 360 % step == 0) << step;
    }
}

TEST_F(save_hpgl_test, degenerate_ranges_give_scaling_ranges) {
    // A single point, one column and one row: the extent is zero in both directions, in x, or in
    // y. SC needs distinct ends on each axis to map coordinates at all.
    for (const char* d : {"a; a@300,200", "a b; a@300,0 b@300,400", "a b; a@0,200 b@600,200"}) {
        SCOPED_TRACE(d);
        const std::string text = plot(net(d));
        long x0, x1, y0, y1;
        const std::size_t at = text.find("SC ");
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(std::sscanf(text.c_str() + at, "SC %ld,%ld,%ld,%ld;", &x0, &x1, &y0, &y1), 4);
        EXPECT_LT(x0, x1);
        EXPECT_LT(y0, y1);
    }
}

}  // namespace
