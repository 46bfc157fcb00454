// Batch runs in the test process: the options gathered in order, the usage
// check of --set against the settings and the option dialogs' rows, and the
// morph's film as giflib reads it (a frame for every step, the display's
// pace, played once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/readers.h"
#include "support/session.h"

namespace {

command_line parsed(std::vector<const char*> args) {
    args.insert(args.begin(), "vexlo");
    command_line c;
    std::string error;
    EXPECT_TRUE(parse_args(static_cast<int>(args.size()), args.data(), &c, &error)) << error;
    return c;
}

TEST(batch, options_in_the_order_given) {
    const command_line c = parsed({"--layout", "mds", "--export", "a.svg", "--layout=rotate=30", "--set",
                                   "arrows = n", "--export", "a.pdf", "net.vx", "--measures"});
    EXPECT_TRUE(is_batch(c));
    EXPECT_EQ(c.layouts, (std::vector<std::string>{"mds", "rotate=30"}));
    EXPECT_EQ(c.exports, (std::vector<std::string>{"a.svg", "a.pdf"}));
    EXPECT_EQ(c.sets, std::vector<std::string>{"arrows = n"});
    EXPECT_TRUE(c.measures);
    EXPECT_FALSE(
        is_batch(parsed({"--seed", "3", "--set", "arrows = n", "net.vx"})));  // --set alone: the window
    EXPECT_TRUE(is_batch(parsed({"--morph", "b.vx", "net.vx"})));
}

struct set_case {
    const char* setting;
    const char* problem;  // "" when it can be set
};

const set_case set_cases[] = {
    {"arrows = n", ""},
    {"colour = y", ""},
    {"main bk = lightblue please", ""},  // a settings line: what follows the colour name is ignored
    {"main bk = LightBlue",
     "--set: \"LightBlue\" is no value for main bk"},  // colour names are case-sensitive
    {"font size = 10", ""},
    {"font size = big", "--set: \"big\" is no value for font size"},
    {"line width = 1e39", "--set: \"1e39\" is no value for line width"},  // beyond float
    {"Show title = y", ""},                                               // a dialog's row, by its prompt
    {"show TITLE = yes", ""},                                             // in any case
    {"Show title = sure", "--set: \"sure\" is no value for Show title"},
    {"Title = Karate club", ""},
    {"hpgl: Font size = 8", ""},  // the HP-GL dialog's row, behind the PostScript one of that name
    {"hpgl: Number of steps = 8", "--set: no setting or option is named \"hpgl: Number of steps\""},
    {"morph: Number of steps = 25", ""},
    {"Number of bad trials in a row = 70000",
     "--set: \"70000\" is no value for Number of bad trials in a row"},
    {"Edge length weight = 2", ""},
    {"shoe size = 9", "--set: no setting or option is named \"shoe size\""},
    {"arrows", "--set needs \"NAME = VALUE\", not \"arrows\""},
};

TEST(batch, settings_that_can_and_cannot_be_set) {
    for (const set_case& s : set_cases) {
        command_line c = parsed({"--measures", "net.vx"});
        c.sets = {s.setting};
        EXPECT_EQ(batch_usage_error(c), s.problem) << s.setting;
    }
}

TEST(batch, the_morph_as_a_film) {
    const temp_dir dir("vexlo_batch_film");
    const std::string net = std::string(VEXLO_SOURCE_DIR) + "/examples/florentine.vx";
    const std::string film = dir.path("film.gif");
    command_line c = parsed({"--seed", "2", "--layout", "circle", "--set", "morph: Number of steps = 6"});
    c.network = net;
    c.morph = net;
    c.exports = {film};
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_batch(c), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    gif_picture gif;
    ASSERT_TRUE(read_gif(film, &gif));
    EXPECT_EQ(gif.images, 7);  // the steps and the start
    EXPECT_EQ(gif.delays, std::vector<int>(7, 2));
    EXPECT_FALSE(gif.loops);
    EXPECT_EQ(gif.width, 633);  // the drawing area
    EXPECT_EQ(gif.height, 452);
}

}  // namespace
