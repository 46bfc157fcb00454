// A fixture for the files tests that talk to the user: replays keys into the
// dialogs and the status line, and collects the transcript of what was shown.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interact/interact.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "support/netbuild.h"

class files_session : public net_test {
  protected:
    void SetUp() override {
        const std::string id =
            std::to_string(::getpid()) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = std::filesystem::temp_directory_path() / ("vexlo_files_" + id);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        transcript_path_ = (dir_ / "transcript.txt").string();
        ASSERT_TRUE(transcript_open(transcript_path_.c_str()));
    }
    void TearDown() override {
        transcript_open("/dev/null");
        delete_mouse();
        std::filesystem::remove_all(dir_);
        net_test::TearDown();
    }

    // Replays script text from now on; a dialog left waiting ends the test run with status 1.
    static void feed(const char* text) {
        std::vector<script_action> actions;
        std::string error;
        ASSERT_TRUE(parse_script(text, "test", &actions, &error)) << error;
        headless_start(std::move(actions), 1);
        set_video_mode(18);
        create_mouse();
    }

    // The transcript so far, one entry per line.
    std::vector<std::string> shown() const {
        std::ifstream in(transcript_path_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    bool was_shown(const std::string& line) const {
        for (const std::string& l : shown())
            if (l == line) return true;
        return false;
    }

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

    std::filesystem::path dir_;
    std::string transcript_path_;
};
