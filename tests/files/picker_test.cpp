// The file picker on a directory tree the test builds: which entries are
// listed and in what order, walking into directories and back, the notices,
// long names, and a chosen file loading with the directory left changed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "files/files_session.h"
#include "ui/dialog.h"
#include "ui/settings.h"

namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : " | ") + n;
    return s;
}

class picker_test : public files_session {
  protected:
    void SetUp() override {
        files_session::SetUp();
        enter_scratch();
    }
    // The picker's dialog lines in the transcript, in order.
    std::vector<std::string> picker_dialogs() const {
        std::vector<std::string> d;
        for (const std::string& l : shown())
            if (l.rfind("dialog: Load from ", 0) == 0) d.push_back(l);
        return d;
    }
};

TEST_F(picker_test, lists_directories_then_network_files_each_in_byte_order) {
    for (const char* d : {"sub", "Zeta", ".hidden"}) fs::create_directory(d);
    for (const char* f : {"net.vx", "NET.CGO", "b.nod", "a.dat", "x.pic", "config.vx3", ".dot.vx",
                          "notes.txt", "README", "sub/inner.vx"})
        write(f, "0\n");
    fs::create_directory_symlink("sub", "link_dir");
    fs::create_symlink("b.nod", "link.nod");
    fs::create_symlink("nowhere.vx", "broken.vx");
    fs::create_directory("dir.vx");  // a directory, even with a file's name
    ASSERT_EQ(::mkfifo("pipe.vx", 0600), 0);
    picker_list list;
    ASSERT_TRUE(gather_picker_list(".", list));
    EXPECT_TRUE(list.readable);
    EXPECT_EQ(joined(list.names),
              "Cancel | ../ | Zeta/ | dir.vx/ | link_dir/ | sub/ | NET.CGO | a.dat | b.nod | config.vx3 | "
              "link.nod | "
              "net.vx | x.pic");
    EXPECT_EQ(list.first_file, 6u);
}

TEST_F(picker_test, lists_the_other_tools_files_but_not_node_tables_and_other_xml) {
    for (const char* f :
         {"k.net", "K.DL", "k.graphml", "k.csv", "k.nodes.csv", "notes.xml", "g.xml", "z.NET"})
        write(f, "x\n");
    write("g.xml", "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n");
    write("notes.xml", "<?xml version=\"1.0\"?>\n<notes/>\n");
    picker_list list;
    ASSERT_TRUE(gather_picker_list(".", list));
    EXPECT_EQ(joined(list.names), "Cancel | ../ | K.DL | g.xml | k.csv | k.graphml | k.net | z.NET");
}

TEST_F(picker_test, directories_that_cannot_be_entered_or_read) {
    if (::geteuid() == 0) GTEST_SKIP() << "root enters and reads every directory";
    fs::create_directory("closed");
    fs::create_directory("blind");
    write("blind/net.vx", "0\n");
    ::chmod("closed", 0);
    ::chmod("blind", 0111);  // may be entered, not listed
    picker_list list;
    ASSERT_TRUE(gather_picker_list(".", list));
    EXPECT_EQ(joined(list.names), "Cancel | ../ | blind/");
    feed("key b\nkey Enter\nkey Esc");
    do_dirload();
    const std::vector<std::string> d = picker_dialogs();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[1].find("/blind: | Cancel | ../"), std::string::npos) << d[1];
    EXPECT_EQ(d[1].substr(d[1].size() - 16), ": | Cancel | ../") << d[1];
    ::chmod("../closed", 0700);
    ::chmod("../blind", 0700);
}

TEST_F(picker_test, up_from_the_root_shows_the_root_again) {
    fs::current_path("/");
    feed("key .\nkey Enter\nkey Esc");
    do_dirload();
    const std::vector<std::string> d = picker_dialogs();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].rfind("dialog: Load from /: | Cancel | ../", 0), 0u) << d[0];
    EXPECT_EQ(d[1], d[0]);
    EXPECT_EQ(fs::current_path(), "/");
}

