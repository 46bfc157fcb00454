// The printable pictures in a whole scripted run of the program on the
// karate club (--script, a colour configuration): the options set in both
// dialogs, an EPS picture with a title, a PostScript page, an HP-GL plot and
// a GIF, each read by its real reader, and the GIF equal to the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/readers.h"
#include "support/session.h"
#include "ui/screen.h"

namespace {

// Keys that choose button `index` of a dialog (0 is the first).
std::string choose(int index) {
    std::string keys;
    // One Down for each button passed, then Enter: choose(0) is Enter alone, choose(3) is three
    // Downs and Enter. This counts on the dialog opening with its first button highlighted, so a
    // button inserted earlier in a dialog shifts the indexes used in the script.
    for (int i = 0; i < index; ++i) keys += "key Down\n";
    return keys + "key Enter\n";
}

class exports_session : public testing::Test {
  protected:
    std::string path(const char* name) const { return dir_.path(name); }
    temp_dir dir_{"vexlo_exports_session"};
};

TEST_F(exports_session, the_karate_club_in_every_picture) {
    // The run changes into this directory, where the program looks for its configuration first, so
    // it starts in colour and without the first-start questions.
    write_file(path("config.vx3"), "colour = y\n");
    write_file(path("karate.vx"), read_file(VEXLO_SOURCE_DIR "/examples/karate.vx"));
    // Used twice, because width and height are set in separate visits to the dialog.
    const std::string hpgl_opts =
        "key Alt+X\ntype hpglopts\nkey Enter\nkey Enter\n";  // the first of two matches
    // The order of the steps carries the test. Each option is reached by a new "key o".
    // Encapsulated PS is switched on for karate.eps and off again for karate.ps, while the title
    // stays set for both. The screenshot gif.png is taken before the Space that answers "hit a key
    // to continue", while the screen still shows what the GIF was made from.
    const std::string script =
        "key Space\nkey s\n"  // Save printable
        "key o\nscreenshot options.png\n" +
        choose(3) +
        "type y\nkey Enter\n"  // Encapsulated PS?
        "key o\n" +
        choose(15) +
        "type y\nkey Enter\n"  // Show title?
        "key o\n" +
        choose(16) +
        "screenshot title.png\ntype Zachary's karate club\nkey Enter\n"
        "key p\nscreenshot eps.png\nkey Enter\n"  // karate.eps
        "key o\n" +
        choose(3) +
        "type n\nkey Enter\n"
        "key p\nkey Enter\n" +  // karate.ps
        hpgl_opts +
        "screenshot hpgl_options.png\n" + choose(3) + "type 6\nkey Enter\n" + hpgl_opts + choose(4) +
        "type 4\nkey Enter\n"
        "key h\nkey Enter\n"                                 // karate.hgl
        "key g\nkey Enter\nscreenshot gif.png\nkey Space\n"  // karate.gif
        "quit\n";
    write_file(path("session.vxs"), script);
    // The names are relative, so the cd has to come first, and VEXLO_BINARY must be a path that
    // still holds after it. With no input and the output thrown away, the transcript is the record
    // of the run.
    const std::string command =
        "cd " + dir_.dir().string() + " && " + VEXLO_BINARY +
        " --script session.vxs --transcript transcript.txt karate.vx </dev/null >/dev/null 2>&1";
    // The steps are joined with &&, so a failed cd ends the test here just as a nonzero exit of
    // the program does. The checks below need the files of a complete run.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> lines = read_lines(path("transcript.txt"));

    // The lines follow the order of the script. The button's own text shows the state before the
    // choice, so the second visit to Encapsulated PS reads Yes, which proves that the first answer
    // was kept.
    EXPECT_TRUE(in_order(lines, {"menu: Postscript | Options | GIF | HPGL | HpglOpts",
                                 "chose: Encapsulated PS?No",
                                 "prompt: Encapsulated PS? (n)",
                                 "answer: y",
                                 "chose: Show title?No",
                                 "prompt: Show title? (n)",
                                 "answer: y",
                                 "prompt: Title: ",
                                 "answer: Zachary's karate club",
                                 "prompt: File to save in eps format (default karate.eps):",
                                 "chose: Encapsulated PS?Yes",
                                 "answer: n",
                                 "prompt: File to save in ps format (default karate.ps):",
                                 "chose: HpglOpts",
                                 "prompt: Width in inches (0 means don't set):  (0.000000): ",
                                 "answer: 6",
                                 "prompt: Height in inches (0 means don't set):  (0.000000): ",
                                 "answer: 4",
                                 "prompt: File to save in HP-GL format (default karate.hgl):",
                                 "prompt: File to save in GIF format (default karate.gif):"}));
    for (const std::string& l : lines) EXPECT_FALSE(l.starts_with("dialog: Cannot")) << l;

    // The EPS picture with its title, and the page.
    const std::string eps = read_file(path("karate.eps"));
    EXPECT_TRUE(eps.starts_with("%!PS-Adobe-3.0 EPSF-3.0\n"));
    EXPECT_NE(eps.find("\n/vxtitle (Zachary's karate club) def\n"), std::string::npos);
    // showpage puts out a page, which is left to the document that includes an EPS picture; the
    // full page below must have it.
    EXPECT_EQ(eps.find("showpage"), std::string::npos);
    EXPECT_TRUE(ghostscript_clean(path("karate.eps")));
    const std::string ps = read_file(path("karate.ps"));
    EXPECT_TRUE(ps.starts_with("%!PS-Adobe-3.0\n"));
    EXPECT_NE(ps.find("\nshowpage\n"), std::string::npos);
    EXPECT_TRUE(ghostscript_clean(path("karate.ps")));
    // The title was set before the EPS picture and is not typed again, so finding it here shows
    // that it lasts from one picture to the next.
    EXPECT_NE(ghostscript_text(path("karate.ps")).find("Zachary's karate club"), std::string::npos);

    // The plot, 6 by 4 inches.
    const std::string hgl = read_file(path("karate.hgl"));
    // The corners lie 7000 - 1000 = 6000 units apart across and 5000 - 1000 = 4000 up, which is
    // 1000 units for each inch typed in the options dialog.
    EXPECT_NE(hgl.find("\nIP1000,1000,7000,5000;\n"), std::string::npos);
    int commands = 0;
    // Fills in commands, which the hp2xx check on the next line needs, so the two can't change
    // places.
    EXPECT_TRUE(hpgl_well_formed(hgl, &commands));
    EXPECT_TRUE(hp2xx_clean(path("karate.hgl"), commands));

    // The GIF is the screen's drawing area, pixel for pixel: find its place.
    gif_picture gif;
    ASSERT_TRUE(read_gif(path("karate.gif"), &gif));
    const std::vector<int> screen = screenshot_entries(path("gif.png"));
    // Asserted, not just expected, because the comparison below indexes this array by screen row
    // and column.
    ASSERT_EQ(screen.size(), static_cast<std::size_t>(screen_width) * screen_height);
    // True when the GIF laid at (ox, oy) inside the drawing area equals the screen there. Both
    // pictures are stored row by row, the screen with screen_width entries a row and the GIF with
    // its own width. The first difference ends the comparison, which keeps the search over all
    // places short.
    const auto matches_at = [&](int ox, int oy) {
        for (int y = 0; y < gif.height; ++y)
            for (int x = 0; x < gif.width; ++x)
                if (screen[static_cast<std::size_t>(graph_top + oy + y) * screen_width + graph_left + ox +
                           x] != gif.pixels[static_cast<std::size_t>(y) * gif.width + x])
                    return false;
        return true;
    };
    int places = 0;
    std::vector<int> used;
    // The bounds are inclusive, so a GIF of height 452 is tried at oy = 0 only. One that is too
    // large for the area is never tried, and places stays 0.
    for (int oy = 0; oy + gif.height <= 452; ++oy)
        for (int ox = 0; ox + gif.width <= 633; ++ox) places += matches_at(ox, oy);
    // Exactly one, because a picture of a single colour could match in many places and would prove
    // nothing.
    EXPECT_EQ(places, 1);
    // Collects the distinct palette entries; their number must be the one the program reports.
    for (const int p : gif.pixels)
        if (std::find(used.begin(), used.end(), p) == used.end()) used.push_back(p);
    // The status lines give the size as one less than the pixel count: a GIF 601 pixels wide is
    // reported as 600.
    EXPECT_TRUE(in_order(
        lines,
        {"status: Please wait: making a GIF file of the graph (size " + std::to_string(gif.width - 1) +
             " by " + std::to_string(gif.height - 1) + ")",
         "status: " + std::to_string(used.size()) + " colours used in a " + std::to_string(gif.width - 1) +
             "x" + std::to_string(gif.height - 1) + " image. (hit a key to continue)"}));
}

}  // namespace
