// The modal dialogs: the layout settings (menu_*), drawing the box, and the
// dialog loop dialog_m_box with its keyboard, mouse and paging, plus the
// common shapes dialog_box, y_or_n_dialog and info_box built on it.
#include "ui/dialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog_internal.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"
#include "ui/unattended.h"

int menu_vgap = 10;
int menu_hgap = 20;
int menu_hmargin = 10;
int menu_vmargin = 5;
int menu_minwidth = 200;
int menu_top = 100;
char menu_pos = 0;
char menu_sticky = 1;
int menu_down = 0;
char menu_events = 1;
char menu_clean = 1;
char buttons_in = 0;
void (*dialog_redraw)(graph* g) = nullptr;

namespace {
constexpr int black = 0;

// Key codes the dialog knows: plain characters, and extended keys as 1000 + scan code.
constexpr int key_enter = 13;
constexpr int key_linefeed = 10;
constexpr int key_escape = 27;
constexpr int key_up = 1000 + 72;
constexpr int key_left = 1000 + 75;
constexpr int key_right = 1000 + 77;
constexpr int key_down = 1000 + 80;
constexpr int key_page_up = 1000 + 73;
constexpr int key_page_down = 1000 + 81;

const char* text_of(const char* s) {
    return s ? s : "";
}

// What a button shows: its label, and its value right after it.
std::string shown_text(const char* const* labels, const char* const* values, int i) {
    std::string s = text_of(labels[i]);
    if (values && values[i]) s += values[i];
    return s;
}

// A transcript line holds no line breaks or other control characters.
std::string one_line(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    return s;
}

void transcribe_open(const char* const* msglist, int nmsgs, const char* const* labels, int nlabels,
                     const char* const* values) {
    std::string line = "dialog:";
    for (int i = 0; i < nmsgs; ++i) {
        line += i == 0 ? " " : " / ";
        line += text_of(msglist[i]);
    }
    for (int i = 0; i < nlabels; ++i) {
        line += " | ";
        line += shown_text(labels, values, i);
    }
    transcript(one_line(line));
}

void transcribe_close(const char* const* labels, int nlabels, const char* const* values, int result,
                      bool escaped) {
    std::string line = "chose: ";
    if (result >= 0 && result < nlabels)
        line += shown_text(labels, values, result);
    else
        line += escaped ? "<Esc>" : "<none>";  // <none>: a non-sticky release beside every button
    transcript(one_line(line));
}

// The mouse driver's records, or null without a mouse (no presses, no releases, no movement).
const mstat_t* mouse_presses(int b) {
    return mouse && mouse->initok() ? mouse->getbutton(b) : nullptr;
}
const mstat_t* mouse_releases(int b) {
    return mouse && mouse->initok() ? mouse->releasebutton(b) : nullptr;
}
const mstat_t* mouse_now() {
    return mouse && mouse->initok() ? mouse->getposition() : nullptr;
}
bool held(const mstat_t* s, int b) {
    return s && (s->buttons & (1 << b));
}

// Everything one open dialog needs to redraw itself and to test the pointer.
struct open_dialog {
    const char* const* msglist;
    int nmsgs;
    const char* const* labels;
    int nlabels;
    const char* const* values;
    int left, top, width, height;
    int origin_x, origin_y;  // the viewport's screen position: pointer positions are screen pixels

    bool on_page(int label) const { return label >= butlow && label <= buthigh; }

    // The visible slot under a screen position, or -1.
    int slot_at(int x, int y) const { return selected_label(x - origin_x - left, y - origin_y - top); }

    void redraw(int def) const {
        fill_buttons(width, height, nmsgs, nlabels, labels, values);
        draw_dialog(left, top, width, height, nlabels, nmsgs, msglist, def);
    }
};

// Sticky selection after a press of button b at (x, y): the highlight follows the
// pointer while b is held; returns the slot under the release, or -1.
int track_press(const open_dialog& d, int b, int x, int y, int def) {
    int cur = d.slot_at(x, y);
    if (cur >= 0) draw_slot(cur, true, d.left, d.top, def);
    for (;;) {
        const mstat_t* now = mouse_now();
        if (!held(now, b)) {
            // Released: where the driver saw the release (it may have come and gone
            // before this poll); a release counted while the button is still down is stale.
            const mstat_t* rel = mouse_releases(b);
            if (rel && rel->numpress) {
                x = rel->x;
                y = rel->y;
            } else if (now) {
                x = now->x;
                y = now->y;
            }
            break;
        }
        const int slot = d.slot_at(now->x, now->y);
        if (slot != cur) {
            if (cur >= 0) draw_slot(cur, false, d.left, d.top, def);
            if (slot >= 0) draw_slot(slot, true, d.left, d.top, def);
            cur = slot;
        }
        wait_for_input();
    }
    const int chosen = d.slot_at(x, y);
    if (chosen != cur) {
        if (cur >= 0) draw_slot(cur, false, d.left, d.top, def);
        if (chosen >= 0) draw_slot(chosen, true, d.left, d.top, def);
    }
    return chosen;
}
}  // namespace

