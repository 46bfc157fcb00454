// The items whose names state a setting, and the editing menus' commands as
// the loop reaches them: names that follow every source of a setting (the
// configuration, a network file, the command line, the switches), hot keys
// bound by the first names, Ctrl+N's cycle, Ctrl+I and Tab, the screen
// colour items, and no command missing in the editing and styling menus.
#include <gtest/gtest.h>

#include <string>

#include "draw/draw.h"
#include "edit/edit.h"
#include "files/files.h"
#include "shell/menus.h"
#include "shell/shell_fixture.h"
#include "support/session.h"
#include "ui/settings.h"

namespace {

struct names_case {
    std::int16_t arrows, shownames, linecolour;
    int isolates_hidden;
    const char *arrows_name, *names_name, *lines_name, *isolates_name;
};

TEST(switch_names, follow_the_settings) {
    const names_case cases[] = {
        {1, 3, 0, 0, "Arrows: on", "Names: all", "Lines: thick", "Isolates (y)"},
        {0, 0, 1, 1, "Arrows: off", "Names: no", "Lines: col", "Isolates (n)"},
        {0, 2, 0, 0, "Arrows: off", "Names: ini", "Lines: thick", "Isolates (y)"},
        {1, 1, 3, 0, "Arrows: on", "Names: num", "Lines: col", "Isolates (y)"},
        {2, 9, 0, 0, "Arrows: on", "Names: num", "Lines: thick", "Isolates (y)"},  // 9 leaves the last name
    };
    for (const names_case& c : cases) {
        arrows = c.arrows;
        shownames = c.shownames;
        linecolour = c.linecolour;
        isolates_hidden = c.isolates_hidden;
        // A search sees the names in force, whichever item it looks for.
        EXPECT_EQ(menu_search(&top_menu, "Quit"), &file_menu.items[4]);
        EXPECT_STREQ(style_menu.items[0].name, c.arrows_name);
        EXPECT_STREQ(style_menu.items[1].name, c.names_name);
        EXPECT_STREQ(style_menu.items[4].name, c.lines_name);
        EXPECT_STREQ(temp_menu.items[0].name, c.isolates_name);
        EXPECT_EQ(menu_search(&top_menu, c.isolates_name), &temp_menu.items[0]);
    }
}

TEST(switch_names, the_command_line_completes_the_names_in_force) {
    isolates_hidden = 1;
    EXPECT_EQ(complete_com(&top_menu, "isolates", 0), 1);
    EXPECT_STREQ(matchnames[0], "Isolates (n)");
    EXPECT_EQ(complete_com(&top_menu, "isolates (y)", 0), 0);
}

class style_menu_test : public shell_test {
  protected:
    // The loop started as the program starts it; the hot keys must all find their items.
    void start() {
        testing::internal::CaptureStderr();
        start_event_loop();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    // Whether the transcript so far holds line as a whole line.
    bool logged(const std::string& line) const {
        return ("\n" + log()).find("\n" + line + "\n") != std::string::npos;
    }
};

constexpr const char* style_off =
    "menu: Arrows: off | Names: all | Type shapes | B&W/Col | Lines: thick | Colours | Save";
constexpr const char* style_on =
    "menu: Arrows: on | Names: all | Type shapes | B&W/Col | Lines: thick | Colours | Save";

TEST_F(style_menu_test, arrows_off_from_the_configuration_then_ctrl_a) {
    apply_config_text("arrows = n\n");
    start();
    EXPECT_EQ(hotkey[0].item, &style_menu.items[0]);  // bound by its first name
    writemenu(&style_menu);
    EXPECT_TRUE(logged(style_off)) << log();
    cur_menu = &style_menu;
    feed("key Ctrl+A");
    run_keys();
    EXPECT_EQ(arrows, 1);
    EXPECT_TRUE(logged(style_on)) << log();
}

TEST_F(style_menu_test, arrows_off_from_a_network_file) {
    temp_dir dir("style_menu");
    const std::string file = dir.path("net.vx");
    write_file(file, "2 FILE = net.vx\n10 10 1 a\n50 50 2 b\n01\n00\narrows=n\n");
    start();
    ASSERT_NE(read_vx(file.c_str(), 1), nullptr);
    EXPECT_EQ(arrows, 0);
    writemenu(&style_menu);
    EXPECT_TRUE(logged(style_off)) << log();
}

TEST_F(style_menu_test, arrows_off_from_the_command_line_then_ctrl_a) {
    start();
    cur_menu = &style_menu;
    feed("key Alt+X\ntype arrows = n\nkey Enter");
    run_keys();
    EXPECT_EQ(arrows, 0);
    EXPECT_TRUE(logged(style_off)) << log();  // the bar drawn after the key
    feed("key Ctrl+A");
    run_keys();
    EXPECT_EQ(arrows, 1);
    EXPECT_EQ(cur_item, &style_menu.items[0]);
}

TEST_F(style_menu_test, ctrl_n_four_times_from_whole_names) {
    start();
    cur_menu = &style_menu;
    for (const char* name : {"Names: no", "Names: ini", "Names: num", "Names: all"}) {
        feed("key Ctrl+N");
        run_keys();
        EXPECT_STREQ(style_menu.items[1].name, name);
        EXPECT_TRUE(logged(std::string("menu: Arrows: on | ") + name +
                           " | Type shapes | B&W/Col | Lines: thick | Colours | Save"))
            << name;
    }
    EXPECT_EQ(shownames, 3);
}

TEST_F(style_menu_test, ctrl_i_and_tab_hide_and_show_the_isolates) {
    graph* g = build_net("a b c; a@100,100 b@200,100 c@300,300; a>b");
    current_graph->changed = 0;
    destroy_graph(current_graph);
    current_graph = g;
    start();
    cur_menu = &temp_menu;
    feed("key Ctrl+I");
    run_keys();
    EXPECT_EQ(g->size, 2);
    EXPECT_STREQ(temp_menu.items[0].name, "Isolates (n)");
    EXPECT_TRUE(logged("menu: Isolates (n) | Hide type | Reinstate type | Show all | Kill all")) << log();
    feed("key Tab");
    run_keys();
    EXPECT_EQ(g->size, 3);
    EXPECT_STREQ(temp_menu.items[0].name, "Isolates (y)");
}

TEST_F(style_menu_test, the_highlight_item_sets_the_key_letters_colour) {
    start();
    cur_menu = &fcols_menu;
    feed("key 3\nkey y\nkey Enter");
    run_keys();
    EXPECT_TRUE(
        logged("dialog: Select top highlight | black | blue | green | cyan | red | magenta | brown | "
               "lightgray | darkgray | lightblue | lightgreen | lightcyan | lightred | lightmagenta | "
               "yellow | white"))
        << log();
    EXPECT_EQ(top_highlight, 14);
    EXPECT_EQ(cur_menu, &fcols_menu);
}

TEST(edit_menus, every_item_has_a_command_or_a_menu) {
    for (const menu* m : {&style_menu, &colours_menu, &fcols_menu, &modify_menu, &temp_menu})
        for (int i = 0; i < m->size; ++i)
            EXPECT_TRUE(m->items[i].callback || m->items[i].submenu) << m->items[i].name;
    EXPECT_EQ(display_menu.items[4].callback, show_fields);
    EXPECT_EQ(display_menu.items[5].callback, show_types);
}

}  // namespace
