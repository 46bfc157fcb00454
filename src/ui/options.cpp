// The generic option dialog do_optset and its readers read_float, read_int,
// read_boole and read_string.  Writes only the settings the table's rows name
// (and the status line and transcript while asking).
#include "ui/options.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "ui/dialog.h"
#include "ui/status.h"

std::string fixed_text(double v) {
    const int n = std::snprintf(nullptr, 0, "%f", v);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n), '\0');
    std::snprintf(s.data(), s.size() + 1, "%f", v);
    return s;
}

namespace {

// What a row's button shows after its name; null for none.
const char* value_of(const optstruct& row, std::string& text) {
    switch (row.readtype) {
        case opt_yesno:
            if (!row.ival) return nullptr;
            return *row.ival ? "Yes" : "No";
        case opt_real:
            if (!row.fval) return nullptr;
            text = fixed_text(*row.fval);
            return text.c_str();
        case opt_int:
            if (!row.ival) return nullptr;
            text = std::to_string(*row.ival);
            return text.c_str();
        case opt_text:
            return row.text;
        default:
            return nullptr;
    }
}

// Reads a number answer into *var with scan (the %f or %d reading): the
// readers' shared result (-1, 0, 1 or 2).
template <class T, class Scan>
int read_number(T* var, const std::string& prompt, Scan scan) {
    const std::optional<std::string> answer = bargets(prompt);
    if (!answer) return -1;
    const std::string_view v = skip_blanks(*answer);
    if (v.empty()) return 0;  // as scanf's end of input: nothing read
    T got{};
    if (!scan(v, &got)) return 1;
    *var = got;
    return 2;
}

}  // namespace

void do_optset(const optstruct* table, unsigned n) {
    if (!table || n > static_cast<unsigned>(std::numeric_limits<int>::max() - 1)) return;
    std::vector<std::string> texts(n);
    std::vector<const char*> labels(n + 1), values(n + 1);
    labels[0] = "Cancel";
    values[0] = nullptr;
    for (unsigned i = 0; i < n; ++i) {
        labels[i + 1] = table[i].name;
        values[i + 1] = value_of(table[i], texts[i]);
    }
    const int chosen =
        dialog_box("Choose an option to set", labels.data(), static_cast<int>(n + 1), values.data(), 0);
    if (chosen <= 0) return;  // "Cancel" or Escape
    const optstruct& row = table[chosen - 1];
    const char* name = row.name ? row.name : "";
    switch (row.readtype) {
        case opt_yesno:
            if (row.ival) read_boole(row.ival, name);
            break;
        case opt_real:
            if (row.fval) read_float(row.fval, name);
            break;
        case opt_int:
            if (row.ival) read_int(row.ival, name);
            break;
        case opt_text:
            if (row.text) read_string(row.text, row.textcap, name);
            break;
        default:
            break;
    }
}

int read_float(float* var, std::string_view description) {
    return read_number(var, std::string(description) + " (" + fixed_text(*var) + "): ", scan_real);
}

int read_int(std::int16_t* var, std::string_view description) {
    return read_number(var, std::string(description) + " (" + std::to_string(*var) + "): ", scan_int);
}

int read_boole(std::int16_t* var, std::string_view description) {
    for (;;) {
        const std::string prompt = std::string(description) + " (" + (*var ? "y" : "n") + ")";
        const std::optional<std::string> answer = bargets(prompt);
        if (!answer) return -1;
        const char first = answer->empty() ? '\0' : (*answer)[0];
        if (first == 'y' || first == 'Y') {
            *var = 1;
            return 1;
        }
        if (first == 'n' || first == 'N') {
            *var = 0;
            return 0;
        }
        barmsg("Please type 'y' or 'n'. (Press any key.)");
        wait_for_key();
    }
}

int read_string(char* str, std::size_t maxlen, std::string_view description) {
    if (!str || maxlen == 0) return 0;
    // The typing stops at the buffer's room, so nothing typed is lost unseen.
    const std::optional<std::string> answer = bargets(description, maxlen - 1);
    if (!answer) return 0;
    const std::size_t n = std::min(answer->size(), maxlen - 1);
    answer->copy(str, n);
    str[n] = '\0';
    return 1;
}
