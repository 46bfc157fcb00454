// The five measures as the Analyze menu runs them: the exact status lines on
// small networks, the progress of common deference, the switch of its sense
// with the item's name, and the red marking of hierarchy and the E-I index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "measures/measures.h"
#include "model/model.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

class measure_commands : public testing::Test {
  protected:
    void TearDown() override {
        transcript_open("/dev/null");
        if (current_graph) {
            EXPECT_TRUE(check_graph(*current_graph));
        }
    }

    // Makes the network of description the current graph.
    static graph* use(std::string_view description) {
        graph* g = build_net(description);
        destroy_graph(current_graph);
        current_graph = g;
        components_old = 1;
        return g;
    }

    // Runs the commands named by letters (r reach, s sparse, h hier, c common
    // deference, e E-I, t the switch) with keys to spare for their waits, and
    // returns the status lines they showed.
    std::vector<std::string> run(const char* commands, const std::string& script = "") {
        const std::string path = shots_.path("transcript.txt");
        EXPECT_TRUE(transcript_open(path.c_str()));
        std::string keys = script;
        for (int i = 0; i < 12; ++i) keys += "key Enter\n";
        EXPECT_TRUE(replay(keys, "test", 1));
        for (const char* c = commands; *c; ++c) {
            switch (*c) {
                case 'r':
                    calc_r();
                    break;
                case 's':
                    calc_s();
                    break;
                case 'h':
                    calc_h();
                    break;
                case 'c':
                    calc_c();
                    break;
                case 'e':
                    calc_ei();
                    break;
                case 't':
                    toggle_deference();
                    break;
                default:
                    ADD_FAILURE() << "no command " << *c;
            }
        }
        transcript_open("/dev/null");
        std::vector<std::string> statuses;
        lines_ = read_lines(path);
        for (const std::string& line : lines_)
            if (line.rfind("status: ", 0) == 0) statuses.push_back(line.substr(8));
        return statuses;
    }

    temp_dir shots_{"vexlo_measures"};
    std::vector<std::string> lines_;  // the whole transcript of the last run
};

// Only the final messages: common deference's "On" progress is looked at apart.
std::vector<std::string> results(const std::vector<std::string>& statuses) {
    std::vector<std::string> kept;
    for (const std::string& s : statuses)
        if (s.rfind("On ", 0) != 0) kept.push_back(s);
    return kept;
}

struct status_case {
    const char* net;
    const char* commands;
    std::vector<std::string> statuses;  // each one waited for a key
};

