// Fields, types and styling, driven by keys replayed by the headless runner:
// the Fields dialog's labels and default with none and with 16 fields, a new
// field, the Types legend read back by pixel probes, a type's colour and
// shape, line strength colours with an answer out of range, screen colours
// through their setting, palette entries, and the display switches.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "draw/draw.h"
#include "edit/edit.h"
#include "edit/edit_fixture.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/settings.h"

namespace {

// Sixteen fields f0 ... f15, the current one f3.
std::string sixteen_fields() {
    std::string d = "a b; fields=";
    for (int f = 0; f < max_fields; ++f) d += (f ? "," : "") + std::string("f") + std::to_string(f);
    return d;
}

struct field_case {
    const char* what;
    std::string network;
    int curfield;        // set before
    const char* script;  // keys for the dialog and the name prompt
    const char* dialog;  // the dialog's transcript line
    const char* chose;   // its choice
    int numfields_after, curfield_after;
    const char* new_name;  // name of the new field, or null
    int changed;
};

TEST_F(edit_test, fields_offer_each_field_and_a_new_one) {
    const std::string sixteen_dialog = [] {
        std::string line = "dialog: Select current field | Cancel";
        for (int f = 0; f < max_fields; ++f) line += " | f" + std::to_string(f);
        return line + " | New field";
    }();
    const field_case cases[] = {
        {"no fields: New field is the default", "a b", 0, "key Enter\ntype sex\nkey Enter",
         "dialog: Select current field | Cancel | New field", "chose: New field", 1, 0, "sex", 1},
        {"a new field after two", "a b; fields=sex,age", 0, "key n\nkey Enter\ntype town\nkey Enter",
         "dialog: Select current field | Cancel | sex | age | New field", "chose: New field", 3, 2, "town",
         1},
        {"Escape at the new name", "a b", 0, "key Enter\ntype half\nkey Esc",
         "dialog: Select current field | Cancel | New field", "chose: New field", 0, 0, nullptr, 0},
        {"an empty new name", "a b", 0, "key Enter\nkey Enter",
         "dialog: Select current field | Cancel | New field", "chose: New field", 0, 0, nullptr, 0},
        {"the current field is the default", "a b; fields=sex,age", 1, "key Enter",
         "dialog: Select current field | Cancel | sex | age | New field", "chose: age", 2, 1, nullptr, 0},
        {"another field", "a b; fields=sex,age", 1, "key s\nkey Enter",
         "dialog: Select current field | Cancel | sex | age | New field", "chose: sex", 2, 0, nullptr, 0},
        {"Cancel", "a b; fields=sex,age", 1, "key c\nkey Enter",
         "dialog: Select current field | Cancel | sex | age | New field", "chose: Cancel", 2, 1, nullptr, 0},
        {"sixteen fields: the current one is the default", sixteen_fields(), 3, "key Enter",
         sixteen_dialog.c_str(), "chose: f3", 16, 3, nullptr, 0},
        {"sixteen fields: no seventeenth", sixteen_fields(), 3, "key n\nkey Enter\nkey Enter",
         sixteen_dialog.c_str(), "chose: New field", 16, 3, nullptr, 0},
    };
    for (const field_case& c : cases) {
        graph* g = use(c.network);
        g->curfield = static_cast<std::int16_t>(c.curfield);
        if (g->numfields < max_fields)  // a stale value where no field is yet
            for (node* n = g->nodes; n; n = n->next) n->type[g->numfields] = 5;
        const std::size_t before = recorded().size();
        feed(c.script);
        show_fields();
        const std::vector<std::string> lines = recorded();
        ASSERT_GT(lines.size(), before + 1) << c.what;
        EXPECT_EQ(lines[before], c.dialog) << c.what;
        EXPECT_EQ(lines[before + 1], c.chose) << c.what;
        EXPECT_EQ(g->numfields, c.numfields_after) << c.what;
        EXPECT_EQ(g->curfield, c.curfield_after) << c.what;
        EXPECT_EQ(g->changed, c.changed) << c.what;
        if (c.new_name) {
            EXPECT_EQ(g->fieldnames[g->curfield], std::string(c.new_name)) << c.what;
            for (const node* n = g->nodes; n; n = n->next) EXPECT_EQ(n->type[g->curfield], 0) << c.what;
            EXPECT_FALSE(g->types[g->curfield][0]) << c.what << ": value 0 has no name yet";
        }
        EXPECT_TRUE(check_graph(*g)) << c.what;
    }
    EXPECT_TRUE(said("dialog: A network holds at most 16 fields. | Ok"));
    EXPECT_TRUE(said("prompt: Name for new field (escape to cancel): "));
}

TEST_F(edit_test, the_types_legend_draws_each_value_as_its_node_in_the_top_strip) {
    // Values aa (shapeless), bb (box), cc (ellipse): half-widths 11, centres 31, 73 and 115 at y 10.
    graph* g = use("x y z; fields=kind; x.kind=aa y.kind=bb z.kind=cc");
    shownames = 1;
    feed("key Enter");
    show_types();
    const int box = g->colours[0][1], ellipse = g->colours[0][2];
    struct probe {
        int x, y, colour;
    };
    const probe probes[] = {
        {22, 10, main_bk},                       // the shapeless value: its label only
        {63, 4, box},       {83, 16, box},       // the box's corners
        {52, 10, main_bk},  {94, 10, main_bk},   // the 20-pixel gaps beside it
        {105, 10, ellipse}, {125, 10, ellipse},  // the ellipse's ends
        {160, 10, main_bk}, {400, 18, main_bk},  // the strip beyond them
    };
    for (const probe& p : probes) EXPECT_EQ(getpixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(shownames, 1);  // drawn with whole names, then put back
    EXPECT_TRUE(said("dialog: Node types | Ok"));
}

TEST_F(edit_test, types_without_value_names_say_so_and_wait_for_a_key) {
    use("a b; fields=sex");
    feed("key x");
    show_types();
    EXPECT_TRUE(said("status: No type information for current field"));
    EXPECT_EQ(kbhit(), 0);
}

TEST_F(edit_test, a_type_keeps_its_colour_yet_the_network_counts_as_changed) {
    graph* g = use("a b; fields=side; a.side=in b.side=out");
    const int before = g->colours[0][1];
    feed("key o\nkey Enter\nkey Enter");  // "out", then the preselected colour
    type_colours();
    EXPECT_TRUE(said("dialog: Type to change colour for: | Cancel | in | out"));
    EXPECT_TRUE(said(std::string("chose: ") + colormap[before]));
    EXPECT_EQ(g->colours[0][1], before);
    EXPECT_EQ(g->changed, 1);
    EXPECT_EQ(g->colchanged, 1);
    feed("key o\nkey Enter\nkey y\nkey Enter");
    type_colours();
    EXPECT_EQ(g->colours[0][1], 14);  // yellow
    EXPECT_EQ(g->colours[0][0], node_colours[0]);
}

TEST_F(edit_test, a_shape_belongs_to_the_value_number_in_every_field) {
    graph* g = use("a b c; fields=one,two; a.one=p b.one=q c.one=r a.two=u b.two=v c.two=w");
    feed("key r\nkey Enter\nkey b\nkey Enter");  // value 2 of field one becomes a box
    type_shape();
    EXPECT_TRUE(said("dialog: New shape for r: | Box | Ellipse | Diamond | Shapeless"));
    EXPECT_EQ(node_shape[2], shape_box);
    g->curfield = 1;
    EXPECT_EQ(node_shape_of(findnode("c", g)), shape_box);  // w is value 2 of field two
    EXPECT_EQ(g->changed, 0);
}

TEST_F(edit_test, a_line_strength_out_of_range_is_asked_again) {
    use("a b; a>b:4");
    feed("type 11\nkey Enter\nkey Enter\ntype 4\nkey Enter\nkey Enter");
    set_line_col();
    const std::vector<std::string> expected = {
        "prompt: Line strength to change colour for: ",
        "answer: 11",
        "dialog: Please type an integer between 1 and 10 | Ok",
        "chose: Ok",
        "prompt: Please type an integer between 1 and 10",
        "answer: 4",
        "dialog: New colour for line strength 4 | black | blue | green | cyan | red | magenta | brown | "
        "lightgray | darkgray | lightblue | lightgreen | lightcyan | lightred | lightmagenta | yellow | "
        "white",
        "chose: lightblue",  // strength 4's colour, preselected
    };
    EXPECT_EQ(recorded(), expected);
    feed("type x\nkey Enter\nkey Enter\ntype 10\nkey Enter\nkey w\nkey Enter");
    set_line_col();
    EXPECT_EQ(line_colours[9], 15);
    feed("type 0\nkey Enter\nkey Enter\nkey Esc");
    set_line_col();
    EXPECT_EQ(line_colours[3], 9);
}

TEST_F(edit_test, a_screen_colour_goes_through_its_setting) {
    feed("key y\nkey Enter");
    set_opt_col("top highlight");
    EXPECT_TRUE(
        said("dialog: Select top highlight | black | blue | green | cyan | red | magenta | brown | "
             "lightgray | darkgray | lightblue | lightgreen | lightcyan | lightred | lightmagenta | "
             "yellow | white"));
    EXPECT_EQ(top_highlight, 14);
    feed("key Enter");  // the current colour is preselected: choosing it changes nothing
    set_opt_col("top highlight");
    EXPECT_TRUE(said("chose: yellow"));
    EXPECT_EQ(top_highlight, 14);
}

struct rgb_case {
    const char* answer;
    bool sets;           // the entry takes the components
    int r, g, b;         // the components it takes, 0-63
    const char* notice;  // the notice, when it sets them
};

// A component 0-63 as the screen shows it in 8 bits.
int shown(int component) {
    return (component * 255 + 31) / 63;
}

TEST_F(edit_test, fine_control_sets_a_palette_entry) {
    const rgb_case cases[] = {
        {"0 0 0", true, 0, 0, 0, "dialog: Color is [0,0,0] | Ok"},
        {"99 -5 20", true, 63, 0, 20, "dialog: Color is [63,0,20] | Ok"},  // held to 0-63
        {"1 2", false, 0, 0, 0, nullptr},
        {"1 2 99999", false, 0, 0, 0, nullptr},
    };
    for (const rgb_case& c : cases) {
        std::uint8_t before[3];
        palette_rgb(1, before);
        // "blue": black, then one to the right.
        feed(std::string("key b\nkey Right\nkey Enter\ntype ") + c.answer + "\nkey Enter" +
             (c.notice ? "\nkey Enter" : ""));
        fine_control();
        std::uint8_t rgb[3];
        palette_rgb(1, rgb);
        const int want[3] = {c.sets ? shown(c.r) : before[0], c.sets ? shown(c.g) : before[1],
                             c.sets ? shown(c.b) : before[2]};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rgb[i], want[i]) << c.answer;
        if (c.notice) {
            EXPECT_TRUE(said(c.notice)) << c.answer;
        }
    }
}

TEST_F(edit_test, the_switches_flip_their_settings) {
    toggle_arrows();
    EXPECT_EQ(arrows, 0);
    toggle_arrows();
    EXPECT_EQ(arrows, 1);
    toggle_lines();
    EXPECT_EQ(linecolour, 1);
    toggle_colour();  // from the colour scheme to the monochrome one: white backgrounds, black text
    EXPECT_EQ(colourp, 0);
    EXPECT_EQ(main_bk, 15);
    EXPECT_EQ(top_bk, 15);
    EXPECT_EQ(top_fore, 0);
    const std::int16_t cycle[] = {0, 2, 1, 3};
    for (std::int16_t mode : cycle) {
        toggle_names();
        EXPECT_EQ(shownames, mode);
    }
    shownames = 7;
    toggle_names();
    EXPECT_EQ(shownames, 7);  // outside the cycle: left alone
}

}  // namespace
