// The settings parser, the configuration reader with its first-start
// dialogue, and the configuration writer.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "interact/interact.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "support/session.h"
#include "ui/settings.h"

namespace fs = std::filesystem;

namespace {

// ------------------------------------------------- reading a configuration

struct screen_colours {
    // The order matters: current_colours and the tables below fill this struct by position.
    int colourp, top_bk, main_bk, top_highlight, top_fore, main_fore, scroll_bk, scroll_fore;  // as read back
    // Compares all eight values, so a case also fails when a line changes a colour it should have
    // left alone.
    bool operator==(const screen_colours&) const = default;
};

screen_colours current_colours() {
    return {colourp, top_bk, main_bk, top_highlight, top_fore, main_fore, scroll_bk, scroll_fore};
}

// GoogleTest prints values through this operator, so a failed EXPECT_EQ names the colours.
std::ostream& operator<<(std::ostream& o, const screen_colours& s) {
    return o << "colourp " << s.colourp << " top_bk " << s.top_bk << " main_bk " << s.main_bk << " highlight "
             << s.top_highlight << " top_fore " << s.top_fore << " main_fore " << s.main_fore << " scroll "
             << s.scroll_bk << "/" << s.scroll_fore;
}

constexpr screen_colours colour_scheme = {1, 7, 8, 4, 0, 14, 7, 8};
constexpr screen_colours mono_scheme = {0, 15, 15, 0, 0, 0, 15, 0};
// What is left when no colour line lays a scheme, because the table test zeroes the colours before
// each case.
constexpr screen_colours all_black = {0, 0, 0, 0, 0, 0, 0, 0};

struct config_case {
    const char* name;
    // A std::string and not a char pointer, because one case holds a zero byte in the middle of
    // its text.
    std::string text;
    screen_colours after;
};

// A colour line lays a whole scheme, so its place among the lines counts. After "colour = y" a
// "main bk = blue" turns main_bk from 8 to 1, but a colour line that follows puts 8 back. In the
// case with 95 blanks, the first 99 characters hold "main bk = " and 89 blanks; "blue" falls into
// the next piece and main_bk stays 8. The zero byte case gives its length, 41, since a plain
// literal would stop at the zero; that length leaves out the last newline.
const config_case config_cases[] = {
    {"only colour = n", "colour = n\n", mono_scheme},
    {"no colour line", "arrows = n\n", all_black},
    {"colour then main bk", "colour = y\nmain bk = blue\n", {1, 7, 1, 4, 0, 14, 7, 8}},
    {"main bk then colour", "main bk = blue\ncolour = y\n", colour_scheme},
    {"blank before colour", " colour = y\n", {1, 0, 0, 0, 0, 0, 0, 0}},
    {"color, no final newline", "color = y", colour_scheme},
    {"header and comments", "Vexlo 3 config file created today\n\n# my colours\ncolour = y\n", colour_scheme},
    {"later lines override",
     "colour = y\nmain bk = blue\nmain bk = red\ncolour = n\ntop fore = white\n",
     {0, 15, 15, 0, 15, 0, 15, 0}},
    {"CRLF line ends", "colour = y\r\nmain bk = green\r\n", {1, 7, 2, 4, 0, 14, 7, 8}},
    // A line over 99 characters is read in pieces: the piece after the first
    // 99 characters is a line of its own, here a colour line.
    {"long line, colour piece", std::string(99, 'x') + "colour = y\n", colour_scheme},
    {"long line, value cut off", "colour = y\nmain bk = " + std::string(95, ' ') + "blue\n", colour_scheme},
    {"zero byte ends a line",
     std::string("colour = y\0main bk = blue\nmain fore = red\n", 41),
     {1, 7, 8, 4, 0, 4, 7, 8}},
};

TEST(read_config, lines_apply_in_order) {
    for (const config_case& c : config_cases) {
        // The cases share the program's global settings, so each starts from a reset state.
        reset_program_state();
        colourp = 0;
        // Zeroed after the reset, so that a nonzero colour in the result can only come from the
        // case's text.
        top_bk = main_bk = top_highlight = top_fore = main_fore = scroll_bk = scroll_fore = 0;
        apply_config_text(c.text);
        EXPECT_EQ(current_colours(), c.after) << c.name;
    }
}

// The first line's date replaced by <date>, so that files compare with goldens.
std::string mask_date(std::string text) {
    const std::string head = "Vexlo 3 config file created ";
    // The count runs from the end of the 28-character head to the newline, which stays. If there
    // is no newline, find returns npos and replace cuts the count at the end of the text, so all
    // the rest becomes <date>. Text that starts differently is returned unchanged and then fails
    // against its golden.
    if (text.starts_with(head)) text.replace(head.size(), text.find('\n') - head.size(), "<date>");
    return text;
}

std::string golden(const char* name) {
    return read_file(fs::path(VEXLO_SOURCE_DIR) / "tests/files/golden" / name);
}

// Each test runs in a fresh current directory, with a second fresh directory
// for VXHOME, and HOME/VXHOME restored afterwards.
class config_dirs : public testing::Test {
  protected:
    // Both start out empty. home counts for the program only after set_vxhome.
    fs::path here, home;
    void SetUp() override {
        saved_cwd = fs::current_path();
        const char* v = std::getenv("VXHOME");
        had_vxhome = v != nullptr;
        // Copied to a string, because the pointer from getenv need not survive the later setenv
        // and unsetenv calls.
        if (v) saved_vxhome = v;
        // Writable arrays, since mkdtemp replaces the six X characters in place; afterwards t1 and
        // t2 hold the real names.
        char t1[] = "/tmp/vexlo-config-here-XXXXXX";
        char t2[] = "/tmp/vexlo-config-home-XXXXXX";
        ASSERT_TRUE(mkdtemp(t1) && mkdtemp(t2));
        here = t1;
        home = t2;
        fs::current_path(here);
        // A VXHOME set in the environment of the test run would otherwise lead the reader to a
        // configuration outside the test.
        unsetenv("VXHOME");
    }
    void TearDown() override {
        // Goes back first, so that the process doesn't stand in a directory that is being removed.
        fs::current_path(saved_cwd);
        // had_vxhome tells a variable that was set but empty from one that wasn't set;
        // saved_vxhome is empty in both cases.
        if (had_vxhome)
            setenv("VXHOME", saved_vxhome.c_str(), 1);
        else
            unsetenv("VXHOME");
        fs::remove_all(here);
        fs::remove_all(home);
    }
    void set_vxhome() { setenv("VXHOME", home.c_str(), 1); }

