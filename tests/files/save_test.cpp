// The safe file writer: a save replaces the old file only when every byte of
// the new one is written; a failed write leaves the old file byte for byte.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/files.h"

namespace {

namespace fs = std::filesystem;

class save_file_test : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vexlo_save_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }
    static std::string contents(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    int files_in_dir() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
        return n;
    }

    fs::path dir_;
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
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string text(100000, 'n');
    std::fwrite(text.data(), 1, text.size(), out.fp());
    const bool finished = out.finish();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(finished);
    EXPECT_EQ(contents(p), old);
    EXPECT_EQ(files_in_dir(), 1);
}

TEST_F(save_file_test, a_new_file_gets_the_usual_permissions_and_an_old_one_keeps_its_own) {
    const std::string fresh = path("fresh.vx");
    save_file a = open_replacing(fresh);
    ASSERT_TRUE(a);
    ASSERT_TRUE(a.finish());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);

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
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), "new");
}

TEST_F(save_file_test, no_file_in_a_missing_directory_or_over_a_directory) {
    EXPECT_FALSE(open_replacing(path("missing/net.vx")));
    fs::create_directories(path("sub"));
    EXPECT_FALSE(open_replacing(path("sub")));
    EXPECT_TRUE(fs::is_directory(path("sub")));
}

}  // namespace
