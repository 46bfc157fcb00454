// Test helpers for sessions replayed inside the test process: script text fed
// to the headless runner, a scratch directory per test, and what a session
// leaves behind (transcripts, saved files, screenshots) read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Parses script text (the --script language; errors name the script `name`)
// and replays it from now on; when the code waits for more input than the
// script gives, the test process ends with exhausted_status.
testing::AssertionResult replay(std::string_view text, const char* name = "test", int exhausted_status = 0);

// replay ending with status 1 on exhaustion, then the graphics mode set and
// the mouse made afresh so that it sees the mode.
testing::AssertionResult replay_with_mouse(std::string_view text);

// The lines of a text file (a transcript) without their newlines; none when it cannot be read.
std::vector<std::string> read_lines(const std::string& path);

// The bytes of a file; empty when it cannot be read.
std::string read_file(const std::string& path);

// Replaces the file with exactly these bytes.
void write_file(const std::string& path, const std::string& text);

// The pixels of a PNG file as RGB triples, row by row, and its size; nothing
// when it cannot be read.
std::vector<std::uint8_t> read_png_rgb(const std::string& path, unsigned* width = nullptr,
                                       unsigned* height = nullptr);

// The palette entry shown at each pixel of a screenshot (row by row, -1 where
// the colour is no entry's now), or nothing when it cannot be read.
std::vector<int> screenshot_entries(const std::string& path);

// A fresh empty directory for the running test, removed with its contents at
// the end of the record's life.  Its name holds the process id and the test's
// name, so tests run side by side never share one.
class temp_dir {
  public:
    explicit temp_dir(const std::string& prefix);
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& dir() const { return dir_; }                    // the directory
    std::string path(const char* name) const { return (dir_ / name).string(); }  // a file in it

  private:
    std::filesystem::path dir_;
};

// Whether every line of expected stands in lines, in this order (whole lines;
// others may come between).
testing::AssertionResult in_order(const std::vector<std::string>& lines,
                                  const std::vector<std::string>& expected);

// While it lives, files may not grow beyond `bytes` (RLIMIT_FSIZE, which holds
// for root too) and a write beyond that fails as on a full disk instead of
// raising SIGXFSZ; the limit and the signal's handling come back afterwards.
class file_size_limit {
  public:
    explicit file_size_limit(unsigned long bytes);
    ~file_size_limit();
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

  private:
    unsigned long saved_cur_;
    void (*saved_handler_)(int);
};
