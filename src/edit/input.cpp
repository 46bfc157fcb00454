// The input the editing commands share: a node picked with the mouse, and a
// number read from a typed answer.  Reads the mouse and the keyboard only.
#include "edit/edit_internal.h"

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
    const std::string_view rest = skip_blanks(*text);
    std::int16_t n = 0;
    if (!scan_int(rest, &n)) return false;
    // What scan_int read: a sign and the digits after it.
    std::size_t used = rest[0] == '+' || rest[0] == '-' ? 1 : 0;
    while (used < rest.size() && rest[used] >= '0' && rest[used] <= '9') ++used;
    *value = n;
    text->remove_prefix(text->size() - rest.size() + used);
    return true;
}
