// Dialog boxes: keyboard choice, paging, the mouse in sticky and non-sticky
// mode, the common dialogs, the transcript lines, and pixel checks of the box.
// Input comes from the headless script runner, as in a replayed session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "support/session.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {
class dialog : public testing::Test {
  protected:
    void SetUp() override {
        colourp = 1;  // the colour scheme
        top_bk = 7;
        top_fore = 0;
        main_fore = 14;
        menu_clean = 0;  // leave the box on the screen to look at
        unset_graph_viewport();
    }
    void TearDown() override { delete_mouse(); }

    // Replays script text from now on; a dialog that waits for more input than
    // the script gives ends the test process with status 1.  The mouse is made
    // afresh so that it sees the graphics mode.
    static void feed(const char* text) { ASSERT_TRUE(replay_with_mouse(text)); }
};

// The labels "L0", "L1", ... as a caller would pass them.
struct label_list {
    std::vector<std::string> text;
    std::vector<const char*> ptrs;
    explicit label_list(int n) {
        for (int i = 0; i < n; ++i) text.push_back("L" + std::to_string(i));
        for (const std::string& s : text) ptrs.push_back(s.c_str());
    }
};

// Where a centred dialog of short labels puts its boxes: its top-left corner.
struct placed {
    int left, top;
};
placed centred_box(const char* const* msgs, int nmsgs, const char* const* labels, int nlabels) {
    settextstyle(font, horiz_dir, size);
    butlow = 0;
    buthigh = nlabels >= dialog_page ? dialog_page - 1 : nlabels - 1;
    int width = menu_minwidth;
    for (int i = 0; i < nmsgs; ++i) width = std::max(width, textwidth(msgs[i]) + 2 * menu_hmargin + 2);
    const int height = fill_buttons(width, 0, nmsgs, nlabels, labels, nullptr);
    // The box is placed by its width before the paging strip widens it.
    return {(curmaxx - width) / 2, std::min((curmaxy - height) / 2, menu_top)};
}

// The screen centre of visible slot k of the box at p.
std::string centre_of(placed p, int k) {
    const button& b = dialogboxes[k];
    return std::to_string(p.left + (b.low.x + b.high.x) / 2) + " " +
           std::to_string(p.top + (b.low.y + b.high.y) / 2);
}

// ------------------------------------------------------------- the keyboard

struct key_case {
    const char* what;
    int nlabels;
    int def;
    const char* script;
    int result;
};

constexpr key_case key_cases[] = {
    {"Enter takes the default", 3, 1, "key Enter", 1},
    {"line feed takes the default too", 3, 2, "key Ctrl+J", 2},
    {"Enter without a default does nothing", 3, -1, "key Enter\nkey Esc", -1},
    {"Escape cancels", 3, 0, "key Esc", -1},
    {"Right on the last label wraps to the first", 3, 2, "key Right\nkey Enter", 0},
    {"Down on the last label wraps to the first", 3, 2, "key Down\nkey Enter", 0},
    {"Left on the first label wraps to the last", 3, 0, "key Left\nkey Enter", 2},
    {"Up moves back one", 3, 2, "key Up\nkey Enter", 1},
    {"Left without a default takes the last", 3, -1, "key Left\nkey Enter", 2},
    {"Up without a default takes the last", 3, -1, "key Up\nkey Enter", 2},
    {"Right without a default takes the first", 3, -1, "key Right\nkey Enter", 0},
    {"Down without a default takes the first", 3, -1, "key Down\nkey Enter", 0},
    {"a letter picks the first label it begins", 12, 5, "type l\nkey Enter", 0},
    {"a letter without a label changes nothing", 3, 1, "type q\nkey Enter", 1},
    {"Page Down with one page does nothing", 20, 3, "key PgDn\nkey Enter", 3},
    {"Page Up with one page does nothing", 20, 3, "key PgUp\nkey Enter", 3},
    {"Page Down keeps the default", 25, 3, "key PgDn\nkey Enter", 3},
    {"a default beyond the labels is none", 2, 5, "key Enter\nkey Esc", -1},
    {"a plain K is not the Left arrow", 3, 1, "type K\nkey Enter", 1},
};

