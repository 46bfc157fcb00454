// Saving: the safe file writer (a save replaces the old file only when every
// byte of the new one is written; a failed write leaves the old file byte for
// byte), the overwrite question, the save dialog and the native save command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "files/files_session.h"
#include "shell/shell.h"
#include "support/session.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

namespace fs = std::filesystem;

// Saves to real files in scratch directories and reads them back to see what survived. The first
// tests drive open_replacing directly: text goes to the object's fp(), finish() puts it in place,
// and an object dropped without finish() leaves the old file. The later ones go through the
// dialogs, whose keys must be queued with feed before the call that asks, and check the dialogs
// shown, the files and the network's changed flag. Counting directory entries reveals a temporary
// file left behind.
int files_in(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

class save_file_test : public testing::Test {
  protected:
    std::string path(const char* name) const { return dir_.path(name); }
    static std::string contents(const std::string& p) { return read_file(p); }
    static void write(const std::string& p, const std::string& text) { write_file(p, text); }
    int files_in_dir() const { return files_in(dir_.dir()); }

    // Each test gets a directory of its own, holding nothing but what the test makes, so a count
    // of 1 means the target file alone.
    temp_dir dir_{"vexlo_save"};
};

TEST_F(save_file_test, replaces_the_file_once_finished) {
    const std::string p = path("net.vx");
    write(p, "old contents\n");
    save_file out = open_replacing(p);
    ASSERT_TRUE(out);
    std::fputs("new", out.fp());
    EXPECT_EQ(contents(p), "old contents\n");  // nothing changes until the end
    EXPECT_TRUE(out.finish());
    EXPECT_EQ(contents(p), "new");
    EXPECT_EQ(files_in_dir(), 1);  // no temporary file left behind
}

TEST_F(save_file_test, an_unfinished_save_leaves_the_old_file) {
    const std::string p = path("net.vx");
    write(p, "old contents\n");
    {
        // The inner block destroys the object without finish(), as when a save is given up half
        // way; the checks after it see what the destructor left.
        save_file out = open_replacing(p);
        ASSERT_TRUE(out);
        std::fputs("half", out.fp());
    }
    EXPECT_EQ(contents(p), "old contents\n");
    EXPECT_EQ(files_in_dir(), 1);
}

TEST_F(save_file_test, a_write_that_fails_leaves_the_old_file) {
    // A file size limit makes the writes fail as a full disk would (also for root).
    const std::string p = path("net.vx");
    const std::string old(5000, 'o');
    write(p, old);
    save_file out = open_replacing(p);
    ASSERT_TRUE(out);
    bool finished;
    {
        // The limit has to cover finish() as well as the write, since buffered bytes may reach the
        // disk only then. It ends with the block, before the checks run.
        const file_size_limit small(1000);
        const std::string text(100000, 'n');
        // The result of fwrite is not looked at: it is finish() that must report the failure.
        std::fwrite(text.data(), 1, text.size(), out.fp());
        finished = out.finish();
    }
    EXPECT_FALSE(finished);
    EXPECT_EQ(contents(p), old);
    EXPECT_EQ(files_in_dir(), 1);
}

TEST_F(save_file_test, a_new_file_gets_the_usual_permissions_and_an_old_one_keeps_its_own) {
    const std::string fresh = path("fresh.vx");
    save_file a = open_replacing(fresh);
    ASSERT_TRUE(a);
    ASSERT_TRUE(a.finish());
    // The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the new file should have 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

    // Under the common mask of 022 a new file would get 0644, so 0640 shows that the mode was
    // carried over from the old file.
    ASSERT_EQ(::chmod(fresh.c_str(), 0640), 0);
    save_file b = open_replacing(fresh);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b.finish());
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(save_file_test, a_link_stays_a_link) {
    const std::string target = path("real.vx");
    const std::string link = path("link.vx");
    write(target, "old");
    fs::create_symlink(target, link);
    save_file out = open_replacing(link);
    ASSERT_TRUE(out);
    std::fputs("new", out.fp());
    ASSERT_TRUE(out.finish());
    // Putting the new file in place under the link's own name would turn the link into a plain
    // file and leave real.vx with its old text.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), "new");
}

TEST_F(save_file_test, no_file_in_a_missing_directory_or_over_a_directory) {
    EXPECT_FALSE(open_replacing(path("missing/net.vx")));
    fs::create_directories(path("sub"));
    EXPECT_FALSE(open_replacing(path("sub")));
    EXPECT_TRUE(fs::is_directory(path("sub")));
}

// ------------------------------------------------------------ with the user

class saving : public files_session {
  protected:
    // A current network of n nodes in a chain, changed, named after dir/net.
    graph* current_chain(int n) {
        std::string d;
        for (int i = 0; i < n; ++i) d += "n" + std::to_string(i) + " ";
        // For n = 3 the description reads "n0 n1 n2 n0>n1 n1>n2"; a single node gets no line.
        for (int i = 0; i + 1 < n; ++i) d += "n" + std::to_string(i) + ">n" + std::to_string(i + 1) + " ";
        graph* g = build_net(d);
        destroy_graph(current_graph);
        current_graph = g;
        g->changed = 1;
        // The name includes the scratch directory, so a save under the default name lands there
        // and not in the working directory.
        g->name = path("net");
        return g;
    }
};

TEST_F(saving, declining_to_overwrite_leaves_the_file_byte_for_byte) {
    const std::string p = path("old.vx");
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop: 5 bytes up to the line end, 8 for "contents", the zero and the x make 15.
    const std::string old("old\r\ncontents\0x", 15);
    write(p, old);
    feed("key n\nkey Enter");
    EXPECT_FALSE(openok(p.c_str()));
    EXPECT_EQ(contents(p), old);
    EXPECT_TRUE(was_shown("dialog: File " + p + " exists. Do you want to overwrite it? | Yes | No"));
    EXPECT_EQ(shown().back(), "chose: No");  // and no notice
}

TEST_F(saving, a_file_that_cannot_be_created_is_reported) {
    feed("key Enter");
    const std::string p = path("missing/net.vx");
    EXPECT_FALSE(openok(p.c_str()));
    EXPECT_TRUE(was_shown("dialog: Cannot open file " + p + " for writing. | Ok"));
}

TEST_F(saving, a_save_that_cannot_be_written_keeps_the_old_file_and_says_so) {
    graph* g = current_chain(200);  // a matrix of 40000 digits
    const std::string p = path("net.vx");
    const std::string old = "1 FILE = net.vx\n  1   1 x\n0\narrows=y\n";
    write(p, old);
    feed("key Enter\nkey Enter");  // overwrite: Yes; the notice: Ok
    {
        const file_size_limit small(20000);  // above the transcript, below the network
        save_vexlo(p.c_str());
    }
    EXPECT_EQ(contents(p), old);
    EXPECT_TRUE(was_shown("dialog: Cannot write file " + p + ". | Ok"));
    // The network still counts as changed, since nothing of it was saved.
    EXPECT_EQ(g->changed, 1);
}

TEST_F(saving, a_save_writes_the_file_and_clears_changed) {
    graph* g = current_chain(3);
    const std::string p = path("net.vx");
    save_vexlo(p.c_str());
    EXPECT_EQ(g->changed, 0);
    set_graph_viewport();
    // The height passed to vx_text is the graph viewport's, so curmaxy is read while that viewport
    // is set.
    const int h = curmaxy;
    unset_graph_viewport();
    EXPECT_EQ(contents(p), vx_text(*g, p, h, 3));
}

TEST_F(saving, strengths_beyond_one_digit_are_asked_about) {
    graph* g = current_chain(2);
    // The line is held at both its ends, under a's children and b's parents, so both strengths are
    // set to agree. The dialog must still count it as one line.
    g->nodes->children->strength = 12;
    g->nodes->next->parents->strength = 12;
    const std::string p = path("net.vx");
    feed("key n\nkey Enter");
    save_vexlo(p.c_str());
    EXPECT_TRUE(
        was_shown("dialog: 1 line has a strength outside 1 to 9; save as the nearer of 1 and 9? | Yes | No"));
    EXPECT_FALSE(std::filesystem::exists(p));
    EXPECT_EQ(g->changed, 1);
}

TEST_F(saving, a_network_without_shown_nodes_is_not_saved) {
    graph* g = current_chain(2);
    takeout(g, g->nodes);
    // A node taken out is hidden but stays on the chain, which is why next still reaches the
    // second one.
    takeout(g, g->nodes->next);
    feed("key Enter");
    do_save();
    EXPECT_TRUE(was_shown("dialog: There are no nodes to save. | Ok"));
    for (const std::string& l : shown()) EXPECT_FALSE(l.starts_with("prompt:")) << l;
}

TEST_F(saving, hidden_nodes_are_warned_about) {
    graph* g = current_chain(2);
    takeout(g, g->nodes);
    feed("key n\nkey Enter");
    do_save();
    EXPECT_TRUE(
        was_shown("dialog: Warning: Some nodes are not shown and will not be saved. / Continue? | Yes | No"));
    for (const std::string& l : shown()) EXPECT_FALSE(l.starts_with("prompt:")) << l;
}

TEST_F(saving, an_empty_answer_saves_under_the_network_name) {
    graph* g = current_chain(2);
    // Any current file name makes the prompt offer a default, but the default itself comes from
    // the network's name, not from this text.
    set_text_buffer(cur_file, "something");
    feed("key Enter");
    do_save();
    EXPECT_TRUE(was_shown("prompt: File to save in vx format (default " + path("net") + ".vx):"));
    EXPECT_TRUE(std::filesystem::exists(path("net.vx")));
    EXPECT_EQ(g->changed, 0);
}

TEST_F(saving, without_a_default_the_prompt_offers_none_but_the_name_still_serves) {
    current_chain(2);
    cur_file[0] = '\0';
    feed("key Enter");
    do_save();
    EXPECT_TRUE(was_shown("prompt: File to save in vx format:"));
    EXPECT_TRUE(std::filesystem::exists(path("net.vx")));
}

TEST_F(saving, a_typed_name_and_a_cancelled_prompt) {
    current_chain(2);
    const std::string p = path("typed.vx");
    // One queue serves both calls of do_save: the first takes the typed name and Enter, the second
    // only Esc.
    feed(("type " + p + "\nkey Enter\nkey Esc").c_str());
    do_save();
    EXPECT_TRUE(std::filesystem::exists(p));
    do_save();                           // Esc: nothing more
    EXPECT_EQ(files_in(dir_.dir()), 2);  // the transcript and typed.vx
}

TEST_F(saving, a_changed_network_released_is_saved_on_request) {
    graph* g = current_chain(2);
    // Releasing a changed graph asks through this hook, so it is set just for this test and
    // cleared afterwards, before other graphs are released.
    save_question = ask_to_save;
    feed("key y\nkey Enter\nkey Enter");  // Yes, then the default name
    destroy_graph(g);
    current_graph = newgraph();
    save_question = nullptr;
    EXPECT_TRUE(was_shown("dialog: Graph has changed - save it? | Yes | No"));
    EXPECT_TRUE(std::filesystem::exists(path("net.vx")));
}

}  // namespace
