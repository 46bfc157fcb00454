// The menu tree's shape, the search by name, the command line's completion,
// the hot keys built from keydefs, and the bar: squeezing and highlighting.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "shell/menus.h"
#include "shell/shell_fixture.h"
#include "ui/mouse.h"
#include "ui/settings.h"

namespace {

// Checks the shape of the menu tree, then the code that looks things up in it: menu_search by
// whole name, complete_com by prefix, and set_up_hotkeys, which ties the entries of keydefs to
// items or callbacks. Both lookups go depth first, an item before the contents of its submenu, so
// the expected positions depend on the order of the tree. The remaining tests draw the bar into
// framebuffer and measure it there. They rely on menu_font_fit, which changes the shared menu_font
// size while it lives and puts it back afterwards.
int count_items(const menu* m, std::set<const menu*>* seen) {
    // seen collects menus but does not stop the recursion, so the walk ends only if no submenu
    // leads back to a menu above it.
    seen->insert(m);
    int n = m->size;
    for (int i = 0; i < m->size; ++i) {
        const menu_item& it = m->items[i];
        if (it.submenu) {
            EXPECT_EQ(it.submenu->parent, m) << it.name;
            EXPECT_EQ(it.callback, nullptr) << it.name << ": an item opens a submenu or runs a command";
            // The item itself is already in m->size; this adds what lies below it.
            n += count_items(it.submenu, seen);
        }
        EXPECT_NE(it.help, nullptr) << it.name;
        EXPECT_NE(it.name[0], '\0');
    }
    return n;
}

// An empty prefix matches every item, so 86 also appears in the complete_com tests and in the
// event loop's command line test. Adding an item changes all of them.
TEST(menu_tree, has_15_menus_and_86_items_each_with_its_parent) {
    std::set<const menu*> seen;
    EXPECT_EQ(count_items(&top_menu, &seen), 86);
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_EQ(top_menu.parent, nullptr);
}

TEST(menu_tree, fcols_items_carry_the_setting_they_change) {
    const char* settings[] = {"top bk", "top fore", "top highlight", "main bk", "main fore"};
    const char* named[] = {"top background", "top foreground", "key letters", "main background",
                           "main foreground"};
    ASSERT_EQ(fcols_menu.size, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(fcols_menu.items[i].data, settings[i]);
        // The digit is the index plus one: items[2] starts with '3', the key that chooses it.
        EXPECT_EQ(fcols_menu.items[i].name[0], '1' + i);
        EXPECT_NE(std::strstr(fcols_menu.items[i].help, named[i]), nullptr)
            << "the help names its own colour: " << fcols_menu.items[i].help;
    }
}

struct search_case {
    const char* name;
    const menu_item* expected;
};

// Results are compared by address, since several items share a name. "Save" exists under File and
// under style; File comes first in the tree, so its item is the answer.
TEST(menu_search, finds_the_first_item_depth_first_ignoring_case) {
    const search_case cases[] = {
        {"Save", &file_menu.items[2]},  // file's Save comes before style's Save
        {"save printable", &top_menu.items[1]},
        {"POSTSCRIPT", &save_menu.items[6]},  // save (under file) comes before printables
        {"Vexlo", &load_menu.items[0]},       // load before save and colours
        {"Settings", &layout_menu.items[5]},  // display's layout before morph
        {"5. main fore", &fcols_menu.items[4]},
        {"Sav", nullptr},  // a prefix is not a name
        {"", nullptr},
        {"Nowhere", nullptr},
    };
    for (const search_case& c : cases) EXPECT_EQ(menu_search(&top_menu, c.name), c.expected) << c.name;
    // Starting lower down reaches the Save that a search from top_menu never gets to.
    EXPECT_EQ(menu_search(&style_menu, "Save"), &style_menu.items[6]);
}

TEST(menu_search, sees_the_current_names_after_a_rename) {
    // Set directly, not through the menu command, so the search itself must not rely on a name
    // stored earlier.
    arrows = 0;  // the item's name follows the setting, whoever changed it
    EXPECT_EQ(menu_search(&top_menu, "Arrows: on"), nullptr);
    EXPECT_EQ(menu_search(&top_menu, "arrows: OFF"), &style_menu.items[0]);
    arrows = 1;
    reset_menu_state();
    EXPECT_STREQ(style_menu.items[0].name, "Arrows: on");
}

struct complete_case {
    const char* prefix;
    int count;
    // The leading matches only; the list may be shorter than count.
    std::vector<const char*> first;
};

TEST(complete_com, lists_matches_in_tree_order) {
    const complete_case cases[] = {
        {"pos", 2, {"Postscript", "Postscript"}},
        {"save", 3, {"Save", "Save printable", "Save"}},
        {"QUIT", 1, {"Quit"}},
        {"Arrows: on", 1, {"Arrows: on"}},
        {"zz", 0, {}},
        {"", 86, {"File", "Load", "Vexlo", "NodeList"}},  // all of them; only the first 80 are kept
    };
    for (const complete_case& c : cases) {
        reset_menu_state();
        // The last argument is the index in matchnames at which the first match is stored.
        EXPECT_EQ(complete_com(&top_menu, c.prefix, 0), c.count) << c.prefix;
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_STREQ(matchnames[i], c.first[i]) << c.prefix;
    }
}

TEST(complete_com, keeps_the_first_80_of_more_matches) {
    // All 86 are counted, but matchnames has room for 80, so the last 6 are not kept.
    EXPECT_EQ(complete_com(&top_menu, "", 0), 86);
    EXPECT_STREQ(matchnames[max_matches - 1], "Reach");  // the 80th item in tree order
    // The result is the next index, not the number found: 79 + 86 = 165. Only slot 79 is still
    // free, and the first match, "File", takes it.
    EXPECT_EQ(complete_com(&top_menu, "", 79), 79 + 86);
    EXPECT_STREQ(matchnames[79], "File");  // the next start index fills what is left
}

TEST(set_up_hotkeys, binds_every_key_definition_in_order) {
    testing::internal::CaptureStderr();
    set_up_hotkeys(&top_menu);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int i = 0; i < keydef_count; ++i) {
        EXPECT_EQ(hotkey[i].key, keydefs[i].c);
        // A definition with a name is bound to the item of that name, one without to its own
        // callback; the other field stays null.
        if (keydefs[i].name) {
            ASSERT_NE(hotkey[i].item, nullptr) << keydefs[i].name;
            EXPECT_STREQ(hotkey[i].item->name, keydefs[i].name);
            EXPECT_EQ(hotkey[i].callback, nullptr);
        } else {
            EXPECT_EQ(hotkey[i].item, nullptr);
            EXPECT_EQ(hotkey[i].callback, keydefs[i].callback);
        }
    }
    for (int i = keydef_count; i < hotkey_count; ++i) EXPECT_EQ(hotkey[i].key, 0);
    EXPECT_EQ(hotkey[0].item, &style_menu.items[0]);  // Ctrl+A
    EXPECT_EQ(hotkey[6].item, &load_menu.items[3]);   // Ctrl+L: Smart
    EXPECT_EQ(hotkey[18].item, &save_menu.items[6]);  // Alt+P: the first Postscript
}

