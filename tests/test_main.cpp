// Test runner: every test starts from the program's start-up state.
#include <gtest/gtest.h>

#include "shell/shell.h"

namespace {
class reset_listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { reset_program_state(); }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new reset_listener);
    return RUN_ALL_TESTS();
}