const std::vector<status_case> status_cases = {
    {"",
     "rshce",
     {"Graph has no nodes.", "Graph has no nodes.", "Graph has no nodes.", "Graph has no nodes.",
      "There are no edges."}},
    // Every node hidden: hierarchy and common deference end without a word.
    {"a b; !a !b", "rshce", {"Graph has no nodes.", "Graph has no nodes.", "There are no edges."}},
    {"a b c d e; a>b c>d d>e",
     "rshce",
     {"Reachability = 0.40 (5 nodes, 2 components)", "Sparseness = 1.00 (0 extra out of 1 possible)",
      "Hierarchy is 1.00 (0 symmetric out of 4 reachable)",
      "Co = 1.00 (0 violations in 2 cpts, 5 nodes in total)",
      "E-I Index is -1.000 (3 internal, 0 external)"}},
    {"a b c; a>b b>c",
     "rh",
     {"Reachability = 1.00 (3 nodes, 1 components)", "Hierarchy is 1.00 (0 symmetric out of 3 reachable)"}},
    {"a b c",
     "rshce",
     {"Reachability = 0.00 (3 nodes, 3 components)", "Sparseness = 1.00 (0 extra out of 0 possible)",
      "There are no reachable pairs", "No possible violations (3 cpts)", "There are no edges."}},
    // A line through a hidden node joins nothing and is not counted.
    {"a b h; !h a>h h>b",
     "rshe",
     {"Reachability = 0.00 (2 nodes, 2 components)", "Sparseness = 1.00 (0 extra out of 0 possible)",
      "There are no reachable pairs", "There are no edges."}},
    {"a", "rc", {"Reachability = 1.00 (1 nodes, 1 components)", "No possible violations (1 cpts)"}},
    {"a b c d; a>b a>c c>d", "s", {"Sparseness = 1.00 (0 extra out of 3 possible)"}},
    {"a b c d; a>b b>a a>c c>a a>d d>a b>c c>b b>d d>b c>d d>c",
     "sh",
     {"Sparseness = 0.00 (3 extra out of 3 possible)", "Hierarchy is 0.00 (6 symmetric out of 6 reachable)"}},
    // A pair with lines both ways is one pair.
    {"a b c; a>b b>a b>c", "s", {"Sparseness = 1.00 (0 extra out of 1 possible)"}},
    {"a b c; a>b b>c c>a",
     "sh",
     {"Sparseness = 0.00 (1 extra out of 1 possible)", "Hierarchy is 0.00 (3 symmetric out of 3 reachable)"}},
    // A loop is no pair, and a line within a value.
    {"a b; a>a a>b",
     "rshe",
     {"Reachability = 1.00 (2 nodes, 1 components)", "Sparseness = 1.00 (0 extra out of 0 possible)",
      "Hierarchy is 1.00 (0 symmetric out of 1 reachable)", "E-I Index is -1.000 (2 internal, 0 external)"}},
    // The C library rounds the exact value, ties to even: 0.875 and 0.125.
    {"a b c d e f g h i j k l m n o p; a>b b>a c>d e>f g>h i>j k>l m>n o>p",
     "h",
     {"Hierarchy is 0.88 (1 symmetric out of 8 reachable)"}},
    {"a b c d e f g h; a>b b>c c>d d>a e>f f>e g>h",
     "h",
     {"Hierarchy is 0.12 (7 symmetric out of 8 reachable)"}},
    // A star into c: every pair defers to c; the other way round no pair shares a node.
    {"a b c d; a>c b>c d>c",
     "ctc",
     {"Co = 1.00 (0 violations in 1 cpts, 4 nodes in total)",
      "Co = 0.00 (3 violations in 1 cpts, 4 nodes in total)"}},
    {"a b; a>b", "c", {"No possible violations (1 cpts)"}},
    {"fields=f a b c d a.f=x b.f=x c.f=y d.f=y; a>b b>a c>d d>c a>a a>c a>d b>c b>d c>a",
     "e",
     {"E-I Index is 0.000 (5 internal, 5 external)"}},
};

TEST_F(measure_commands, status_lines_of_small_networks) {
    for (const status_case& row : status_cases) {
        SCOPED_TRACE(std::string(row.net) + " with " + row.commands);
        reset_program_state();
        use(row.net);
        const unsigned long before = key_reads();
        EXPECT_EQ(results(run(row.commands)), row.statuses);
        EXPECT_EQ(key_reads() - before, row.statuses.size());
        current_graph->changed = 0;
    }
}

TEST_F(measure_commands, common_deference_says_where_it_is) {
    // The component of the first shown node comes last; its list ends with a.
    use("a b c; a>b");
    EXPECT_EQ(run("c"),
              (std::vector<std::string>{"On 1, 1", "On 2, 2", "On 2, 3", "No possible violations (2 cpts)"}));
}

TEST_F(measure_commands, the_switch_names_its_item_after_the_sense) {
    menu_item* item = menu_search(&top_menu, "i -> j => i Defers to j");
    ASSERT_NE(item, nullptr);
    cur_item = item;
    toggle_deference();
    EXPECT_EQ(deference, 1);
    EXPECT_STREQ(item->name, "i -> j => j Defers to i");
    toggle_deference();
    EXPECT_EQ(deference, 2);
    EXPECT_STREQ(item->name, "i -> j => i Defers to j");
}

int cells_made = 0;  // component cells asked for since the test began

TEST_F(measure_commands, an_empty_component_list_is_no_measure) {
    // When a component cell cannot be made the command ends after the notice:
    // no measure over no components, and the cache stays out of date.
    // The second cell fails, so a partial list is released too (ASan sees leaks).
    use("a b c d e; a>b c>d");
    cells_made = 0;
    make_complist = [](nodelist* nodes, int size, complist* next) -> complist* {
        return ++cells_made % 2 == 0 ? nullptr : new_complist(nodes, size, next);
    };
    EXPECT_EQ(run("rsc"), (std::vector<std::string>{}));
    const std::string notice = "dialog: Not enough space for component list. | Ok";
    EXPECT_EQ(std::count(lines_.begin(), lines_.end(), notice), 3);
    EXPECT_EQ(components_old, 1);
    EXPECT_EQ(current_cpts, nullptr);
    make_complist = new_complist;
    EXPECT_EQ(run("r"), (std::vector<std::string>{"Reachability = 0.20 (5 nodes, 3 components)"}));
    EXPECT_EQ(components_old, 0);
}