void draw_dialog(int left, int top, int width, int height, int nlabels, int nmsgs, const char* const* msglist,
                 int def) {
    pointer_hidden hidden;
    const int right = left + width, bottom = top + height;
    setfillstyle(solid_fill, top_bk);
    bar(left, top, right, bottom);
    if (colourp) {
        setcolor(15);
        line(left, top, right, top);
        line(left, top, left, bottom);
        setcolor(black);
        line(left, bottom, right, bottom);
        line(right, top, right, bottom);
    } else {
        setcolor(top_fore);
        rectangle(left, top, right, bottom);
    }
    if (butlow > 0 || buthigh < nlabels - 1) {
        // The paging strip, with a triangle at each end that has more labels beyond it.
        setfillstyle(solid_fill, black);
        bar(right - 9, top + 8, right - 5, bottom - 8);
        if (butlow > 0) {
            const int up[] = {right - 7, top + 3, right - 12, top + 8, right - 2, top + 8};
            fillpoly(3, up);
        }
        if (buthigh < nlabels - 1) {
            const int down[] = {right - 7, bottom - 3, right - 12, bottom - 8, right - 2, bottom - 8};
            fillpoly(3, down);
        }
    }
    setcolor(colourp ? black : top_fore);
    settextjustify(left_text, bottom_text);
    const int t = textheight("M");
    for (int i = 0; i < nmsgs; ++i)
        outtextxy(left + 10, top + menu_vmargin + (i + 1) * (t + menu_vgap) - menu_vgap, text_of(msglist[i]));
    for (int k = 0; k <= buthigh - butlow; ++k) draw_slot(k, false, left, top, -1);
    if (def >= butlow && def <= buthigh) dialogboxes[def - butlow].isdefault(left, top);
}

