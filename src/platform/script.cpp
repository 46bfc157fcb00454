// The script language of headless runs: one action per line (key, type,
// move, press, release, click, screenshot, wait, quit), whole-line comments
// starting with "#".  parse_script reads text; script_load reads the file.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {
// Turns script text into a flat list of script_action steps and hands it to the headless replay.
// script_load reads the file and passes its text to parse_script, which cuts it into lines for
// parse_line. That takes the verb, then eats arguments from the front of one shrinking view, so
// anything left at the end is an error. Failures travel up as false, and the message grows on the
// way: the innermost helper says what is wrong, and parse_script puts the script name and line
// number in front.
struct named_key {
    const char* name;
    int first, second;  // second is -1 for a plain key
};

// The named keys a script may press, with their codes (extended keys: 0 and the scan code).
constexpr named_key named_keys[] = {
    {"Enter", 13, -1}, {"Esc", 27, -1}, {"Backspace", 8, -1}, {"Tab", 9, -1},   {"Space", 32, -1},
    {"Up", 0, 72},     {"Down", 0, 80}, {"Left", 0, 75},      {"Right", 0, 77}, {"PgUp", 0, 73},
    {"PgDn", 0, 81},   {"Home", 0, 71}, {"End", 0, 79},       {"F1", 0, 59},    {"F2", 0, 60},
    {"F3", 0, 61},     {"F4", 0, 62},   {"F5", 0, 63},        {"F6", 0, 64},    {"F7", 0, 65},
    {"F8", 0, 66},     {"F9", 0, 67},   {"F10", 0, 68},
};

// PC scan codes of the letters A to Z, for Alt+letter.
constexpr int letter_scan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Ignores case. The length test comes first, so a prefix such as "Page" never matches a longer
// name; tolower needs the unsigned char casts because a negative char is undefined there.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "Ctrl+" or "Alt+" (any case) followed by one letter: that letter, upper case; else 0.
char modified_letter(std::string_view name, std::string_view prefix) {
    // Exactly one character must follow the prefix, so "Ctrl+" and "Ctrl+AB" both give 0, which
    // callers test as false.
    if (name.size() != prefix.size() + 1 || !same_name(name.substr(0, prefix.size()), prefix)) return 0;
    unsigned char c = static_cast<unsigned char>(name.back());
    return std::isalpha(c) ? static_cast<char>(std::toupper(c)) : 0;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The next blank-separated word of *rest, which then starts after it.
std::string_view next_word(std::string_view* rest) {
    // With no word left, both the result and *rest end up empty; callers see a missing argument as
    // an empty word.
    std::string_view s = *rest;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    std::size_t n = 0;
    while (n < s.size() && !std::isspace(static_cast<unsigned char>(s[n]))) ++n;
    *rest = s.substr(n);
    return s.substr(0, n);
}

// An action's arguments may be followed by a comment: " # ...".
std::string_view strip_comment(std::string_view s) {
    // Starts at 1 because a "#" counts only after a blank: "shot#1.png" stays whole, while "a.png
    // # x" is cut before the "#".
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i] == '#' && std::isspace(static_cast<unsigned char>(s[i - 1]))) return s.substr(0, i);
    return s;
}

bool read_int(std::string_view word, int* out) {
    if (word.empty()) return false;
    // The whole word must be consumed, so "12px" fails, as does a number too large for int. A
    // minus sign is accepted here; read_position does the range check.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
    return ec == std::errc{} && end == word.data() + word.size();
}

bool read_button(std::string_view word, int* out) {
    if (same_name(word, "left"))
        *out = 0;
    else if (same_name(word, "right"))
        *out = 1;
    else
        return false;
    return true;
}

// X Y within the screen.
bool read_position(std::string_view* rest, int* x, int* y, std::string* why) {
    // The two initialisers run left to right, so X is taken before Y.
    std::string_view wx = next_word(rest), wy = next_word(rest);
    if (!read_int(wx, x) || !read_int(wy, y)) {
        *why = "needs two whole numbers X Y";
        return false;
    }
    if (*x < 0 || *x >= screen_width || *y < 0 || *y >= screen_height) {
        *why = "position outside the 640x480 screen";
        return false;
    }
    return true;
}

void add_key(std::vector<script_action>* out, int code, int line) {
    script_action a;
    a.op = script_op::key;
    a.code = code;
    a.line = line;
    out->push_back(a);
}