// ------------------------------------------------------------------ marking

// The drawing area's pixels (rows 21 on) as palette entries.
std::vector<std::uint8_t> drawing_area() {
    std::vector<std::uint8_t> pixels;
    for (int y = 21; y < screen_height; ++y)
        pixels.insert(pixels.end(), framebuffer[y], framebuffer[y] + screen_width);
    return pixels;
}

// The screenshot's entries of the drawing area, as drawing_area gives them.
std::vector<std::uint8_t> drawing_area(const std::string& shot) {
    const std::vector<int> entries = screenshot_entries(shot);
    std::vector<std::uint8_t> pixels;
    for (std::size_t i = static_cast<std::size_t>(21) * screen_width; i < entries.size(); ++i)
        pixels.push_back(static_cast<std::uint8_t>(entries[i]));
    return pixels;
}

// The entry at screen (x, y) of pixels from drawing_area.
int at(const std::vector<std::uint8_t>& pixels, int x, int y) {
    return pixels.at(static_cast<std::size_t>(y - 21) * screen_width + x);
}

// Whether a pixel within 2 of screen (x, y) has entry colour.
bool near(const std::vector<std::uint8_t>& pixels, int x, int y, int colour) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (at(pixels, x + dx, y + dy) == colour) return true;
    return false;
}

constexpr int red = 4;

class measure_marking : public measure_commands {
  protected:
    void SetUp() override {
        shownames = 0;
        colourp = 1;
        set_up_colours();
    }
    std::string shot() const { return shots_.path("during.png"); }
};

TEST_F(measure_marking, hierarchy_marks_the_symmetric_pairs_while_it_waits) {
    // A 3-cycle a, b, c and a line c -> d: the three pairs of the cycle are symmetric.
    graph* g = use("a b c d; a>b b>c c>a c>d; a@100,100 b@300,100 c@200,300 d@500,300");
    display_graph(g);
    const std::vector<std::uint8_t> before = drawing_area();
    EXPECT_EQ(results(run("h", "screenshot " + shot() + "\n")),
              (std::vector<std::string>{"Hierarchy is 0.50 (3 symmetric out of 6 reachable)"}));
    const std::vector<std::uint8_t> during = drawing_area(shot());
    EXPECT_EQ(at(during, 206, 122), red);  // the middle of a - b
    EXPECT_EQ(at(during, 256, 222), red);  // of b - c
    EXPECT_EQ(at(during, 156, 222), red);  // of c - a
    EXPECT_NE(at(during, 356, 322), red);  // c - d is no symmetric pair
    EXPECT_TRUE(drawing_area() == before) << "the red lines stay after the key";
}

TEST_F(measure_marking, e_i_index_marks_external_lines_along_their_curves) {
    // a, b of one value and c of another; a -> c curves up toward the right.
    graph* g = use("fields=f a b c a.f=x b.f=x c.f=y; a>b a>c~.9,.1,.9,.1; a@100,100 b@100,300 c@300,300");
    display_graph(g);
    const std::vector<std::uint8_t> before = drawing_area();
    EXPECT_EQ(results(run("e", "screenshot " + shot() + "\n")),
              (std::vector<std::string>{"E-I Index is 0.000 (1 internal, 1 external)"}));
    const std::vector<std::uint8_t> during = drawing_area(shot());
    EXPECT_TRUE(near(during, 266, 162, red));   // the curve's middle, t = 1/2
    EXPECT_FALSE(near(during, 206, 222, red));  // the middle of the straight chord
    EXPECT_FALSE(near(during, 106, 222, red));  // a - b is internal
    EXPECT_TRUE(drawing_area() == before) << "the red lines stay after the key";
}

TEST_F(measure_marking, nothing_is_marked_in_monochrome) {
    colourp = 0;
    set_up_colours();
    graph* g = use("fields=f a b c a.f=x c.f=y; a>b b>c c>a; a@100,100 b@300,100 c@200,300");
    display_graph(g);
    const std::vector<std::uint8_t> before = drawing_area();
    for (const char* command : {"h", "e"}) {
        SCOPED_TRACE(command);
        run(command, "screenshot " + shot() + "\n");
        EXPECT_TRUE(drawing_area(shot()) == before);
        EXPECT_TRUE(drawing_area() == before);
    }
}

}  // namespace
