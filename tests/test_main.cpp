// Test runner: every test starts from the program's start-up state, and each
// test process keeps its scratch files (testing::TempDir()) in a directory of
// its own, so that test runs side by side (two builds, two checkouts) never
// share a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "shell/shell.h"

namespace {
class reset_listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { reset_program_state(); }
};

std::string private_temp;  // the directory made for this process, removed at its end
pid_t private_temp_owner = 0;  // the process that made it (a death test's child leaves it alone)

void remove_private_temp() {
    std::error_code ec;
    if (!private_temp.empty() && getpid() == private_temp_owner) std::filesystem::remove_all(private_temp, ec);
}

// TEST_TMPDIR names where testing::TempDir() puts files; one given from outside is kept.
void use_private_temp() {
    const char* given = std::getenv("TEST_TMPDIR");
    if (given && *given) return;
    std::string name = (std::filesystem::temp_directory_path() / "vexlo_tests.XXXXXX").string();
    if (!mkdtemp(name.data())) return;  // then the shared /tmp serves
    private_temp = name;
    private_temp_owner = getpid();
    setenv("TEST_TMPDIR", private_temp.c_str(), 1);
    std::atexit(remove_private_temp);
}
}  // namespace

int main(int argc, char** argv) {
    use_private_temp();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new reset_listener);
    return RUN_ALL_TESTS();
}