// Parses one line (already without its line end) into *out; false with *why on an error.
bool parse_line(std::string_view text, int line, std::vector<script_action>* out, std::string* why) {
    std::string_view rest = text;
    std::string_view verb = next_word(&rest);
    if (verb.empty() || verb.front() == '#') return true;  // blank line or comment
    if (verb == "type") {
        // Everything after the one blank that follows "type" is typed, "#" included.
        std::string_view typed = rest.empty() ? rest : rest.substr(1);
        if (typed.empty()) {
            *why = "type needs the text to type";
            return false;
        }
        // One action per byte, trailing blanks included. "type", two blanks and "a" gives 32, then
        // 97.
        for (char c : typed) add_key(out, static_cast<unsigned char>(c), line);
        return true;
    }
    if (verb == "key") {
        // Taken before strip_comment runs, so that "key #" can press the "#" key (code 35).
        std::string_view name = trim(rest);
        int codes[2];
        int n = script_key_codes(name, codes);
        if (n == 0) {
            *why = name.empty() ? "key needs a key name" : "unknown key \"" + std::string(name) + "\"";
            return false;
        }
        // An extended key becomes two actions in a row: F5 gives 0, then 63.
        for (int i = 0; i < n; ++i) add_key(out, codes[i], line);
        return true;
    }
    rest = strip_comment(rest);
    script_action a;
    a.op = script_op::wait;
    a.line = line;
    if (verb == "move" || verb == "click") {
        std::string_view button;
        if (verb == "click") button = next_word(&rest);
        if (verb == "click" && !read_button(button, &a.button)) {
            *why = "click needs left or right, then X Y";
            return false;
        }
        if (!read_position(&rest, &a.x, &a.y, why)) {
            *why = std::string(verb) + " " + *why;
            return false;
        }
        // The same action is pushed up to three times with only op changed, so press and release
        // also carry the position. "click left 10 20" gives move, press, release.
        a.op = script_op::move;
        out->push_back(a);
        if (verb == "click") {
            a.op = script_op::press;
            out->push_back(a);
            a.op = script_op::release;
            out->push_back(a);
        }
    } else if (verb == "press" || verb == "release") {
        if (!read_button(next_word(&rest), &a.button)) {
            *why = std::string(verb) + " needs left or right";
            return false;
        }
        a.op = verb == "press" ? script_op::press : script_op::release;
        out->push_back(a);
    } else if (verb == "screenshot") {
        a.file = std::string(trim(rest));
        // The file name is the whole remainder, blanks included; emptying rest lets it pass the
        // leftover check below.
        rest = {};
        if (a.file.empty()) {
            *why = "screenshot needs a file name";
            return false;
        }
        a.op = script_op::screenshot;
        out->push_back(a);
    } else if (verb == "wait" || verb == "quit") {
        a.op = verb == "wait" ? script_op::wait : script_op::quit;
        out->push_back(a);
    } else {
        *why = "unknown action \"" + std::string(verb) + "\"";
        return false;
    }
    // Runs after the actions were pushed, so a false return can leave this line's actions in *out;
    // parse_script clears the list.
    if (!trim(rest).empty()) {
        *why = "unexpected \"" + std::string(trim(rest)) + "\" after " + std::string(verb);
        return false;
    }
    return true;
}
}  // namespace

int script_key_codes(std::string_view name, int codes[2]) {
    // Comes before the table so that a single character keeps its case: "a" is 97, "A" is 65.
    if (name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0]))) {
        codes[0] = static_cast<unsigned char>(name[0]);
        return 1;
    }
    for (const named_key& k : named_keys) {
        if (!same_name(name, k.name)) continue;
        codes[0] = k.first;
        // codes[1] is left unset here, so callers must read only as many codes as returned.
        if (k.second < 0) return 1;
        codes[1] = k.second;
        return 2;
    }
    if (char c = modified_letter(name, "Ctrl+")) {
        // Maps A-Z to 1-26, so Ctrl+C gives 3.
        codes[0] = c - 'A' + 1;
        return 1;
    }
    if (char c = modified_letter(name, "Alt+")) {
        codes[0] = 0;
        // Alt+X has index 23 and gives 0, then 45.
        codes[1] = letter_scan[c - 'A'];
        return 2;
    }
    return 0;
}

bool parse_script(std::string_view text, std::string_view name, std::vector<script_action>* out,
                  std::string* error) {
    out->clear();
    int line = 0;
    while (!text.empty()) {
        ++line;
        std::size_t end = text.find('\n');
        std::string_view one = text.substr(0, end);
        // Each pass removes at least one character, so the loop ends. The last line needs no
        // newline, and a final newline adds no extra line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Drops the CR of a CRLF line end, which "type" would otherwise send as key code 13.
        if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
        std::string why;
        if (!parse_line(one, line, out, &why)) {
            *error = std::string(name) + ":" + std::to_string(line) + ": " + why;
            // All or nothing: one bad line leaves no actions for the caller.
            out->clear();
            return false;
        }
    }
    return true;
}

bool script_load(const char* path, std::string* error) {
    // Binary mode keeps the bytes as stored; parse_script deals with the line ends itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = std::string(path) + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<script_action> actions;
    // The whole script is parsed before the replay starts, so an error on the last line means no
    // action is handed over.
    if (!parse_script(text.str(), path, &actions, error)) return false;
    headless_start(std::move(actions));
    return true;
}