    // read_config with the given keys on its input (asking them only when
    // ask); returns what it printed, and in *found what read_config returned.
    std::string read_config_with(std::string_view keys, bool ask = true, bool* found = nullptr) {
        // A copy of the keys, because fmemopen takes a buffer that isn't const. It has to outlive
        // the stream.
        std::string input(keys);
        std::FILE* in =
            fmemopen(input.empty() ? nullptr : input.data(), input.empty() ? 1 : input.size(), "r");
        char* out_text = nullptr;
        std::size_t out_size = 0;
        std::FILE* out = open_memstream(&out_text, &out_size);
        if (!in || !out) ADD_FAILURE() << "can't open the console streams";
        if (in && out) {
            const bool read = read_config(config_console{in, out, ask});
            // Left untouched when a stream could not be opened, so the caller's starting value
            // stands.
            if (found) *found = read;
        }
        if (in) std::fclose(in);
        // Closing must come before out_text is read: open_memstream brings the pointer and the
        // size up to date only on a flush or close. The buffer then belongs to this function,
        // which frees it after copying.
        if (out) std::fclose(out);
        std::string printed = out_text ? std::string(out_text, out_size) : "";
        std::free(out_text);
        return printed;
    }

  private:
    fs::path saved_cwd;
    bool had_vxhome = false;
    std::string saved_vxhome;
};

TEST_F(config_dirs, current_directory_comes_before_vxhome) {
    // The two files disagree, so the colours show which one was read: mono_scheme can only come
    // from the file here.
    write_file(here / "config.vx3", "colour = n\n");
    write_file(home / "config.vx3", "colour = y\n");
    set_vxhome();
    EXPECT_EQ(read_config_with(""), "");
    EXPECT_EQ(current_colours(), mono_scheme);
}

TEST_F(config_dirs, vxhome_is_read_when_here_has_none) {
    write_file(home / "config.vx3", "colour = y\nmain bk = blue\n");
    set_vxhome();
    EXPECT_EQ(read_config_with(""), "");
    EXPECT_EQ(current_colours(), (screen_colours{1, 7, 1, 4, 0, 14, 7, 8}));
}

TEST_F(config_dirs, a_directory_named_config_vx3_is_no_file) {
    // On Linux, opening a directory for reading with fopen succeeds, so a successful open alone
    // would not show that there is a file.
    fs::create_directory(here / "config.vx3");
    write_file(home / "config.vx3", "colour = y\n");
    set_vxhome();
    read_config_with("");
    EXPECT_EQ(current_colours(), colour_scheme);
}

struct first_start_case {
    const char* name;
    bool vxhome;       // VXHOME points at the (empty) home directory
    const char* keys;  // the console's input
    screen_colours after;
    const char* golden;  // the file created here, or null for none
};

// The first key answers the colour question and the second the question about creating the file; a
// newline between them doesn't count as an answer. With "y" alone the screen is colour, but the
// second question meets the end of the input and no file is made.
const first_start_case first_start_cases[] = {
    {"colour, create", false, "yy", colour_scheme, "config_first_start_colour.vx3"},
    {"answers one a line", true, "y\ny\n", colour_scheme, "config_first_start_colour.vx3"},
    {"colour, don't create", true, "yn", colour_scheme, nullptr},
    {"capital Y", false, "YY", colour_scheme, "config_first_start_colour.vx3"},
    {"end of input is no", false, "", mono_scheme, nullptr},
    {"end of input after one", true, "y", colour_scheme, nullptr},
    {"other keys are no", false, "q\x1b", mono_scheme, nullptr},
};

TEST_F(config_dirs, first_start_asks_two_questions) {
    for (const first_start_case& c : first_start_cases) {
        reset_program_state();
        // An earlier case may have created the file; if it stayed, it would be read and no
        // question asked.
        fs::remove(here / "config.vx3");
        if (c.vxhome)
            set_vxhome();
        else
            unsetenv("VXHOME");
        const std::string printed = read_config_with(c.keys);
        const std::string where = c.vxhome ? " or in " + home.string() + "\n"
                                           : ", and you don't have\nthe environment variable VXHOME set.\n";
        // Both questions are printed in every case, even when the input has already ended.
        EXPECT_EQ(printed,
                  "I can't find the file CONFIG.VX3 here" + where +
                      "Do you have a colour screen? [y|n] \nDo you want to create a config file? [y|n] \n")
            << c.name;
        EXPECT_EQ(current_colours(), c.after) << c.name;
        if (c.golden)
            EXPECT_EQ(mask_date(read_file(here / "config.vx3")), golden(c.golden)) << c.name;
        else
            EXPECT_FALSE(fs::exists(here / "config.vx3")) << c.name;
        EXPECT_FALSE(fs::exists(home / "config.vx3")) << c.name;  // created here, never in VXHOME
    }
}

// Started from the desktop no one answers: a file found is read as ever;
// without one nothing is printed or read, the colour screen is taken and no
// file is created (the start-up says how to write one).
TEST_F(config_dirs, without_a_terminal_nothing_is_asked) {
    struct case_ {
        const char* name;
        const char* here;  // config.vx3 here, or null
        bool found;
        screen_colours after;
    };
    const case_ cases[] = {
        {"no file", nullptr, false, colour_scheme},
        {"a monochrome file", "colour = n\n", true, mono_scheme},
    };
    set_vxhome();
    for (const case_& c : cases) {
        reset_program_state();
        fs::remove(here / "config.vx3");
        if (c.here) write_file(here / "config.vx3", c.here);
        // Starts as the opposite of what is expected, so the check below fails if read_config_with
        // never stores a result.
        bool found = !c.found;
        // The keys "yy" lie ready on the input: if the questions were asked after all, they would
        // be answered yes and a file would appear here, which the check on config.vx3 catches.
        EXPECT_EQ(read_config_with("yy", false, &found), "") << c.name;
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(current_colours(), c.after) << c.name;
        EXPECT_EQ(fs::exists(here / "config.vx3"), c.here != nullptr) << c.name;
        EXPECT_FALSE(fs::exists(home / "config.vx3")) << c.name;
    }
}

TEST_F(config_dirs, empty_vxhome_counts_as_unset) {
    setenv("VXHOME", "", 1);
    // The single "n" answers the colour question; the second one meets the end of the input, so no
    // file is created.
    EXPECT_NE(read_config_with("n").find("you don't have\nthe environment variable VXHOME set."),
              std::string::npos);
    EXPECT_EQ(config_save_path(), "config.vx3");
}

TEST_F(config_dirs, first_start_reports_a_file_it_cannot_write) {
    // A directory takes the temporary's name, which makes the write fail without depending on
    // permissions.
    fs::create_directory(here / "config.vx3.new");  // the temporary can't be created
    const std::string printed = read_config_with("yy");
    EXPECT_TRUE(printed.ends_with("Sorry, I can't write a config file here.\n")) << printed;
    EXPECT_FALSE(fs::exists(here / "config.vx3"));
    // The answer about the screen holds even though the file could not be written.
    EXPECT_EQ(current_colours(), colour_scheme);
}

// ------------------------------------------------- writing a configuration

TEST(config_text, holds_the_lines_of_the_settings) {
    colourp = 1;
    set_up_colours();
    // Set after set_up_colours, just as a main bk line has to follow the colour line in a file.
    main_bk = 1;
    arrows = 0;
    shownames = 3;
    EXPECT_EQ(config_text("<date>", true), golden("config_save_colour.vx3"));
    colourp = 0;
    set_up_colours();
    // Both settings change from the first half, so the second golden can't match with values left
    // over from it.
    arrows = 1;
    shownames = 0;
    EXPECT_EQ(config_text("<date>", true), golden("config_save_mono.vx3"));
}

TEST(config_text, date_has_the_asctime_form) {
    // 24 characters is the asctime text without its final newline. The day is padded to two
    // places, so the blanks and colons checked below don't move with the date. The size is
    // asserted first because the checks index up to 16.
    const std::string d = config_date();
    // e.g. "Sat Dec 21 10:32:00 2024" or "Sun Dec  1 09:05:07 2024"
    ASSERT_EQ(d.size(), 24u) << d;
    EXPECT_EQ(d[3], ' ');
    EXPECT_EQ(d[7], ' ');
    EXPECT_EQ(d[13], ':');
    EXPECT_EQ(d[16], ':');
}

// The writer looks the other way round from the reader: VXHOME first, and the current directory
// only without it.
TEST_F(config_dirs, save_path_prefers_vxhome) {
    EXPECT_EQ(config_save_path(), "config.vx3");
    set_vxhome();
    EXPECT_EQ(config_save_path(), (home / "config.vx3").string());
}

TEST_F(config_dirs, writing_twice_keeps_the_previous_file_as_config_old) {
    const std::string path = (home / "config.vx3").string();
    write_file(path, "colour = n\n");
    ASSERT_TRUE(write_config_file(path, "first\n", true));
    EXPECT_EQ(read_file(home / "config.old"), "colour = n\n");
    ASSERT_TRUE(write_config_file(path, "second\n", true));
    EXPECT_EQ(read_file(home / "config.vx3"), "second\n");
    // Only one earlier version is kept: the second write replaces "colour = n" in config.old with
    // "first".
    EXPECT_EQ(read_file(home / "config.old"), "first\n");
    EXPECT_FALSE(fs::exists(home / "config.vx3.new"));
}

TEST_F(config_dirs, a_failed_write_leaves_the_file_alone) {
    const std::string path = (here / "config.vx3").string();
    write_file(path, "colour = n\n");
    // Blocks the temporary, so the write fails before the old file has been renamed or changed.
    fs::create_directory(here / "config.vx3.new");
    EXPECT_FALSE(write_config_file(path, "new\n", true));
    EXPECT_EQ(read_file(here / "config.vx3"), "colour = n\n");
    EXPECT_FALSE(fs::exists(here / "config.old"));
}

// Replays script text from now on (the answers to save_config's dialogs).
void feed(const char* text) {
    // A failed ASSERT returns from feed only; the calling test is marked as failed but runs on.
    ASSERT_TRUE(replay(text));
}  // a letter picks the dialog's default button, Enter takes it

TEST_F(config_dirs, save_config_writes_vxhome_and_keeps_config_old) {
    write_file(here / "config.vx3", "colour = n\n");
    write_file(home / "config.vx3", "colour = n\nmain bk = red\n");
    set_vxhome();
    colourp = 1;
    set_up_colours();
    main_bk = 1;
    arrows = 0;
    shownames = 3;
    // The answers have to be queued before save_config is called, since its dialog takes them from
    // the replay.
    feed("key y\nkey Enter");
    save_config();
    EXPECT_EQ(mask_date(read_file(home / "config.vx3")), golden("config_save_colour.vx3"));
    EXPECT_EQ(read_file(home / "config.old"), "colour = n\nmain bk = red\n");
    EXPECT_EQ(read_file(here / "config.vx3"), "colour = n\n");  // the reader's first choice is not written
    EXPECT_FALSE(fs::exists(here / "config.old"));

    // Saving again keeps the first save as config.old.
    const std::string first = read_file(home / "config.vx3");
    feed("key y\nkey Enter");
    save_config();
    EXPECT_EQ(read_file(home / "config.old"), first);
}

TEST_F(config_dirs, save_config_without_vxhome_writes_here) {
    colourp = 0;
    set_up_colours();
    feed("key y\nkey Enter");
    save_config();
    EXPECT_TRUE(read_file(here / "config.vx3").starts_with("Vexlo 3 config file created "));
    EXPECT_FALSE(fs::exists(here / "config.old"));  // there was nothing to keep
}

TEST_F(config_dirs, save_config_answered_no_writes_nothing) {
    set_vxhome();
    // Each round feeds a new answer, and no round may leave a file behind for the next.
    for (const char* answer : {"key n\nkey Enter", "key Esc", "key Enter"}) {  // Enter takes the default, No
        feed(answer);
        save_config();
        EXPECT_FALSE(fs::exists(home / "config.vx3")) << answer;
    }
}

TEST_F(config_dirs, save_config_that_cannot_write_tells_and_keeps_the_file) {
    set_vxhome();
    write_file(home / "config.vx3", "colour = n\n");
    fs::create_directory(home / "config.vx3.new");
    const std::string path = testing::TempDir() + "save_config_transcript.txt";
    ASSERT_TRUE(transcript_open(path.c_str()));
    // The third Enter, which the successful saves above do without, is for the dialog that reports
    // the failure.
    feed("key y\nkey Enter\nkey Enter");
    save_config();
    // Turns the transcript away from the file before its text is searched below.
    transcript_open("/dev/null");
    EXPECT_EQ(read_file(home / "config.vx3"), "colour = n\n");
    EXPECT_FALSE(fs::exists(home / "config.old"));
    EXPECT_NE(read_file(path).find("Sorry, I can't write the config file " + (home / "config.vx3").string()),
              std::string::npos)
        << read_file(path);
}

}  // namespace