TEST(set_up_hotkeys, names_an_item_that_is_not_in_the_tree) {
    testing::internal::CaptureStderr();
    // Searching below file_menu leaves out the style menu, so "Arrows: on" is missing while "Dos"
    // is found.
    set_up_hotkeys(&file_menu);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Menu item Arrows: on not found\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("Menu item Dos not found"), std::string::npos);
    EXPECT_EQ(hotkey[0].item, nullptr);
    // The key (Ctrl+A is 1) is stored even though its item was not found, so later definitions
    // keep their places.
    EXPECT_EQ(hotkey[0].key, 1);
}

using menubar = shell_test;

// The rightmost column of the top strip that differs from its background.
int rightmost_ink() {
    // Scans from the right, so the first column with a differing pixel is the answer; a blank
    // strip gives -1.
    for (int x = screen_width - 1; x >= 0; --x)
        for (int y = 0; y <= 20; ++y)
            if (framebuffer[y][x] != top_bk) return x;
    return -1;
}

TEST_F(menubar, writes_the_names_and_the_transcript) {
    writemenu(&file_menu);
    EXPECT_NE(log().find("menu: Load | File menu | Save | Dos | Quit | About\n"), std::string::npos) << log();
    EXPECT_EQ(framebuffer[0][0], top_bk);
    EXPECT_EQ(framebuffer[20][639], top_bk);
    // The key letter "L" in top_highlight starts at x 20, the rest in top_fore.
    bool highlight = false, fore = false;
    for (int y = 0; y <= 20; ++y)
        for (int x = 20; x < 30; ++x) highlight |= framebuffer[y][x] == top_highlight;
    for (int y = 0; y <= 20; ++y)
        for (int x = 30; x < 60; ++x) fore |= framebuffer[y][x] == top_fore;
    EXPECT_TRUE(highlight);
    EXPECT_TRUE(fore);
}

