// The top strip as the status line: one-line messages (barmsg) and answers
// typed into it (relgets, bargets), and the drawing area's fill (mainfill).
// Writes the graphics position; every message and answer also goes to the transcript.
#include "ui/status.h"

#include <array>
#include <string>

#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/unattended.h"

std::int16_t font = 1;
std::int16_t size = 1;
std::int16_t mainpattern = 9;

namespace {

// The nine user fills of the drawing area, sparse to dense; one byte per row,
// the leftmost pixel in the top bit.
constexpr std::array<std::array<char, 8>, 9> pats = {{
    {'\x00', '\x20', '\x00', '\x00', '\x00', '\x02', '\x00', '\x00'},
    {'\x20', '\x00', '\x02', '\x00', '\x80', '\x00', '\x08', '\x00'},
    {'\x20', '\x02', '\x80', '\x08', '\x20', '\x02', '\x80', '\x08'},
    {'\x44', '\x11', '\x44', '\x11', '\x44', '\x11', '\x44', '\x11'},
    {'\x92', '\x29', '\x94', '\x49', '\xA4', '\x49', '\x92', '\x49'},
    {'\x55', '\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55', '\xAA'},
    {'\x6D', '\xD6', '\x6B', '\xB6', '\x5B', '\xB6', '\x6D', '\xB6'},
    {'\xBB', '\xEE', '\xBB', '\xEE', '\xBB', '\xEE', '\xBB', '\xEE'},
    {'\xDF', '\xFD', '\x7F', '\xF7', '\xDF', '\xFD', '\x7F', '\xF7'},
}};

constexpr int text_left = 1;     // x where a message starts
constexpr int text_bottom = 16;  // y of a message's bottom edge
constexpr int key_enter = 13;
constexpr int key_escape = 27;
constexpr int key_backspace = 8;

// Draws msg as the strip's only content, leaving the position at its end.
void show_in_top(std::string_view msg) {
    unset_graph_viewport();
    hide_pointer();
    cleartop();
    setcolor(top_fore);
    settextjustify(left_text, bottom_text);
    settextstyle(font, horiz_dir, size);
    moveto(text_left, text_bottom);
    outtext(msg);
    show_pointer();
}

// The cursor: a line along the text's bottom edge from the position, w wide.
void draw_cursor(int w, int colour) {
    setcolor(colour);
    line(getx(), gety(), getx() + w, gety());
}

}  // namespace

void cleartop() {
    const int right = (showsmall && zoomed) ? 540 : 639;
    hide_pointer();
    setfillstyle(solid_fill, top_bk);
    bar(0, 0, right, 20);
    show_pointer();
}

void barmsg(std::string_view msg) {
    show_in_top(msg);
    transcript("status: " + std::string(msg));
}

std::optional<std::string> relgets(std::size_t limit) {
    std::string answer;
    int cursor_w = -1;  // width of the cursor on screen; none before the first key
    for (;;) {
        const int key = getch();
        if (key == key_enter) {
            transcript("answer: " + answer);
            return answer;
        }
        if (key == key_escape) {
            transcript("answer: <Esc>");
            return std::nullopt;
        }
        if (key == 0) {
            // An extended key (arrow, function key) is refused whole: storing its
            // leading zero would cut the answer short for every reader.
            getch();
            continue;
        }
        if (key == key_backspace) {
            if (answer.empty()) continue;
            const std::string removed(1, answer.back());
            answer.pop_back();
            const int w = textwidth(removed);
            const int h = textheight(removed);
            hide_pointer();
            if (cursor_w >= 0) draw_cursor(cursor_w, top_bk);  // else a piece of it stays beyond the cell
            moverel(-w, 0);
            setfillstyle(solid_fill, top_bk);
            bar(getx(), gety() - h, getx() + w, gety() + 4);
            draw_cursor(w, top_fore);
            show_pointer();
            cursor_w = w;
            continue;
        }
        // At the limit further characters are refused until Enter, Escape or Backspace.
        if (answer.size() >= limit) continue;
        const std::string typed(1, static_cast<char>(key));
        answer += typed[0];
        hide_pointer();
        if (cursor_w >= 0) draw_cursor(cursor_w, top_bk);
        setcolor(top_fore);
        outtext(typed);
        cursor_w = textwidth(typed);
        draw_cursor(cursor_w, top_fore);
        show_pointer();
    }
}

std::optional<std::string> bargets(std::string_view prompt, std::size_t limit) {
    show_in_top(prompt);
    transcript("prompt: " + std::string(prompt));
    if (unattended) {
        std::optional<std::string> answer = take_unattended_answer();
        if (!answer) {
            write_notice(std::string(prompt) + " (no answer in a batch run)");
            transcript("answer: <Esc>");
            return std::nullopt;
        }
        if (answer->size() > limit) answer->resize(limit);  // as the typing stops at the limit
        transcript("answer: " + *answer);
        return answer;
    }
    moverel(10, 0);
    return relgets(limit);
}

void wait_for_key() {
    if (unattended) return;  // no one would press it: the message is left on the status line
    if (getch() == 0) getch();
}

void mainfill() {
    if (mainpattern >= 0 && mainpattern <= 8)
        setfillpattern(pats[mainpattern].data(), main_bk);
    else if (mainpattern == 9)
        setfillstyle(solid_fill, main_bk);
}

void reset_status_state() {
    font = 1;
    size = 1;
    mainpattern = 9;
}