TEST_F(dialog, keys_choose_labels) {
    for (const key_case& c : key_cases) {
        SCOPED_TRACE(c.what);
        label_list labels(c.nlabels);
        feed(c.script);
        EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), c.nlabels, nullptr, c.def), c.result);
        EXPECT_FALSE(kbhit()) << "keys left over";
    }
}

// Letters look at the labels of the visible page only, upper-cased, the first winning.
TEST_F(dialog, letters_match_the_visible_page_only) {
    std::vector<std::string> text;
    for (int i = 0; i < 25; ++i)
        text.push_back(i == 22 ? "Zebra" : i == 23 ? "apple" : "b" + std::to_string(i));
    std::vector<const char*> labels;
    for (const std::string& s : text) labels.push_back(s.c_str());
    struct {
        const char* script;
        int result;
    } cases[] = {
        {"type z\nkey Enter", 3},             // Zebra is on the second page
        {"key PgDn\ntype z\nkey Enter", 22},  // now it shows
        {"key PgDn\ntype A\nkey Enter", 23},  // the key and the label both upper-cased
        {"type b\nkey Enter", 0},             // the first "b" label of the page
        {"key PgDn\ntype b\nkey Enter", 19},  // the second page starts at label 19
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        feed(c.script);
        EXPECT_EQ(dialog_box("Pick", labels.data(), 25, nullptr, 3), c.result);
    }
}

// -------------------------------------------------------------------- paging

struct page_case {
    const char* what;
    int nlabels;
    int def;
    const char* script;  // ends with Escape; the page stays as the dialog left it
    int low, high;
};

constexpr page_case page_cases[] = {
    {"20 labels fit on one page", 20, 0, "key Esc", 0, 19},
    {"21 labels: the first page", 21, 0, "key Esc", 0, 19},
    {"Page Down starts at the old page's last label", 21, 0, "key PgDn\nkey Esc", 19, 20},
    {"Page Down at the last page stays", 21, 0, "key PgDn\nkey PgDn\nkey Esc", 19, 20},
    {"Page Up returns to the first page", 21, 0, "key PgDn\nkey PgUp\nkey Esc", 0, 19},
    {"Page Down twice over 50 labels", 50, 0, "key PgDn\nkey PgDn\nkey Esc", 38, 49},
    {"Page Up goes back twenty labels", 50, 0, "key PgDn\nkey PgDn\nkey PgUp\nkey Esc", 18, 37},
    {"Page Up at the first page stays", 50, 0, "key PgUp\nkey Esc", 0, 19},
    {"an arrow off the page: ten labels before the default", 50, 19, "key Right\nkey Esc", 10, 29},
    {"an arrow off the page near the start: from label 0", 50, 0, "key PgDn\nkey PgDn\nkey Right\nkey Esc", 0,
     19},
    {"wrapping to the last label: the page ends there", 30, 0, "key Left\nkey Esc", 10, 29},
    {"wrapping to the first label: the page starts there", 30, 29, "key Right\nkey Esc", 0, 19},
    {"a default off the first page leaves the first page", 50, 40, "key Esc", 0, 19},
};

TEST_F(dialog, pages_of_labels) {
    for (const page_case& c : page_cases) {
        SCOPED_TRACE(c.what);
        label_list labels(c.nlabels);
        feed(c.script);
        EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), c.nlabels, nullptr, c.def), -1);
        EXPECT_EQ(butlow, c.low);
        EXPECT_EQ(buthigh, c.high);
    }
}

