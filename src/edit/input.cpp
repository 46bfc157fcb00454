// The input the editing commands share: a node picked with the mouse, and a
// number read from a typed answer.  Reads the mouse and the keyboard only.
#include "edit/edit_internal.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "interact/interact.h"
#include "platform/platform.h"
#include "ui/mouse.h"
#include "ui/settings.h"
#include "ui/status.h"

node* pick_node(std::string_view instruction) {
    // Without a mouse nothing can be picked: the command ends as a key would end it.
    if (!mouse) return nullptr;
    barmsg(instruction);
    for (;;) {
        if (node* n = clicked_node(1)) return n;
        if (kbhit()) {
            wait_for_key();
            return nullptr;
        }
        wait_for_input();
    }
}

bool take_number(std::string_view* text, int* value) {
    std::string_view rest = skip_blanks(*text);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty() || rest[0] < '0' || rest[0] > '9') return false;
    // Read as a wide number first, so that "-32768" and "99999" are told apart from the digits alone.
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    if (ec != std::errc{}) return false;
    if (negative) n = -n;
    if (n < INT16_MIN || n > INT16_MAX) return false;
    *value = static_cast<int>(n);
    text->remove_prefix(static_cast<std::size_t>(end - text->data()));
    return true;
}