// The dialog's closing redraw removes this directory once: the one chosen vanishes.
std::string vanishing;
void remove_then_redraw(graph* g) {
    if (!vanishing.empty()) fs::remove(std::exchange(vanishing, ""));
    display_graph(g);
}

TEST_F(picker_test, a_directory_that_vanished_gives_a_notice_and_the_list_again) {
    fs::create_directory("gone");
    vanishing = "gone";
    dialog_redraw = remove_then_redraw;
    feed("key g\nkey Enter\nkey Enter\nkey Esc");
    do_dirload();
    EXPECT_TRUE(was_shown("dialog: Cannot enter directory gone. | Ok"));
    const std::vector<std::string> d = picker_dialogs();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NE(d[0].find("| gone/"), std::string::npos);
    EXPECT_EQ(d[1].find("gone/"), std::string::npos);
}

TEST_F(picker_test, a_chosen_node_list_loads_and_the_directory_stays_changed) {
    fs::create_directory("sub");
    write("sub/net.nod", "Ann bob\nbob Carl\n");
    const fs::path here = fs::current_path();
    feed("key s\nkey Enter\nkey n\nkey Enter\nkey c\nkey Enter");
    load_type = 3;  // the picker decides by the extension whatever was chosen before
    do_dirload();
    EXPECT_EQ(fs::current_path(), here / "sub");
    EXPECT_TRUE(was_shown("chose: net.nod"));
    EXPECT_TRUE(was_shown("chose: Circle"));
    EXPECT_EQ(current_graph->name, "net");
    EXPECT_STREQ(cur_file, "net");
    EXPECT_EQ(current_graph->size, 3);
    EXPECT_EQ(list_length(current_graph->saveorder), 3);
}

TEST_F(picker_test, long_names_are_shortened_on_the_screen_only) {
    const std::string name = std::string(200, 'q') + ".cgo";
    write(name, "a 0.1 0.1 b\nb 0.9 0.9\n");
    std::string deep;
    for (int i = 0; i < 4; ++i) {
        deep += (deep.empty() ? "" : "/") + std::string(40, static_cast<char>('a' + i));
        fs::create_directories(deep);
    }
    fs::current_path(deep);
    feed("key Esc");
    do_dirload();
    fs::current_path(dir_.dir());
    feed("key q\nkey Enter");
    do_dirload();
    const std::vector<std::string> d = picker_dialogs();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].rfind("dialog: Load from ...", 0), 0u) << d[0];  // the path's start gives way
    EXPECT_NE(d[0].find(std::string(40, 'd') + ": | Cancel | ../"), std::string::npos) << d[0];
    EXPECT_EQ(d[1].find(name), std::string::npos);  // the label is shortened in the middle...
    EXPECT_NE(d[1].find("| qqq"), std::string::npos) << d[1];
    EXPECT_NE(d[1].find("qq.cgo"), std::string::npos) << d[1];
    EXPECT_EQ(current_graph->name, std::string(200, 'q'));  // ... and the file itself is loaded
    EXPECT_EQ(current_graph->size, 2);
}

TEST_F(picker_test, a_long_list_pages_and_a_file_on_a_later_page_loads) {
    for (int i = 0; i < 25; ++i) write("f" + std::to_string(10 + i) + ".vx", "0\n");
    write("z.vx", "1\n5 5 zed\n0\n");
    feed("key PgDn\nkey z\nkey Enter");  // a letter picks among the labels on show
    do_dirload();
    EXPECT_TRUE(was_shown("chose: z.vx"));
    EXPECT_EQ(current_graph->name, "z");
    ASSERT_NE(current_graph->nodes, nullptr);
    EXPECT_EQ(current_graph->nodes->name, "zed");
}

TEST_F(picker_test, running_out_of_memory_says_so_and_forgets_the_names) {
    std::vector<std::string> names = {"Cancel", "../", "a/"};
    feed("key x");
    spaceerror(names);
    EXPECT_TRUE(was_shown("status: Error: out of space reading directory"));
    EXPECT_TRUE(names.empty());
}

}  // namespace
