// The three picture commands as the user meets them: the GIF of the screen
// read back with giflib, what a zoomed view exports, settings that cannot
// make a picture, and one table over the formats for a declined overwrite, a
// file that cannot be opened and a write that fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "files/files_session.h"
#include "platform/platform.h"
#include "support/readers.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// Runs the PostScript, HP-GL and GIF saves in a scratch directory and checks the file written, the
// transcript and the graph left behind. A test builds a network with current, changes global
// settings or paints the framebuffer where it needs to, and feeds the keys before it calls the
// save, because the dialogs take their answers from the script already fed. Tests that compare
// snapshots from state_of and extremes_of take the first one after current and before the save.
// The graph, zoomed, the printer settings and the framebuffer are globals, so a loop over cases
// sets up again what the previous case changed.
class exports : public files_session {
  protected:
    // A current network of the given description, named after dir/net.
    graph* current(const char* description) {
        // The new network is built before the old one is destroyed, and current_graph moves to it
        // straight after. Pointers into the previous graph are dead once this returns, so a
        // snapshot with node pointers must be taken afterwards.
        graph* g = build_net(description);
        destroy_graph(current_graph);
        current_graph = g;
        // The picture commands build their default file names from this name, so do_ps offers
        // dir/net.ps.
        g->name = path("net");
        return g;
    }

    // Paints the drawing area's pixels from (l, t) to (r, b) with colour(x, y).
    template <typename F>
    static void paint(int l, int t, int r, int b, F colour) {
        // Both ends are included: (0, 0) to (632, 451) fills 633 by 452 pixels. The coordinates
        // count from the drawing area's corner, hence the two offsets, and the caller keeps them
        // within the framebuffer.
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x)
                framebuffer[graph_top + y][graph_left + x] = static_cast<std::uint8_t>(colour(x, y));
    }

    // What every picture command must leave as it was (a dialog's redraw may
    // still set the extreme nodes, as the overview of a zoomed drawing does).
    struct state {
        // The isin of every node in chain order: a node that a save hides and does not show again
        // makes the vectors differ, and so does a changed number of nodes.
        std::vector<char> shown;
        char changed;
        int components_old;
        bool operator==(const state&) const = default;
    };
    static state state_of(const graph* g) {
        state s{{}, g->changed, components_old};
        for (const node* n = g->nodes; n; n = n->next) s.shown.push_back(n->isin);
        return s;
    }
    struct extremes {
        // Compared as pointers, so the very same nodes must still be the extremes, not just others
        // at equal places.
        node *left, *top, *right, *bottom;
        bool operator==(const extremes&) const = default;
    };
    static extremes extremes_of(const graph* g) { return {g->left, g->top, g->right, g->bottom}; }
};

// ---------------------------------------------------------------- the GIF

constexpr int gif_rgb[16][3] = {
    {0, 0, 0},       {0, 0, 255},     {0, 255, 0},     {0, 200, 200},   {255, 0, 0},     {255, 0, 255},
    {255, 100, 50},  {200, 200, 200}, {128, 128, 128}, {128, 128, 255}, {128, 255, 128}, {0, 0, 0},
    {255, 128, 128}, {0, 0, 0},       {255, 255, 0},   {255, 255, 255},
};