// A later page whose labels need more rows than the box has ends early;
// Page Down goes on from its last label.
TEST_F(dialog, a_page_of_long_labels_is_cut_to_the_box) {
    std::vector<std::string> text;
    for (int i = 0; i < 40; ++i)
        text.push_back(i < 20 ? "a" + std::to_string(i) : "a long label, number " + std::to_string(i));
    std::vector<const char*> labels;
    for (const std::string& s : text) labels.push_back(s.c_str());
    const auto lowest_bottom = [] {
        int y = 0;
        for (int k = 0; k <= buthigh - butlow; ++k) y = std::max<int>(y, dialogboxes[k].high.y);
        return y;
    };
    feed("key Esc");
    dialog_box("Pick", labels.data(), 40, nullptr, 0);
    const int first_page_bottom = lowest_bottom();
    feed("key PgDn\nkey Esc");
    dialog_box("Pick", labels.data(), 40, nullptr, 0);
    EXPECT_EQ(butlow, 19);
    EXPECT_GT(buthigh, 20);
    EXPECT_LT(buthigh, 38) << "the long labels take a row each";
    EXPECT_LE(lowest_bottom(), first_page_bottom) << "the page stays inside the box";
    const int cut = buthigh;
    feed("key PgDn\nkey PgDn\nkey Esc");
    dialog_box("Pick", labels.data(), 40, nullptr, 0);
    EXPECT_EQ(butlow, cut);
}

// Arrows walk into the next page and Enter gives the label shown there.
TEST_F(dialog, arrows_walk_across_pages) {
    label_list labels(25);
    feed("key Right\nkey Right\nkey Enter");
    EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), 25, nullptr, 19), 21);
    EXPECT_EQ(butlow, 5);  // max(20 - 10, 0) would be 10, but only four labels follow 20
    EXPECT_EQ(buthigh, 24);
}

// ------------------------------------------------------------------ the mouse

TEST_F(dialog, sticky_mouse) {
    const char* msgs[] = {"Pick"};
    label_list labels(3);
    const placed p = centred_box(msgs, 1, labels.ptrs.data(), 3);
    const std::string b0 = centre_of(p, 0), b1 = centre_of(p, 1), b2 = centre_of(p, 2);
    struct {
        const char* what;
        std::string script;
        int result;
    } cases[] = {
        {"a left click on a button", "click left " + b1, 1},
        {"a right click on a button", "click right " + b2, 2},
        {"press on one, release on another",
         "move " + b0 + "\npress left\nmove " + b1 + "\nmove " + b2 + "\nrelease left", 2},
        {"press on a button, release outside: stays open",
         "move " + b1 + "\npress left\nmove 5 5\nrelease left\nkey Esc", -1},
        {"press outside, release on a button", "move 5 5\npress left\nmove " + b0 + "\nrelease left", 0},
        {"a click outside every button: stays open", "click left 5 5\nkey Enter", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        feed(c.script.c_str());
        EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), 3, nullptr, 1), c.result);
    }
}

TEST_F(dialog, non_sticky_mouse) {
    const char* msgs[] = {"Pick"};
    label_list labels(3);
    const placed p = centred_box(msgs, 1, labels.ptrs.data(), 3);
    struct {
        const char* what;
        int down;
        std::string script;
        int result;
    } cases[] = {
        {"release of the watched button over a button", 1,
         "press right\nmove " + centre_of(p, 2) + "\nrelease right", 2},
        {"release beside every button", 1, "press right\nmove 5 5\nrelease right", -1},
        {"the other button is not watched", 0, "click right " + centre_of(p, 1) + "\nkey Esc", -1},
        {"left button watched", 0, "click left " + centre_of(p, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menu_sticky = 0;
        menu_down = c.down;
        feed(c.script.c_str());
        EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), 3, nullptr, -1), c.result);
    }
}

// A release the driver counted before the button went down again does not close the box.
TEST_F(dialog, non_sticky_ignores_an_old_release) {
    const char* msgs[] = {"Pick"};
    label_list labels(3);
    const placed p = centred_box(msgs, 1, labels.ptrs.data(), 3);
    menu_sticky = 0;
    menu_down = 1;
    feed(("move " + centre_of(p, 1) + "\nrelease right").c_str());
    mouse_driver_button(1, true);
    mouse_driver_button(1, false);  // at (0, 0): beside every button
    mouse_driver_button(1, true);   // held as the box opens
    EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), 3, nullptr, -1), 1);
}

// Without a mouse the dialog works from the keyboard alone.
TEST_F(dialog, works_without_a_mouse) {
    label_list labels(3);
    feed("key Right\nkey Enter");
    delete_mouse();
    EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), 3, nullptr, 0), 1);
}

// -------------------------------------------------------- the common dialogs

