// The printer options in the option dialog: both tables' rows and values in
// order, the one title both dialogs edit, and rows that share a name but not
// a setting.
#include <gtest/gtest.h>

#include <string>

#include "files/files.h"
#include "files/files_session.h"
#include "ui/settings.h"

namespace {

class printer_opts : public files_session {
  protected:
    // Keys that choose button `index` of the dialog (0 is "Cancel").
    static std::string choose(int index) {
        std::string keys;
        for (int i = 0; i < index; ++i) keys += "key Down\n";
        return keys + "key Enter\n";
    }
    std::string first_dialog() const {
        for (const std::string& l : shown())
            if (l.starts_with("dialog: ")) return l;
        return "";
    }
    std::string last_dialog() const {
        std::string last;
        for (const std::string& l : shown())
            if (l.starts_with("dialog: ")) last = l;
        return last;
    }
};

TEST_F(printer_opts, the_postscript_rows_and_their_values_in_order) {
    set_text_buffer(titlespace, "");
    feed("key Esc");
    set_ps_opts();
    EXPECT_EQ(
        first_dialog(),
        "dialog: Choose an option to set | Cancel | Alphabetize nodes?No | Save names as on screen?No | "
        "Encapsulated PS?No | Landscape?No | Font size: 12 | Font margin: 3 | Line width: 0.500000 | "
        "Dotted lines?No | Use colour?No | Width in inches: 5.000000 | Height in inches: 5.000000 | "
        "Preserve aspect ratio?No | Left of picture on paper: 1.000000 | "
        "Bottom of picture on paper: 1.000000 | Show title?No | Title:  | Show file name?No");
}

TEST_F(printer_opts, the_hpgl_rows_and_their_values_in_order) {
    set_text_buffer(titlespace, "");
    colour = 1;
    feed("key Esc");
    set_hpg_opts();
    EXPECT_EQ(
        first_dialog(),
        "dialog: Choose an option to set | Cancel | Font size: 10 | Use colour?Yes | "
        "Width in inches (0 means don't set): 0.000000 | Height in inches (0 means don't set): 0.000000 | "
        "Show title?No | Title:  | Show file name?No | Smoothing angle: 5");
}

TEST_F(printer_opts, a_title_set_in_one_dialog_shows_in_the_other) {
    feed((choose(16) + "type Karate club\nkey Enter\nkey Esc").c_str());
    set_ps_opts();
    EXPECT_TRUE(was_shown("prompt: Title: "));
    EXPECT_STREQ(titlespace, "Karate club");
    set_hpg_opts();
    EXPECT_NE(last_dialog().find("| Title: Karate club |"), std::string::npos) << last_dialog();
}

TEST_F(printer_opts, the_two_font_sizes_are_two_settings) {
    feed((choose(1) + "type 24\nkey Enter\n" + choose(8) + "type 10\nkey Enter").c_str());
    set_hpg_opts();
    set_hpg_opts();
    EXPECT_EQ(hpfsize, 24);
    EXPECT_EQ(hpg_smooth, 10);
    EXPECT_EQ(fontsize, 12);
}

}  // namespace
