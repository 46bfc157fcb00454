// What the screen services do when no one is at the keyboard: the notices a
// batch run writes to the standard error, and the answer its next prompt
// takes.  Owns unattended, notices_given and the waiting answer.
#include "ui/unattended.h"

#include <cstdio>
#include <optional>

bool unattended = false;
int notices_given = 0;

namespace {
std::optional<std::string> next_answer;  // what the next prompt takes, or none
}  // namespace

void write_notice(std::string_view text) {
    std::string line = "vexlo: ";
    for (const char c : text) line += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    ++notices_given;
}

void answer_next_prompt(std::string text) {
    next_answer = std::move(text);
}

std::optional<std::string> take_unattended_answer() {
    std::optional<std::string> answer = std::move(next_answer);
    next_answer.reset();
    return answer;
}

void reset_unattended_state() {
    unattended = false;
    notices_given = 0;
    next_answer.reset();
}
