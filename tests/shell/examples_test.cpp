// The installed samples: a bare network name missing here is looked for among
// them, and anything else is left as it was given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {

class examples_test : public testing::Test {
  protected:
    fs::path here, samples;
    void SetUp() override {
        saved_cwd = fs::current_path();
        char t[] = "/tmp/vexlo-examples-XXXXXX";
        ASSERT_TRUE(mkdtemp(t));
        root = t;
        here = root / "here";
        samples = root / "share" / "vexlo" / "examples";
        fs::create_directories(here);
        fs::create_directories(samples / "sub.vx");  // a directory among the samples is no sample
        fs::create_directory(here / "dir.vx");
        std::ofstream(here / "mine.vx") << "0\n";
        std::ofstream(samples / "mine.vx") << "0\n";
        std::ofstream(samples / "karate.vx") << "0\n";
        fs::create_symlink("nowhere.vx", here / "dangling.vx");
        std::ofstream(samples / "dangling.vx") << "0\n";
        fs::current_path(here);
    }
    void TearDown() override {
        fs::current_path(saved_cwd);
        fs::remove_all(root);
    }

  private:
    fs::path saved_cwd, root;
};

TEST_F(examples_test, a_bare_name_missing_here_is_a_sample) {
    const std::string dir = samples.string();
    struct case_ {
        std::string name, dir, expected;
    };
    const case_ cases[] = {
        {"karate.vx", dir, dir + "/karate.vx"},  // only among the samples
        {"mine.vx", dir, "mine.vx"},             // here first
        {"dir.vx", dir, "dir.vx"},               // anything here of that name is meant
        {"dangling.vx", dir, "dangling.vx"},     // a link here, even one that leads nowhere
        {"none.vx", dir, "none.vx"},             // nowhere: the reader reports it
        {"sub.vx", dir, "sub.vx"},               // a directory among the samples
        {"./karate.vx", dir, "./karate.vx"},     // a directory part means that place
        {"x/karate.vx", dir, "x/karate.vx"},
        {"karate.vx", "", "karate.vx"},  // the program's place unknown
        {"", dir, ""},
    };
    for (const case_& c : cases)
        EXPECT_EQ(network_path(c.name, c.dir), c.expected) << c.name << " in " << c.dir;
}

}  // namespace
