// A fixture for the files tests that talk to the user: replays keys into the
// dialogs and the status line, and collects the transcript of what was shown.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "interact/interact.h"
#include "platform/platform.h"
#include "support/netbuild.h"
#include "support/session.h"
#include "ui/mouse.h"

class files_session : public net_test {
  protected:
    void SetUp() override {
        transcript_path_ = dir_.path("transcript.txt");
        ASSERT_TRUE(transcript_open(transcript_path_.c_str()));
    }
    void TearDown() override {
        if (!old_dir_.empty()) std::filesystem::current_path(old_dir_);
        transcript_open("/dev/null");
        delete_mouse();
        net_test::TearDown();
    }

    // Replays script text from now on; a dialog left waiting ends the test run with status 1.
    static void feed(const char* text) { ASSERT_TRUE(replay_with_mouse(text)); }

    // The transcript so far, one entry per line.
    std::vector<std::string> shown() const { return read_lines(transcript_path_); }
    bool was_shown(const std::string& line) const {
        for (const std::string& l : shown())
            if (l == line) return true;
        return false;
    }

    std::string path(const char* name) const { return dir_.path(name); }

    // Makes the test's scratch directory the current one (short relative names
    // fit the 80-character answers); the tear-down goes back.
    void enter_scratch() {
        if (old_dir_.empty()) old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.dir());
    }
    static std::string contents(const std::string& p) { return read_file(p); }
    static void write(const std::string& p, const std::string& text) { write_file(p, text); }

    temp_dir dir_{"vexlo_files"};
    std::string transcript_path_;
    std::filesystem::path old_dir_;  // the current directory before enter_scratch, or empty
};
