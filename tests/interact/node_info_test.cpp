// The node inspector: its rows (degrees counting loops and hidden ends), the
// default row, renaming, setting a field value (known, new, a full field),
// cancelled and empty answers, long texts cut to their buffers, a release
// beside the box, and the dialog settings put back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interact/canvas_fixture.h"
#include "model/model.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

class inspector : public canvas_test {
  protected:
    // a: a line to itself, one to b, one from b, one to hidden h.
    void SetUp() override {
        canvas_test::SetUp();
        g = build_net(
            "fields=sex,age a b h !h a>a a>b b>a a>h a.sex=male a.age=old b.sex=female a@100,100 b@200,100");
        destroy_graph(current_graph);
        current_graph = g;
        a = nth_node(g, 1);
    }
    void TearDown() override {
        EXPECT_TRUE(check_graph(*g));
        EXPECT_EQ(menu_pos, 0);
        EXPECT_EQ(menu_sticky, 1);
        EXPECT_EQ(buttons_in, 0);
        EXPECT_EQ(menu_minwidth, 200);
        g->changed = 0;
        canvas_test::TearDown();
    }
    // Runs the inspector on a with the keys of script and returns the transcript.
    std::vector<std::string> inspect(const std::string& script) {
        record();
        feed(106, 122, script, 1);
        node_info(a, 1);
        return recorded();
    }
    graph* g = nullptr;
    node* a = nullptr;
};

TEST_F(inspector, rows_show_name_degrees_and_values) {
    const std::vector<std::string> lines = inspect("key Esc");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "dialog: | Name: a | In degree: 2 | Out degree: 3 | sex: male | age: old");
    EXPECT_EQ(lines[1], "chose: <Esc>");
}

TEST_F(inspector, enter_chooses_the_row_of_the_field_on_show) {
    g->curfield = 1;
    const std::vector<std::string> lines = inspect("key Enter\nkey Esc");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "chose: age: old");
}

TEST_F(inspector, a_graph_without_fields_has_three_rows_and_no_default) {
    g->numfields = 0;
    const std::vector<std::string> lines = inspect("key Enter\nkey Esc");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "dialog: | Name: a | In degree: 2 | Out degree: 3");
    EXPECT_EQ(lines[1], "chose: <Esc>");  // Enter had no default row to choose
}

struct edit_case {
    const char* what;
    const char* script;
    const char* name;  // a's name afterwards
    int sex, age;      // a's values afterwards
    int changed;
};

const edit_case edit_cases[] = {
    {"rename", "key N\nkey Enter\ntype zed\nkey Enter", "zed", 0, 0, 1},
    {"rename cancelled", "key N\nkey Enter\nkey Esc", "a", 0, 0, 0},
    {"rename to nothing", "key N\nkey Enter\nkey Enter", "a", 0, 0, 0},
    {"a known value", "key S\nkey Enter\ntype female\nkey Enter", "a", 1, 0, 1},
    {"a new value joins the field", "key A\nkey Enter\ntype young\nkey Enter", "a", 0, 1, 1},
    {"a value cancelled", "key S\nkey Enter\nkey Esc", "a", 0, 0, 0},
    {"a degree row chooses nothing", "key I\nkey Enter", "a", 0, 0, 0},
};

TEST_F(inspector, rows_rename_and_set_values) {
    for (const edit_case& c : edit_cases) {
        a->name = "a";
        a->type[0] = a->type[1] = 0;
        g->changed = 0;
        inspect(c.script);
        EXPECT_EQ(a->name, c.name) << c.what;
        EXPECT_EQ(a->type[0], c.sex) << c.what;
        EXPECT_EQ(a->type[1], c.age) << c.what;
        EXPECT_EQ(g->changed, c.changed) << c.what;
    }
    EXPECT_EQ(g->types[1][1], "young");
}

TEST_F(inspector, a_new_value_for_a_full_field_leaves_the_node_alone) {
    for (int v = 2; v < max_values; ++v) g->types[0][v] = "v" + std::to_string(v);
    a->type[0] = 3;
    inspect("key S\nkey Enter\ntype another\nkey Enter");
    EXPECT_EQ(a->type[0], 3);
    EXPECT_EQ(g->changed, 0);
}

TEST_F(inspector, long_texts_are_cut_to_their_buffers) {
    g->fieldnames[0] = std::string(100, 'f');
    a->name = std::string(100, 'n');
    const std::vector<std::string> lines = inspect("key N\nkey Enter\nkey Esc\nkey Esc");
    ASSERT_GE(lines.size(), 3u);
    // The label: 77 characters of the field name and ": ".
    EXPECT_NE(lines[0].find(" | " + std::string(77, 'f') + ": male"), std::string::npos) << lines[0];
    // The prompt keeps its 80-character buffer's 79 characters: 70 of the name.
    EXPECT_EQ(lines[2], "prompt: Name [" + std::string(70, 'n') + "]: ");
}

TEST_F(inspector, the_value_prompt_is_cut_to_its_buffer) {
    g->fieldnames[0] = std::string(100, 'f');
    a->name = std::string(100, 'n');
    const std::vector<std::string> lines = inspect("key F\nkey Enter\nkey Esc\nkey Esc");
    ASSERT_GE(lines.size(), 3u);
    const std::string prefix = "prompt: ";
    ASSERT_EQ(lines[2].rfind(prefix, 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].size() - prefix.size(), 79u) << lines[2];
    EXPECT_NE(lines[2].find(", value for "), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find(" [male]: "), std::string::npos) << lines[2];
}

TEST_F(inspector, releasing_the_button_in_place_chooses_nothing) {
    const std::vector<std::string> lines = inspect("release right");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "chose: <none>");
    EXPECT_EQ(a->name, "a");
}

}  // namespace