int dialog_m_box(const char* const* msglist, int nmsgs, const char* const* labels, int nlabels,
                 const char* const* values, int def) {
    nmsgs = std::max(nmsgs, 0);
    nlabels = std::max(nlabels, 0);
    if (def < -1 || def >= nlabels) def = -1;  // a default that names no label is no default
    transcribe_open(msglist, nmsgs, labels, nlabels, values);
    if (unattended && menu_events) {
        // No one to read or answer it: its messages go to the standard error, and the default answers.
        std::string text;
        for (int i = 0; i < nmsgs; ++i) text += (i ? " " : "") + std::string(text_of(msglist[i]));
        write_notice(text);
        transcribe_close(labels, nlabels, values, def, false);
        return def;
    }

    // Lines of the box are solid, thin and copied whatever the caller left set.
    linesettingstype saved_lines;
    getlinesettings(&saved_lines);
    const int saved_mode = getwritemode();
    setlinestyle(solid_line, 0, norm_width);
    setwritemode(copy_put);

    settextstyle(font, horiz_dir, size);
    butlow = 0;
    buthigh = nlabels >= dialog_page ? dialog_page - 1 : nlabels - 1;

    viewporttype vp;
    getviewsettings(&vp);
    open_dialog d{msglist, nmsgs, labels, nlabels, values, 0, 0, menu_minwidth, 0, vp.left, vp.top};
    for (int i = 0; i < nmsgs; ++i)
        d.width = std::max(d.width, textwidth(text_of(msglist[i])) + 2 * menu_hmargin + 2);
    for (int i = butlow; i <= buthigh; ++i) {
        int w = textwidth(text_of(labels[i])) + 2 * menu_hmargin + 2;
        if (values && values[i]) w += textwidth(values[i]);
        d.width = std::max(d.width, w);
    }
    d.width = std::min(d.width, curmaxx - 6);

    // The pointer, in viewport coordinates, for a box placed at it; without a
    // mouse such a box is centred instead.
    const mstat_t* where = menu_pos ? mouse_now() : nullptr;
    const bool at_pointer = where != nullptr;
    const int px = where ? where->x - vp.left : 0, py = where ? where->y - vp.top : 0;
    for (;;) {
        if (at_pointer) {
            d.left = px + menu_hmargin;
            if (d.left + d.width > curmaxx) d.left = curmaxx - d.width;
            d.top = py;
        } else {
            d.left = (curmaxx - d.width) / 2;
        }
        d.height = fill_buttons(d.width, 0, nmsgs, nlabels, labels, values);
        if (butlow > 0 || buthigh < nlabels - 1) d.width += 10;
        if (!at_pointer) d.top = std::min((curmaxy - d.height) / 2, menu_top);
        d.top = std::max(d.top, 0);
        if (d.top + d.height > curmaxy) d.top = curmaxy - d.height;
        // Widening helps only while the buttons take more than one row; a box
        // still too tall then (too many message lines) starts at the top.
        const bool one_row = buthigh < butlow || dialogboxes[buthigh - butlow].low.y == dialogboxes[0].low.y;
        if (d.height <= curmaxy) break;
        if (one_row) {
            d.top = 0;
            break;
        }
        d.width += 50;
    }
    draw_dialog(d.left, d.top, d.width, d.height, nlabels, nmsgs, msglist, def);

    int result = -1;
    bool escaped = false;
    int prev = def;
    for (bool done = !menu_events; !done;) {
        if (def != prev) {
            if (d.on_page(prev)) {
                draw_slot(prev - butlow, false, d.left, d.top, -1);
                dialogboxes[prev - butlow].undefault(d.left, d.top);
            }
            if (def != -1 && !d.on_page(def)) {
                butlow = std::max(def - 10, 0);
                buthigh = butlow + dialog_page - 1;
                if (buthigh > nlabels - 1) {
                    buthigh = nlabels - 1;
                    butlow = std::max(buthigh - (dialog_page - 1), 0);
                }
                d.redraw(def);
            }
            // The layout may end the page before the default; its frame shows only on the page.
            if (d.on_page(def)) dialogboxes[def - butlow].isdefault(d.left, d.top);
            prev = def;
        }

        bool active = false;
        if (kbhit()) {
            active = true;
            int key = getch();
            key = key == 0 ? 1000 + getch() : std::toupper(key);
            if ((key == key_enter || key == key_linefeed) && def != -1) {
                result = def;
                done = true;
            } else if (key == key_left || key == key_up) {
                if (nlabels > 0) def = def <= 0 ? nlabels - 1 : def - 1;
            } else if (key == key_right || key == key_down) {
                if (nlabels > 0) def = def >= nlabels - 1 ? 0 : def + 1;
            } else if (key == key_page_down) {
                if (nlabels > dialog_page && buthigh < nlabels - 1) {
                    butlow = buthigh;
                    buthigh = std::min(butlow + dialog_page - 1, nlabels - 1);
                    d.redraw(def);
                }
            } else if (key == key_page_up) {
                if (nlabels > dialog_page) {
                    butlow = std::max(butlow - dialog_page, 0);
                    buthigh = butlow + dialog_page - 1;
                    d.redraw(def);
                }
            } else if (key == key_escape) {
                escaped = true;
                done = true;
            } else {
                for (int i = butlow; i <= buthigh; ++i)
                    if (std::toupper(static_cast<unsigned char>(text_of(labels[i])[0])) == key) {
                        def = i;
                        break;
                    }
            }
        }
        if (done) break;

        if (menu_sticky) {
            int b = 0;
            const mstat_t* press = mouse_presses(0);
            if (!press || !press->numpress) {
                b = 1;
                press = mouse_presses(1);
            }
            if (press && press->numpress) {
                active = true;
                const int slot = track_press(d, b, press->x, press->y, def);
                if (slot >= 0) {
                    result = slot + butlow;
                    done = true;
                }
            }
        } else {
            // A release counted while the button is down again is an old one.
            const mstat_t* rel = mouse_releases(menu_down);
            if (rel && rel->numpress && !held(rel, menu_down)) {
                const int slot = d.slot_at(rel->x, rel->y);
                result = slot >= 0 ? slot + butlow : -1;
                done = true;
            }
        }
        if (!done && !active) wait_for_input();
    }

    if (menu_events) transcribe_close(labels, nlabels, values, result, escaped);
    setlinestyle(saved_lines.linestyle, saved_lines.upattern, saved_lines.thickness);
    setwritemode(saved_mode);
    if (menu_clean && current_graph && dialog_redraw) dialog_redraw(current_graph);
    return result;
}

int dialog_box(const char* msg, const char* const* labels, int nlabels, const char* const* values, int def) {
    const char* msglist[] = {msg};
    return dialog_m_box(msglist, 1, labels, nlabels, values, def);
}

int y_or_n_dialog(const char* msg, int def) {
    static const char* const labels[] = {"Yes", "No"};
    const int chosen = dialog_box(msg, labels, 2, nullptr, def == 1 ? 0 : def == 0 ? 1 : -1);
    return chosen == 0 ? 1 : chosen == 1 ? 0 : -1;
}

int info_box(const char* msg) {
    static const char* const labels[] = {"Ok"};
    return dialog_box(msg, labels, 1, nullptr, 0) == 0 ? 0 : -1;
}

void reset_dialog_state() {
    for (button& b : dialogboxes) b = button{};
    butlow = 0;
    buthigh = dialog_page - 1;
    menu_vgap = 10;
    menu_hgap = 20;
    menu_hmargin = 10;
    menu_vmargin = 5;
    menu_minwidth = 200;
    menu_top = 100;
    menu_pos = 0;
    menu_sticky = 1;
    menu_down = 0;
    menu_events = 1;
    menu_clean = 1;
    buttons_in = 0;
}