TEST_F(dialog, yes_or_no) {
    struct {
        const char* script;
        int def, result;
    } cases[] = {
        {"key Enter", 1, 1},         {"key Enter", 0, 0},
        {"key Esc", 1, -1},          {"key Esc", 0, -1},
        {"type y\nkey Enter", 0, 1}, {"type Y\nkey Enter", 0, 1},
        {"type n\nkey Enter", 1, 0}, {"key Right\nkey Enter", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        feed(c.script);
        EXPECT_EQ(y_or_n_dialog("Really quit?", c.def), c.result);
    }
}

TEST_F(dialog, info_box_waits_for_enter_or_escape) {
    feed("type x\nkey Space\nkey Enter");
    EXPECT_EQ(info_box("Line already exists."), 0);
    EXPECT_FALSE(kbhit());
    feed("type x\nkey Esc");
    EXPECT_EQ(info_box("Line already exists."), -1);
}

// With menu_events clear the box is drawn and left, and no input is read.
TEST_F(dialog, without_events_returns_at_once) {
    menu_events = 0;
    feed("key Enter");
    EXPECT_EQ(info_box("Please wait"), -1);
    EXPECT_TRUE(kbhit());
}

// Closing the box redraws the current graph, which removes it; start-up
// clears menu_clean to leave its opening box on the screen.
TEST_F(dialog, closing_redraws_the_graph) {
    struct {
        char clean, events;
        bool box_stays;
    } cases[] = {{1, 1, false}, {0, 1, true}, {1, 0, false}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "menu_clean " << int(c.clean) << ", menu_events " << int(c.events));
        display_graph(current_graph);
        const std::vector<std::uint8_t> before(&framebuffer[0][0], &framebuffer[0][0] + sizeof framebuffer);
        menu_clean = c.clean;
        menu_events = c.events;
        feed(c.events ? "key Enter" : "");
        info_box("Done");
        const std::vector<std::uint8_t> after(&framebuffer[0][0], &framebuffer[0][0] + sizeof framebuffer);
        EXPECT_EQ(before != after, c.box_stays);
    }
}

// A box too tall for the screen is widened until it fits; one that no width
// can help (too many message lines) still opens, at the top.
TEST_F(dialog, tall_boxes) {
    menu_events = 0;
    feed("");
    menu_vgap = 100;
    label_list labels(20);
    EXPECT_EQ(dialog_box("Pick", labels.ptrs.data(), 20, nullptr, 0), -1);
    EXPECT_EQ(buthigh, 19);
    EXPECT_LE(dialogboxes[19].high.y + 10, curmaxy);
    menu_vgap = 10;
    std::vector<const char*> many(60, "line");
    EXPECT_EQ(dialog_m_box(many.data(), 60, labels.ptrs.data(), 2, nullptr, 0), -1);
}

// ------------------------------------------------------------- the transcript

TEST_F(dialog, writes_what_it_shows_and_the_choice) {
    const std::string path = testing::TempDir() + "dialog_transcript.txt";
    ASSERT_TRUE(transcript_open(path.c_str()));
    const char* msgs[] = {"Warning: Some nodes are not shown and will not be saved.", "Continue?"};
    const char* yes_no[] = {"Yes", "No"};
    const char* rows[] = {"Name: ", "In degree: "};
    const char* vals[] = {"alice", "2"};
    feed("key Right\nkey Enter\nkey Esc\nkey Enter\nkey Enter");
    dialog_m_box(msgs, 2, yes_no, 2, nullptr, 0);
    y_or_n_dialog("Really quit?", 0);
    dialog_m_box(nullptr, 0, rows, 2, vals, 0);
    info_box("Sorry, this function is not yet implemented.");
    menu_events = 0;
    dialog_m_box(msgs, 1, nullptr, 0, nullptr, -1);
    transcript_open("/dev/null");
    const std::vector<std::string> expected = {
        "dialog: Warning: Some nodes are not shown and will not be saved. / Continue? | Yes | No",
        "chose: No",
        "dialog: Really quit? | Yes | No",
        "chose: <Esc>",
        "dialog: | Name: alice | In degree: 2",
        "chose: Name: alice",
        "dialog: Sorry, this function is not yet implemented. | Ok",
        "chose: Ok",
        "dialog: Warning: Some nodes are not shown and will not be saved.",
    };
    EXPECT_EQ(read_lines(path), expected);
}

