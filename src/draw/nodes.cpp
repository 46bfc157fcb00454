// Node drawing: the shape and label tables, a node's half-extents in each
// label mode, the inside test, and the drawing of its shape and label with
// the clipping of labels at the left edge.
// Writes shownames and node_shape only in their reset; draw() leaves the fill
// style, drawing colour and text justification changed.
#include "draw/draw.h"

#include <charconv>
#include <string_view>

#include "draw/draw_internal.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"

std::int16_t shownames = 3;
const char* const shapenames[nshapes] = {"Box", "Ellipse", "Diamond", "Shapeless"};
namespace {
constexpr std::array<std::int16_t, 16> start_node_shape = {3, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
}  // namespace
std::array<std::int16_t, 16> node_shape = start_node_shape;

void reset_node_state() {
    shownames = 3;
    node_shape = start_node_shape;
}

namespace {
// The field that colours the nodes; a damaged curfield falls back to field 0
// rather than reading past the records.
int current_field() {
    const int f = current_graph->curfield;
    return f >= 0 && f < max_fields ? f : 0;
}
}  // namespace

int node_type_of(const node* n) {
    const int t = n->type[current_field()];
    // A damaged type value is drawn as value 0 rather than read past the tables.
    return t >= 0 && t < max_values ? t : 0;
}

int node_shape_of(const node* n) {
    const int shape = node_shape[node_type_of(n)];
    // A shape number the program does not know is drawn as its label alone, lines stopping at it.
    return shape >= 0 && shape < nshapes ? shape : shape_shapeless;
}

int node_colour_of(const node* n) {
    return current_graph->colours[current_field()][node_type_of(n)] & 15;
}

namespace {

// The label of the current mode: the number, the first character, or the
// whole name, seen in place (only the number is written out).
class label_of {
  public:
    explicit label_of(const node* n) {
        switch (shownames) {
            case 1: {
                const auto end = std::to_chars(number_, number_ + sizeof number_, getindex(n)).ptr;
                text_ = std::string_view(number_, static_cast<std::size_t>(end - number_));
                break;
            }
            case 2:
                text_ = std::string_view(n->name).substr(0, 1);
                break;
            default:
                text_ = n->name;
                break;
        }
    }
    label_of(const label_of&) = delete;
    label_of& operator=(const label_of&) = delete;
    operator std::string_view() const { return text_; }

  private:
    char number_[12];
    std::string_view text_;
};

// Half-extents for a given label and shape; the 8x8 font is selected first.
int half_width(std::string_view label, int shape) {
    settextstyle(default_font, horiz_dir, 1);
    const int w = shownames == 0 ? 4 : textwidth(label) / 2 + 3;
    return shape == shape_diamond ? w * 3 / 2 : w;
}

int half_height(std::string_view name, int shape) {
    settextstyle(default_font, horiz_dir, 1);
    const int h = shownames == 0 ? 4 : textheight(name) / 2 + 3;
    return shape == shape_diamond ? h * 3 / 2 : h;
}

}  // namespace

void half_extents_of(const node* n, int shape, std::int32_t* w, std::int32_t* h) {
    // width() and height() with the label and the shape found once.
    *w = half_width(label_of(n), shape);
    *h = half_height(n->name, shape);
}

int node::width() const {
    return half_width(label_of(this), node_shape_of(this));
}

int node::height() const {
    return half_height(name, node_shape_of(this));
}

int node::onscreen() const {
    const int w = width();
    const int h = height();
    return x - w > 0 && x + w < curmaxx && y - h > 0 && y + h < curmaxy;
}

void node::draw() const {
    pointer_hidden guard;
    const int shape = node_shape_of(this);
    const int colour = node_colour_of(this);
    // In the number and initial modes the label stands in for the name, also when measuring.
    const label_of label_text(this);
    const std::string_view label = label_text;
    const int w = half_width(label, shape);
    const int h = half_height(shownames == 1 || shownames == 2 ? label : name, shape);
    const int cx = x;
    const int cy = y;

    if (colourp) {
        setfillstyle(solid_fill, shape == shape_shapeless ? main_bk : colour);
        setcolor(colour == main_bk ? main_fore : colour);
    } else {
        setfillstyle(solid_fill, main_bk);
        setcolor(main_fore);
    }

    switch (shape) {
        case shape_box:
            bar(cx - w, cy - h, cx + w, cy + h);
            if (!colourp) rectangle(cx - w, cy - h, cx + w, cy + h);
            break;
        case shape_ellipse:
            fillellipse(cx, cy, w, h);
            break;
        case shape_diamond: {
            const int corners[8] = {cx - w, cy, cx, cy - h, cx + w, cy, cx, cy + h};
            fillpoly(4, corners);
            break;
        }
        default:  // shapeless, and shape numbers the table does not know
            break;
    }

    if (colourp)
        setcolor(colour == main_fore ? main_bk : main_fore);
    else
        setcolor(main_fore);

    if (shownames == 0) return;
    const int tw2 = textwidth(label) / 2;
    if (cx - tw2 > 0) {
        settextjustify(center_text, 1);
        outtextxy(cx, cy, label);
    } else if (cx + tw2 > 0) {
        // The label would start left of the viewport: drop whole characters until it fits.
        int start = cx - tw2;
        std::string_view rest = label;
        while (start < 0 && !rest.empty()) {
            start += textwidth(rest.substr(0, 1));
            rest.remove_prefix(1);
        }
        if (!rest.empty()) {
            settextjustify(left_text, 1);
            outtextxy(start, cy, rest);
        }
    }
}