// Where the last name of m ends when drawn at the bar's size for m.
int last_name_end(const menu* m) {
    // Must exist before setmyfont and until the last textwidth, so that the widths are measured at
    // the size the bar uses for m.
    const menu_font_fit fit(m);
    setmyfont();
    // Names start at x 20 with 20 pixels between them; no gap is added after the last.
    int x = 20;
    for (int i = 0; i < m->size - 1; ++i) x += textwidth(m->items[i].name) + 20;
    return x + textwidth(m->items[m->size - 1].name);
}

TEST_F(menubar, every_menu_of_the_tree_fits_on_the_screen) {
    for (menu* m : {&top_menu, &file_menu, &load_menu, &save_menu, &printables_menu, &display_menu,
                    &orient_menu, &layout_menu, &style_menu, &colours_menu, &fcols_menu, &modify_menu,
                    &temp_menu, &analyze_menu, &morph_menu}) {
        // Without this, ink left by a longer bar could be measured as part of a shorter one.
        cleardevice();
        writemenu(m);
        const int ink = rightmost_ink();
        // The last column must stay blank, since a name cut off at the edge could leave ink there.
        EXPECT_LT(ink, screen_width - 1) << m->items[0].name;
        EXPECT_NEAR(ink, last_name_end(m), 3) << m->items[0].name;
        EXPECT_EQ(menu_font::mxsize, 1);
        EXPECT_EQ(menu_font::dxsize, 2);
        EXPECT_EQ(menu_font::dysize, 2);
    }
}

struct fit_case {
    int items;
    // Two fractions: mx/dx scales the width and my/dy the height.
    std::int16_t mx, dx, my, dy;  // the size the bar is drawn at
};

// Both directions go from 1/2 to 2/5 together. If that is still too wide, only the width shrinks
// further: eight names are drawn at 1/4 across, with the height still 2/5.
TEST_F(menubar, squeezes_to_two_fifths_and_narrower_only_when_needed) {
    const fit_case cases[] = {
        {4, 1, 2, 1, 2},  // fits at 1/2
        {5, 2, 5, 2, 5},  // too wide at 1/2, fits at 2/5
        {8, 1, 4, 2, 5},  // too wide even at the narrowest: a quarter across
    };
    menu_item items[8];
    for (menu_item& it : items) it = {"Wwwwwwwwwww", nullptr, nullptr, "", nullptr};
    for (const fit_case& c : cases) {
        menu m = {c.items, nullptr, items};
        setmyfont();
        // Lives for one round, so the next menu is fitted from the normal size again; the check
        // after the loop sees it restored.
        const menu_font_fit fit(&m);
        EXPECT_EQ(menu_font::mxsize, c.mx) << c.items;
        EXPECT_EQ(menu_font::dxsize, c.dx) << c.items;
        EXPECT_EQ(menu_font::mysize, c.my) << c.items;
        EXPECT_EQ(menu_font::dysize, c.dy) << c.items;
    }
    EXPECT_EQ(menu_font::mxsize, 1);
}

TEST_F(menubar, highlight_combines_the_cell_and_unhighlight_restores_it) {
    writemenu(&top_menu);
    std::uint8_t before[21][screen_width];
    // Copies the top 21 rows as one block, which relies on framebuffer rows being screen_width
    // pixels wide.
    std::memcpy(before, framebuffer, sizeof before);
    setmyfont();
    // The cell starts at x 10 and the name at 20, so adding 20 to the width leaves 10 pixels on
    // either side.
    const int right = 10 + textwidth("File") + 20;
    highlight(&top_menu.items[0], 10);
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x < screen_width; ++x) {
            const bool in_cell = x >= 10 && x <= right;
            // The cell is combined by exclusive or with 8, so a second pass restores it: 3 becomes
            // 11, and 11 becomes 3.
            ASSERT_EQ(framebuffer[y][x], in_cell ? (before[y][x] ^ 8) : before[y][x]) << x << "," << y;
        }
    unhighlight(&top_menu.items[0], 10);
    EXPECT_EQ(std::memcmp(before, framebuffer, sizeof before), 0);
}

}  // namespace