TEST_F(dialog, transcript_of_a_release_beside_the_buttons) {
    const std::string path = testing::TempDir() + "dialog_release.txt";
    ASSERT_TRUE(transcript_open(path.c_str()));
    const char* labels[] = {"Red", "Green"};
    menu_sticky = 0;
    feed("click left 2 2");
    EXPECT_EQ(dialog_box("Colour", labels, 2, nullptr, 0), -1);
    transcript_open("/dev/null");
    const std::vector<std::string> expected = {"dialog: Colour | Red | Green", "chose: <none>"};
    EXPECT_EQ(read_lines(path), expected);
}

// ----------------------------------------------------------------- the pixels

// The colours of one scheme as the box and its buttons use them.
struct look_case {
    const char* what;
    std::int16_t colour, top_bk, top_fore, main_fore;  // the screen settings
    int box_top_left, box_bottom_right;                // the box's edges
    int face, button_top, button_bottom;               // a normal button
    int frame_off, frame_colour;                       // the default's frame: how far outside, in what
};

constexpr look_case look_cases[] = {
    {"colour", 1, 7, 0, 14, 15, 0, 2, 15, 0, 1, 14},
    {"monochrome", 0, 15, 0, 0, 0, 0, 15, 0, 0, 2, 0},
};

TEST_F(dialog, box_and_buttons_in_both_schemes) {
    const char* msgs[] = {"Pick"};
    const char* labels[] = {"Alpha", "Beta", "Gamma"};
    for (const look_case& c : look_cases) {
        SCOPED_TRACE(c.what);
        colourp = c.colour;
        top_bk = c.top_bk;
        top_fore = c.top_fore;
        main_fore = c.main_fore;
        menu_events = 0;
        feed("");
        cleardevice();
        const placed p = centred_box(msgs, 1, labels, 3);
        dialog_box("Pick", labels, 3, nullptr, 1);
        EXPECT_EQ(p.left, (639 - 200) / 2);
        const int right = p.left + 200;
        const int bottom = p.top + fill_buttons(200, 0, 1, 3, labels, nullptr);
        EXPECT_EQ(framebuffer[p.top][p.left + 50], c.box_top_left) << "top edge";
        EXPECT_EQ(framebuffer[p.top + 50][p.left], c.box_top_left) << "left edge";
        EXPECT_EQ(framebuffer[bottom][p.left + 50], c.box_bottom_right) << "bottom edge";
        EXPECT_EQ(framebuffer[p.top + 2][right], c.box_bottom_right) << "right edge";
        EXPECT_EQ(framebuffer[p.top + 2][right - 7], c.top_bk) << "no paging strip with three labels";
        EXPECT_EQ(framebuffer[bottom + 1][p.left + 50], 0) << "nothing below the box";
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const button& b = dialogboxes[k];
            const int lx = p.left + b.low.x, ly = p.top + b.low.y, hx = p.left + b.high.x,
                      hy = p.top + b.high.y;
            EXPECT_EQ(framebuffer[ly][lx + 1], c.button_top) << "top edge";
            EXPECT_EQ(framebuffer[ly + 1][lx], c.button_top) << "left edge";
            EXPECT_EQ(framebuffer[hy][lx + 1], c.button_bottom) << "bottom edge";
            EXPECT_EQ(framebuffer[ly + 1][hx], c.button_bottom) << "right edge";
            EXPECT_EQ(framebuffer[ly + 1][lx + 1], c.face) << "face";
            EXPECT_EQ(framebuffer[ly - c.frame_off][lx + 1], k == 1 ? c.frame_colour : c.top_bk)
                << "the default's frame";
            if (c.frame_off == 2) {
                EXPECT_EQ(framebuffer[ly - 1][lx + 1], c.top_bk) << "a gap inside the frame";
            }
        }
    }
}

// What the screen shows of each visible button: its face and whether a default frame surrounds it.
std::string faces(placed p, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) {
        const button& b = dialogboxes[k];
        const int lx = p.left + b.low.x, ly = p.top + b.low.y;
        s += std::to_string(framebuffer[ly + 1][lx + 1]) + (framebuffer[ly - 1][lx + 1] == 14 ? "d " : " ");
    }
    return s;
}

