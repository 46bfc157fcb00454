// The Analyze menu and the matrix view in whole scripted runs of the program
// (--script, a colour configuration): the five measures of the Florentine
// families in the menu's words, the red marking while Hier and E-I Index
// wait and the picture as before afterwards, the switch of deference on a
// star, and the karate club's matrix, which ignores a click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/session.h"

namespace {

class analyze_session : public testing::Test {
  protected:
    // Runs the program on network (a path) with these script lines after the
    // opening key, in the scratch directory; returns the transcript.
    std::vector<std::string> run(const std::string& network, const std::vector<std::string>& actions) {
        write_file(dir_.path("config.vx3"), "colour = y\n");
        std::string script = "key Space\n";
        for (const std::string& a : actions) script += a + "\n";
        script += "quit\n";
        write_file(dir_.path("session.vxs"), script);
        const std::string command = "cd " + dir_.dir().string() + " && " + VEXLO_BINARY +
                                    " --script session.vxs --transcript transcript.txt " + network +
                                    " </dev/null >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return read_lines(dir_.path("transcript.txt"));
    }
    std::vector<int> shot(const char* name) const { return screenshot_entries(dir_.path(name)); }

    temp_dir dir_{"vexlo_analyze"};
};

// Pixels of the drawing area (below the top strip) of entry colour.
int count_in_drawing(const std::vector<int>& entries, int colour) {
    int n = 0;
    for (std::size_t i = static_cast<std::size_t>(22) * screen_width; i < entries.size(); ++i)
        n += entries[i] == colour;
    return n;
}

constexpr int red = 4;

TEST_F(analyze_session, the_florentine_families_measured) {
    const std::vector<std::string> lines =
        run(VEXLO_SOURCE_DIR "/examples/florentine.vx",
            {"key a", "screenshot before.png", "key r", "key Space", "key s", "key Space", "key h",
             "screenshot hier.png", "key Space", "screenshot after_hier.png", "key c", "key Space", "key e",
             "screenshot ei.png", "key Space", "screenshot after_ei.png"});
    EXPECT_TRUE(
        in_order(lines, {"status: Reachability = 0.88 (16 nodes, 2 components)",
                         "status: Sparseness = 0.93 (6 extra out of 91 possible)",
                         "status: Hierarchy is 0.00 (105 symmetric out of 105 reachable)", "status: On 1, 1",
                         "status: On 2, 16", "status: Co = 1.00 (0 violations in 2 cpts, 16 nodes in total)",
                         "status: E-I Index is 0.600 (8 internal, 32 external)"}));
    const std::vector<int> before = shot("before.png");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(count_in_drawing(before, red), 0);
    EXPECT_GT(count_in_drawing(shot("hier.png"), red), 1000);  // 105 pairs joined in red
    EXPECT_GT(count_in_drawing(shot("ei.png"), red), 500);     // 32 lines in red
    EXPECT_EQ(shot("after_hier.png"), before);
    EXPECT_EQ(shot("after_ei.png"), before);
}

TEST_F(analyze_session, the_sense_of_deference_switched_on_a_star) {
    // a, b and d each have a line to c.
    write_file(dir_.path("star.vx"),
               "4\n100 100 a\n300 100 b\n200 300 c\n100 400 d\n0010\n0010\n0000\n0010\n");
    const std::vector<std::string> lines =
        run("star.vx", {"key a", "key c", "key Space", "key i", "key c", "key Space", "key i"});
    EXPECT_TRUE(
        in_order(lines, {"menu: Common def | i -> j => i Defers to j | Sparse | Hier | Reach | E-I Index",
                         "status: Co = 1.00 (0 violations in 1 cpts, 4 nodes in total)",
                         "menu: Common def | i -> j => j Defers to i | Sparse | Hier | Reach | E-I Index",
                         "status: Co = 0.00 (3 violations in 1 cpts, 4 nodes in total)",
                         "menu: Common def | i -> j => i Defers to j | Sparse | Hier | Reach | E-I Index"}));
}

TEST_F(analyze_session, the_karate_club_matrix) {
    const std::vector<std::string> lines =
        run(VEXLO_SOURCE_DIR "/examples/karate.vx",
            {"screenshot before.png", "key Alt+M", "screenshot matrix.png", "click left 300 200", "wait",
             "click right 200 300", "wait", "screenshot clicked.png", "key Space", "screenshot after.png"});
    EXPECT_TRUE(in_order(lines, {"status: Adjacency matrix. Hit any key to continue",
                                 "menu: File | Save printable | Display | Modify | Analyze | Morph"}));
    const std::vector<int> matrix = shot("matrix.png");
    ASSERT_EQ(matrix.size(), static_cast<std::size_t>(screen_width) * screen_height);
    auto at = [&](int x, int y) { return matrix[static_cast<std::size_t>(y) * screen_width + x]; };
    // 34 members: 11-pixel squares from (120, 60) to (494, 434).  Member 1
    // has no line to itself and one to member 2.
    EXPECT_EQ(at(125, 65), 15);
    EXPECT_EQ(at(136, 65), 0);
    EXPECT_EQ(at(131, 71), 0);   // the square of row 1, column 2 spans 131-142 by 60-71
    EXPECT_EQ(at(125, 76), 0);   // row 2, column 1: member 2 to member 1
    EXPECT_EQ(at(136, 76), 15);  // row 2, column 2
    EXPECT_EQ(at(494, 434), 15);
    EXPECT_NE(at(495, 434), 15);
    EXPECT_NE(at(494, 435), 15);
    EXPECT_EQ(shot("clicked.png"), matrix);
    EXPECT_EQ(shot("after.png"), shot("before.png"));
}

}  // namespace
