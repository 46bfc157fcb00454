// The transcript of a session: one line of text per message, prompt, answer,
// dialog and choice, written to standard output (--script) and/or the
// --transcript file, flushed line by line.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <cstdio>
#include <memory>

namespace {
struct file_closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
std::unique_ptr<std::FILE, file_closer> file;  // the --transcript file, when open
bool to_stdout = false;                        // --script without --transcript

void put(std::FILE* f, std::string_view line) {
    for (char c : line) std::fputc(c == '\n' || c == '\r' ? ' ' : c, f);  // one record, one line
    std::fputc('\n', f);
    std::fflush(f);
}
}  // namespace

void transcript(std::string_view line) {
    if (file) put(file.get(), line);
    if (to_stdout) put(stdout, line);
}

bool transcript_open(const char* path) {
    file.reset(std::fopen(path, "w"));
    return file != nullptr;
}

void transcript_to_stdout(bool on) {
    to_stdout = on;
}

void reset_transcript_state() {
    file.reset();
    to_stdout = false;
}