// The default frame moves with the arrows; the highlight follows a pressed
// pointer and is taken off a button the pointer leaves.
TEST_F(dialog, the_frame_and_the_highlight_follow) {
    const char* msgs[] = {"Pick"};
    label_list labels(3);
    const placed p = centred_box(msgs, 1, labels.ptrs.data(), 3);
    struct {
        const char* what;
        std::string script;
        std::string after;  // faces (2 green, 6 brown) and "d" where the frame is
    } cases[] = {
        {"arrows move the frame", "key Right\nkey Esc", "2 2 2d "},
        {"a letter moves the frame", "type L\nkey Esc", "2d 2 2 "},
        {"dragging takes the highlight along",
         "move " + centre_of(p, 0) + "\npress left\nmove " + centre_of(p, 2) + "\nrelease left", "2 2d 6 "},
        {"leaving the buttons takes it off",
         "move " + centre_of(p, 1) + "\npress left\nmove 5 5\nrelease left\nkey Esc", "2 2d 2 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        feed(c.script.c_str());
        dialog_box("Pick", labels.ptrs.data(), 3, nullptr, 1);
        EXPECT_EQ(faces(p, 3), c.after);
    }
}

TEST_F(dialog, sunk_in_buttons_at_the_pointer) {
    menu_events = 0;
    menu_pos = 1;
    buttons_in = 1;
    menu_minwidth = 10;
    feed("");
    mouse_driver_move(630, 40);
    const char* labels[] = {"Name: ", "In degree: "};
    const char* vals[] = {"bob", "0"};
    dialog_m_box(nullptr, 0, labels, 2, vals, -1);
    int width = 0;
    for (int k = 0; k < 2; ++k) width = std::max(width, dialogboxes[k].width() + 2 * menu_hmargin);
    const int left = 639 - width;  // pushed back so that the right edge is at curmaxx
    EXPECT_EQ(framebuffer[40][left + 3], 15) << "the box's top edge is at the pointer";
    EXPECT_EQ(framebuffer[40][639], 0);
    EXPECT_EQ(framebuffer[40][left - 1], 0) << "nothing left of the box";
    const button& b = dialogboxes[0];
    EXPECT_EQ(framebuffer[40 + b.low.y][left + b.low.x + 1], 0) << "sunk in: top edge black";
    EXPECT_EQ(framebuffer[40 + b.high.y][left + b.low.x + 1], 15) << "sunk in: bottom edge white";
}

TEST_F(dialog, paging_strip_and_triangles) {
    menu_events = 0;
    feed("");
    label_list labels(25);
    const char* msgs[] = {"Pick"};
    const placed p = centred_box(msgs, 1, labels.ptrs.data(), 25);
    dialog_box("Pick", labels.ptrs.data(), 25, nullptr, 0);
    const int right = p.left + 210;
    const int bottom = p.top + fill_buttons(200, 0, 1, 25, labels.ptrs.data(), nullptr);
    EXPECT_EQ(framebuffer[p.top + 20][right - 7], 0) << "strip";
    EXPECT_EQ(framebuffer[p.top + 20][right - 10], 7) << "strip is five wide";
    EXPECT_EQ(framebuffer[p.top + 7][right - 7], 7) << "no up triangle on the first page";
    EXPECT_EQ(framebuffer[bottom - 5][right - 7], 0) << "down triangle";
}

// --------------------------------------------------------------------- mybar

TEST_F(dialog, mybar_only_inside_the_viewport) {
    struct {
        int x1, y1, x2, y2;
        bool drawn;
    } cases[] = {
        {10, 10, 20, 20, true},   {0, 10, 20, 20, false}, {10, 0, 20, 20, false},  {10, 10, 639, 20, false},
        {10, 10, 20, 479, false}, {1, 1, 638, 478, true}, {-5, 10, 20, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        cleardevice();
        setfillstyle(solid_fill, 4);
        mybar(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(framebuffer[20][20] == 4, c.drawn);
    }
}
}  // namespace
