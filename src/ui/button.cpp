// Dialog buttons: one button's size and look, the visible page dialogboxes
// with its bounds butlow/buthigh, laying a page out in rows, hit testing, and
// mybar, the bar drawn only when it lies wholly inside the viewport.
#include "ui/dialog.h"

#include <algorithm>

#include "platform/platform.h"
#include "ui/dialog_internal.h"
#include "ui/screen.h"
#include "ui/settings.h"

button dialogboxes[dialog_page];
int butlow = 0;
int buthigh = dialog_page - 1;

namespace {
// Colours of the 16-colour palette the dialogs use.
constexpr int black = 0;
constexpr int green = 2;
constexpr int brown = 6;
constexpr int white = 15;

// A null text measures and draws as an empty one.
const char* text_of(const char* s) {
    return s ? s : "";
}
}  // namespace

int button::width() const {
    int w = textwidth(text_of(txt)) + 2;
    if (val) w += textwidth(val);
    return std::min<int>(w, curmaxx);
}

int button::height() const {
    return textheight(text_of(txt)) + 2;
}

void button::draw(int fore, int back, int left, int top) const {
    pointer_hidden hidden;
    const int lx = left + low.x, ly = top + low.y, hx = left + high.x, hy = top + high.y;
    setfillstyle(solid_fill, back);
    bar(lx, ly, hx, hy);
    if (colourp) {
        // Raised: light from the top left; sunk in: the other way round.
        setcolor(buttons_in ? black : white);
        line(lx, ly, hx, ly);
        line(lx, ly, lx, hy);
        setcolor(buttons_in ? white : black);
        line(lx, hy, hx, hy);
        line(hx, ly, hx, hy);
    } else {
        rectangle(lx, ly, hx, hy);
    }
    setcolor(fore);
    outtextxy(lx + 2, hy - 5, text_of(txt));
    if (val) outtextxy(lx + 2 + textwidth(text_of(txt)), hy - 5, val);
}

void button::isdefault(int left, int top) const {
    pointer_hidden hidden;
    const int off = colourp ? 1 : 2;
    setcolor(colourp ? main_fore : black);
    rectangle(left + low.x - off, top + low.y - off, left + high.x + off, top + high.y + off);
}

void button::undefault(int left, int top) const {
    pointer_hidden hidden;
    const int off = colourp ? 1 : 2;
    setcolor(top_bk);
    rectangle(left + low.x - off, top + low.y - off, left + high.x + off, top + high.y + off);
}

void draw_slot(int slot, bool highlighted, int left, int top, int def) {
    if (slot < 0 || slot > buthigh - butlow) return;
    // The outline of a monochrome button takes the current colour: the one the box's text uses.
    setcolor(colourp ? black : top_fore);
    const button& b = dialogboxes[slot];
    if (highlighted)
        b.draw(colourp ? black : white, colourp ? brown : black, left, top);
    else
        b.draw(black, colourp ? green : white, left, top);
    if (slot + butlow == def) b.isdefault(left, top);
}

int selected_label(int mousex, int mousey) {
    for (int k = 0; k <= buthigh - butlow && k < dialog_page; ++k) {
        const button& b = dialogboxes[k];
        if (mousex >= b.low.x && mousex <= b.high.x && mousey >= b.low.y && mousey <= b.high.y) return k;
    }
    return -1;
}

int fill_buttons(int width, int height, int nmsgs, int nlabels, const char* const* labels,
                 const char* const* values) {
    const int t = textheight("M");
    int x = menu_hmargin;
    int y = (t + menu_vgap) * nmsgs + menu_vgap;
    buthigh = std::min({buthigh, butlow + dialog_page - 1, nlabels - 1});
    if (buthigh < butlow) return y + 10;  // no labels: no button row (nothing to measure slot 0 by)
    int row_height = 0;                   // height of slot 0's button, which every row is measured by
    for (int i = butlow; i <= buthigh; ++i) {
        button& b = dialogboxes[i - butlow];
        b.txt = text_of(labels[i]);
        b.val = values ? values[i] : nullptr;
        const int bw = b.width(), bh = b.height();
        if (i == butlow) row_height = bh;
        bool new_row = false;
        // The first button of a page starts the first row, however wide: a row is never left empty.
        if (x + bw > width - menu_hmargin && i > butlow) {
            x = menu_hmargin;
            y += bh + menu_vgap;
            new_row = true;
        }
        // A page of a limited box ends after the last button that fits: a button that
        // would open a row below the box's bottom goes to the next page instead.
        if (height != 0 && new_row && y + row_height + 10 > height) {
            y -= bh + menu_vgap;
            buthigh = i - 1;
            break;
        }
        b.low = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        b.high = {static_cast<std::int16_t>(x + bw), static_cast<std::int16_t>(y + bh)};
        x += bw + menu_hgap;
    }
    return y + row_height + 10;
}

void mybar(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const auto inside = [](std::int32_t v, int max) { return 0 < v && v < max; };
    if (inside(x1, curmaxx) && inside(y1, curmaxy) && inside(x2, curmaxx) && inside(y2, curmaxy)) {
        pointer_hidden hidden;
        bar(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
    }
}