// The node at 100,50 covers x 96 to 104 and y 46 to 54. One pixel of margin on each side gives x
// 95 to 105 and y 45 to 55, so 11 by 11.
TEST_F(exports, a_gif_holds_the_screens_palette_numbers) {
    // One node of a 9 by 9 shape (no labels) gives an 11 by 11 picture.
    current("fields=f; a; a.f=0 a.f=1; a@100,50");
    shownames = 0;
    // Painted straight into the framebuffer after the network is built, since the GIF is made from
    // the screen's pixels and not from a new drawing. The painted square is larger than the
    // picture, so a picture cut at the wrong place would still hold pattern, but shifted. The
    // first two rows of the picture already use all 16 colours.
    paint(90, 40, 110, 60, [](int x, int y) { return (x * 3 + y * 5) % 16; });
    feed("key Space");  // the closing message's key
    save_gif(path("one.gif").c_str());
    gif_picture gif;
    ASSERT_TRUE(read_gif(path("one.gif"), &gif));
    EXPECT_EQ(gif.version, "GIF89a");
    EXPECT_EQ(gif.width, 11);
    EXPECT_EQ(gif.height, 11);
    EXPECT_EQ(gif.images, 1);
    EXPECT_EQ(gif.left, 0);
    EXPECT_EQ(gif.top, 0);
    EXPECT_EQ(gif.image_width, 11);
    EXPECT_EQ(gif.image_height, 11);
    EXPECT_FALSE(gif.interlaced);
    EXPECT_EQ(gif.background, 0);
    EXPECT_EQ(gif.transparent, 0);
    // An assertion that stops the test, because the loop below indexes the palette up to 15.
    ASSERT_EQ(gif.colours.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(gif.colours[static_cast<std::size_t>(i)],
                  (std::array<int, 3>{gif_rgb[i][0], gif_rgb[i][1], gif_rgb[i][2]}))
            << i;
    // Picture pixel (0, 0) is screen pixel (95, 45), so its colour is (285 + 225) % 16 = 14. A
    // picture shifted by one pixel either way fails here.
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            ASSERT_EQ(gif.pixels[static_cast<std::size_t>(y * 11 + x)], ((95 + x) * 3 + (45 + y) * 5) % 16)
                << x << "," << y;
    // The messages give the distance between the outermost pixels, one less than the count: 11
    // pixels are called 10.
    EXPECT_TRUE(was_shown("status: Please wait: making a GIF file of the graph (size 10 by 10)"));
    EXPECT_EQ(shown().back(), "status: 16 colours used in a 10x10 image. (hit a key to continue)");
}

// The nodes a and b lie beyond the left and right edges, so the width is cut to the area's columns
// 0 to 632, which makes 633. The height is not cut, as both nodes lie well inside from top to
// bottom.
TEST_F(exports, a_zoomed_gif_is_cut_at_the_drawing_area) {
    zoomed = 1;
    graph* g = current("a b c; a@-50,100 b@700,300 c@300,200");
    // The pattern uses colours 1 to 3 only, which is where the 3 in the closing message comes
    // from.
    paint(0, 0, 632, 451, [](int x, int y) { return (x / 7 + y / 5) % 3 + 1; });
    const state before = state_of(g);
    const extremes ends = extremes_of(g);
    feed("key Space");
    save_gif(path("cut.gif").c_str());
    gif_picture gif;
    ASSERT_TRUE(read_gif(path("cut.gif"), &gif));
    // Down to the node of the topmost extent, one pixel more, and across the whole area.
    const int top = 100 - g->nodes->height() - 1, bottom = 300 + g->nodes->next->height() + 1;
    ASSERT_EQ(gif.width, 633);
    ASSERT_EQ(gif.height, bottom - top + 1);
    // Row y of the picture is row top + y of the drawing area, while columns need no shift because
    // the cut starts at column 0.
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            ASSERT_EQ(gif.pixels[static_cast<std::size_t>(y * gif.width + x)],
                      (x / 7 + (top + y) / 5) % 3 + 1);
    EXPECT_EQ(shown().back(), "status: 3 colours used in a 632x" + std::to_string(bottom - top) +
                                  " image. (hit a key to continue)");
    EXPECT_TRUE(state_of(g) == before);
    EXPECT_TRUE(extremes_of(g) == ends);
}

// The two formats ask for different things: the GIF needs some part of the drawing on the screen,
// the PostScript file a node that lies on it whole. The second network therefore has a node that
// would pass the first test but not the second.
TEST_F(exports, nothing_on_the_screen_is_nothing_to_save) {
    zoomed = 1;
    current("a b; a@-200,100 b@-100,300");
    feed("key Enter");
    save_gif(path("none.gif").c_str());
    EXPECT_TRUE(was_shown("dialog: No part of the drawing is on the screen: there is nothing to save. | Ok"));
    EXPECT_FALSE(std::filesystem::exists(path("none.gif")));
    current("a b; a@-200,100 b@300,500");  // b reaches the area but does not lie on it whole
    feed("key Enter");
    save_ps(path("none.ps").c_str());
    EXPECT_TRUE(was_shown("dialog: No node lies wholly on the screen: there is nothing to save. | Ok"));
    EXPECT_FALSE(std::filesystem::exists(path("none.ps")));
}

// -------------------------------------------------- a zoomed PostScript save

TEST_F(exports, a_zoomed_picture_shows_the_nodes_on_the_screen) {
    // Only a and c lie on the screen: b is left of column 0 and d, at 640, is right of column 632.
    zoomed = 1;
    graph* g = current("a b c d; a@50,50 b@-30,60 c@300,300 d@640,10; a>b a>c c>d");
    // Known values to start from, so that a save which marks the graph as changed or touches the
    // component count shows up in the comparison with before.
    g->changed = 0;
    components_old = 0;
    const state before = state_of(g);
    const extremes ends = extremes_of(g);
    save_ps(path("zoomed.ps").c_str());
    const std::string text = contents(path("zoomed.ps"));
    // The nodes keep their numbers from the whole chain: c stays n_3 although b is left out. The
    // line from a to c is drawn, and the one from a to the missing b is not.
    EXPECT_NE(text.find("/n_1 {"), std::string::npos);
    EXPECT_NE(text.find("/n_3 {"), std::string::npos);
    EXPECT_EQ(text.find("/n_2 {"), std::string::npos);
    EXPECT_EQ(text.find("/n_4 {"), std::string::npos);
    EXPECT_NE(text.find("n_1 n_3 1 vxline"), std::string::npos);
    EXPECT_EQ(text.find("n_1 n_2"), std::string::npos);
    EXPECT_TRUE(state_of(g) == before);
    EXPECT_TRUE(extremes_of(g) == ends);
    EXPECT_TRUE(ghostscript_clean(path("zoomed.ps")));
}

// ------------------------------------------- settings that make no picture

struct refused_case {
    // A lambda without captures converts to this plain pointer, so a row can change global
    // settings only.
    void (*settings)();
    void (*save)(const char* file);
    const char* notice;
};

// The rows lie just outside the limits where a limit is exact: a font size of 0, and smoothing
// angles of 0 and 361 for a range of 1 to 360. The last row needs three settings together, as its
// height of 0.5 is refused only because of the text lines.
const refused_case refused_cases[] = {
    {[] { fontsize = 0; }, save_ps, "The font size must be at least 1 to make a picture."},
    {[] { width = 0.01f; }, save_ps, "The width and height must be at least one point to make a picture."},
    {[] { height = -2; }, save_ps, "The width and height must be at least one point to make a picture."},
    {[] { hpfsize = -1; }, save_hpgl, "The font size must be at least 1 to make a plot."},
    {[] { hpheight = -1; }, save_hpgl, "The width and height of a plot cannot be negative."},
    {[] { hpg_smooth = 0; }, save_hpgl, "The smoothing angle must be from 1 to 360 degrees."},
    {[] { hpg_smooth = 361; }, save_hpgl, "The smoothing angle must be from 1 to 360 degrees."},
    {[] {
         hpheight = 0.5f;
         hpfsize = 24;
         dotitle = 1;
     },
     save_hpgl, "The height is too small for the title and file name lines."},
};

TEST_F(exports, settings_that_make_no_picture_are_refused_before_the_file) {
    current("a b; a@10,10 b@100,100; a>b");
    for (const refused_case& c : refused_cases) {
        SCOPED_TRACE(c.notice);
        // Each row starts from the default settings, so that the notice comes from its own change
        // and not from the row before.
        reset_printer_settings();
        c.settings();
        feed("key Enter");
        const std::string p = path("refused");
        c.save(p.c_str());
        // The notice's answer is the last entry, so the save stopped there without a further
        // question or message. All rows can share one path because none of them creates the file.
        EXPECT_EQ(shown().back(), "chose: Ok");
        EXPECT_TRUE(was_shown(std::string("dialog: ") + c.notice + " | Ok"));
        EXPECT_FALSE(std::filesystem::exists(p));
    }
    // A height that holds the text lines makes a plot.
    reset_printer_settings();
    // The same height as in the last refused row. Only the font size differs, 10 instead of 24, so
    // it is the room for the text that decides.
    hpheight = 0.5f;
    hpfsize = 10;
    dotitle = 1;
    save_hpgl(path("fits.hgl").c_str());
    EXPECT_TRUE(std::filesystem::exists(path("fits.hgl")));
}

// --------------------------------------------------- when a save goes wrong

struct format_case {
    const char* ext;
    void (*save)(const char* file);
    const char* keys_after;  // what the save asks after writing (the GIF's closing key)
};

const format_case format_cases[] = {
    {"ps", save_ps, ""},
    {"hgl", save_hpgl, ""},
    {"gif", save_gif, "key Space\n"},
};

// A zoomed chain of 40 nodes, the last ones beyond the right edge.
const char* zoomed_chain() {
    // Static so that the returned pointer outlives the call. It holds until the next call, which
    // clears and refills the string, and current uses it up at once.
    static std::string d;
    d.clear();
    for (int i = 0; i < 40; ++i) d += "n" + std::to_string(i) + " ";
    // Node 36 is at x = 20 + 36 * 17 = 632, the last column of the area, and nodes 37 to 39 at
    // 649, 666 and 683 are beyond it. The y stays between 30 and 429, inside the area.
    for (int i = 0; i < 40; ++i)
        d += "n" + std::to_string(i) + "@" + std::to_string(20 + i * 17) + "," +
             std::to_string(30 + (i * 37) % 400) + " ";
    for (int i = 0; i + 1 < 40; ++i) d += "n" + std::to_string(i) + ">n" + std::to_string(i + 1) + " ";
    return d.c_str();
}

TEST_F(exports, a_declined_overwrite_leaves_the_file) {
    for (const format_case& c : format_cases) {
        SCOPED_TRACE(c.ext);
        zoomed = 1;
        graph* g = current(zoomed_chain());
        const state before = state_of(g);
        const std::string p = path((std::string("old.") + c.ext).c_str());
        // The mixed line ends show that the file is left byte for byte, not read and written
        // again.
        write(p, "old\r\ncontents\n");
        feed("key n\nkey Enter");
        c.save(p.c_str());
        EXPECT_EQ(contents(p), "old\r\ncontents\n");
        EXPECT_EQ(shown().back(), "chose: No");
        EXPECT_TRUE(state_of(g) == before);
    }
}

TEST_F(exports, a_file_that_cannot_be_opened_is_reported) {
    for (const format_case& c : format_cases) {
        SCOPED_TRACE(c.ext);
        zoomed = 1;
        graph* g = current(zoomed_chain());
        const state before = state_of(g);
        // The directory "missing" is never created, so opening fails. No file exists there either,
        // so no overwrite question comes first and one Enter is enough.
        const std::string p = path((std::string("missing/net.") + c.ext).c_str());
        feed("key Enter");
        c.save(p.c_str());
        EXPECT_EQ(shown().back(), "chose: Ok");
        EXPECT_TRUE(was_shown("dialog: Cannot open file " + p + " for writing. | Ok"));
        EXPECT_TRUE(state_of(g) == before);
    }
}

TEST_F(exports, a_failing_write_keeps_the_old_file_and_says_so) {
    for (const format_case& c : format_cases) {
        SCOPED_TRACE(c.ext);
        zoomed = 1;
        graph* g = current(zoomed_chain());
        // A noisy picture, so that even the compressed GIF is large; closing the
        // overwrite question must not redraw it away.
        menu_clean = 0;
        // The shift keeps the top 4 of 32 bits, so each value is a colour from 0 to 15. The
        // product is taken unsigned, where overflow wraps by definition.
        paint(0, 0, 632, 451, [](int x, int y) {
            return static_cast<int>((static_cast<std::uint32_t>(x * 7919 + y * 104729) * 2654435761u) >> 28);
        });
        const state before = state_of(g);
        const std::string p = path((std::string("old.") + c.ext).c_str());
        // Longer than the limit below, so a file cut short by the failed write could not match it.
        const std::string old(3000, 'o');
        write(p, old);
        feed("key Enter\nkey Enter");  // overwrite: Yes; the notice: Ok
        {
            // Held in a block of its own so that the limit covers the save alone and is gone
            // before the checks.
            const file_size_limit small(2500);  // above the transcript, below every picture
            c.save(p.c_str());
        }
        EXPECT_EQ(contents(p), old);
        EXPECT_EQ(shown().back(), "chose: Ok");
        EXPECT_TRUE(was_shown("dialog: Cannot write file " + p + ". | Ok"));
        // The GIF's closing message would tell the user that the picture was made, so it must not
        // appear for a failed write.
        for (const std::string& l : shown()) EXPECT_EQ(l.find("colours used"), std::string::npos);
        EXPECT_TRUE(state_of(g) == before);
        // Needed for two reasons: the transcript has to stay below the size limit during the next
        // save, and the checks over shown() must see the lines of one format only.
        transcript_open(transcript_path_.c_str());  // a fresh transcript for the next format
    }
}

TEST_F(exports, the_overwrite_question_stands_where_every_save_shows_it) {
    current("a b; a@10,10 b@200,100; a>b");
    display_graph(current_graph);  // the screen each closing question leaves
    const std::string p = path("same.out");
    write(p, "old");
    const std::string ps_shot = path("ps.png"), vx_shot = path("vx.png");
    // One script serves both saves. Each screenshot is taken while the question waits, and each is
    // then declined, so the file is still there to raise the question a second time.
    feed(("screenshot " + ps_shot + "\nkey n\nkey Enter\nscreenshot " + vx_shot + "\nkey n\nkey Enter")
             .c_str());
    save_ps(p.c_str());
    save_vexlo(p.c_str());
    const std::vector<int> ps = screenshot_entries(ps_shot);
    // Two empty lists would compare equal, so the first picture must be known to hold something.
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(ps, screenshot_entries(vx_shot));
}

// ---------------------------------------------------------- the commands

TEST_F(exports, the_postscript_command_offers_eps_or_ps) {
    current("a");
    set_text_buffer(cur_file, "net");
    // Esc leaves each prompt, so only the prompts are tested and nothing is saved.
    feed("key Esc\nkey Esc");
    do_ps();
    encapsulated = 1;
    do_ps();
    EXPECT_TRUE(was_shown("prompt: File to save in ps format (default " + path("net") + ".ps):"));
    EXPECT_TRUE(was_shown("prompt: File to save in eps format (default " + path("net") + ".eps):"));
}

TEST_F(exports, the_commands_write_under_the_default_names) {
    current("a b; a@10,10 b@200,100; a>b");
    set_text_buffer(cur_file, "net");
    // Three Enters accept the default names and Space closes the GIF's last message. The names are
    // new in the scratch directory, so no overwrite question takes a key.
    feed("key Enter\nkey Enter\nkey Enter\nkey Space");
    do_ps();
    do_hpgl();
    do_gif();
    EXPECT_TRUE(was_shown("prompt: File to save in HP-GL format (default " + path("net") + ".hgl):"));
    EXPECT_TRUE(was_shown("prompt: File to save in GIF format (default " + path("net") + ".gif):"));
    EXPECT_TRUE(ghostscript_clean(path("net.ps")));
    int commands = 0;
    // This call counts the plot's commands, and the check with hp2xx below needs that count, so
    // the two stay in this order.
    EXPECT_TRUE(hpgl_well_formed(contents(path("net.hgl")), &commands));
    EXPECT_TRUE(hp2xx_clean(path("net.hgl"), commands));
    gif_picture gif;
    EXPECT_TRUE(read_gif(path("net.gif"), &gif));
}

}  // namespace
