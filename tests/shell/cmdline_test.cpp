// The command line: options, the network argument, and the errors that end
// the program with the usage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell.h"

namespace {
// Runs argument lists through parse_args and checks the fields it fills in command_line, the exact
// error texts and the options named by usage_text. The tests give just the arguments after the
// program name; parse puts "vexlo" in front, in its own copy of the list.
bool parse(std::vector<const char*> args, command_line* c, std::string* error) {
    args.insert(args.begin(), "vexlo");
    return parse_args(static_cast<int>(args.size()), args.data(), c, error);
}

TEST(cmdline, options_and_the_first_name) {
    command_line c;
    std::string error;
    ASSERT_TRUE(parse({"--script", "s.vxs", "net.vx", "other.vx", "--transcript=t.txt"}, &c, &error));
    EXPECT_EQ(c.script, "s.vxs");
    EXPECT_EQ(c.network, "net.vx");  // further names are ignored
    EXPECT_EQ(c.transcript, "t.txt");
    EXPECT_FALSE(c.help);
    EXPECT_FALSE(c.desktop);
    ASSERT_TRUE(parse({"--help", "--version", "--desktop", "--", "--odd-name"}, &c, &error));
    EXPECT_TRUE(c.help);
    EXPECT_TRUE(c.desktop);
    EXPECT_TRUE(c.version);
    EXPECT_EQ(c.network, "--odd-name");
    EXPECT_FALSE(c.seed);
    // 4294967295 is 2^32 - 1, the largest seed accepted; one more is refused in the errors test.
    ASSERT_TRUE(parse({"--seed", "4294967295"}, &c, &error));
    EXPECT_EQ(c.seed, 4294967295u);
    // c took the name "--odd-name" two calls ago, so the empty network shows that parse_args
    // clears what an earlier call left.
    ASSERT_TRUE(parse({}, &c, &error));
    EXPECT_EQ(c.network, "");
}

struct bad_case {
    std::vector<const char*> args;
    const char* error;
};

TEST(cmdline, errors) {
    const bad_case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"-x"}, "unknown option -x"},
        {{"net.vx", "--script"}, "--script needs FILE"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--desktop=yes"}, "--desktop takes no value"},
        {{"--seed", "twelve"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed=-1"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "12x"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed="}, "--seed needs a whole number from 0 to 4294967295"},
    };
    for (const bad_case& b : cases) {
        // Fresh for each case, so that an earlier message cannot satisfy the comparison.
        command_line c;
        std::string error;
        EXPECT_FALSE(parse(b.args, &c, &error));
        EXPECT_EQ(error, b.error);
    }
}

// A substring search: order and surrounding text may change, but an option and its argument's name
// must stay together, one space apart.
TEST(cmdline, usage_lists_every_option) {
    std::string u = usage_text();
    for (const char* o :
         {"--script FILE", "--transcript FILE", "--seed N", "--desktop", "--help", "--version"})
        EXPECT_NE(u.find(o), std::string::npos) << o;
}
}  // namespace
