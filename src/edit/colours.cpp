// The colour and shape choosers of the Style menu: a type's colour (the
// network's colours, with colchanged and changed) and shape (node_shape), a
// line strength's colour (line_colours), a screen colour (through
// parse_option) and a palette entry's components (the platform's palette).
#include "edit/edit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "draw/draw.h"
#include "edit/edit_internal.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

constexpr int strengths_coloured = 10;  // strengths 1 to 10 have a colour of their own
constexpr int rgb_max = 63;             // largest component of a palette colour

// Offers the 16 colour names under msg; def is preselected (-1: none).  The choice, or -1.
int choose_colour(const std::string& msg, int def) {
    return dialog_box(msg.c_str(), colormap, 16, nullptr, def >= 0 && def < 16 ? def : -1);
}

// The name of value v of the current field.
std::string value_name(const graph* g, int v) {
    const auto& name = g->types[field_in_force(g)][v];
    return name ? *name : "";
}

// The line strength typed at prompt, asked again while it is not 1 to 10; none after Escape.
std::optional<int> ask_strength() {
    const std::string out_of_range =
        "Please type an integer between 1 and " + std::to_string(strengths_coloured);
    std::string prompt = "Line strength to change colour for: ";
    for (;;) {
        const std::optional<std::string> answer = bargets(prompt);
        if (!answer) return std::nullopt;
        std::string_view text = *answer;
        int s = 0;
        if (take_number(&text, &s) && s >= 1 && s <= strengths_coloured) return s;
        info_box(out_of_range.c_str());
        prompt = out_of_range;
    }
}

}  // namespace

void type_colours() {
    graph* g = current_graph;
    const int v = query_type("Type to change colour for:");
    if (v < 0) return;
    const int f = field_in_force(g);
    const int chosen = choose_colour("New colour for " + value_name(g, v), g->colours[f][v]);
    if (chosen < 0) return;
    // Also the colour it had: the choice itself is what the file is to keep.
    g->colchanged = 1;
    g->changed = 1;
    g->colours[f][v] = static_cast<std::int16_t>(chosen);
    display_graph(g);
}

void type_shape() {
    const int v = query_type("Type to change shape for:");
    if (v < 0) return;
    const std::string msg = "New shape for " + value_name(current_graph, v) + ":";
    const int def = node_shape[v] >= 0 && node_shape[v] < nshapes ? node_shape[v] : -1;
    const int chosen = dialog_box(msg.c_str(), shapenames, nshapes, nullptr, def);
    if (chosen < 0 || chosen == node_shape[v]) return;
    node_shape[v] = static_cast<std::int16_t>(chosen);
    display_graph(current_graph);
}

void set_line_col() {
    const std::optional<int> s = ask_strength();
    if (!s) return;
    const int chosen =
        choose_colour("New colour for line strength " + std::to_string(*s), line_colours[*s - 1]);
    if (chosen >= 0) line_colours[*s - 1] = static_cast<std::int16_t>(chosen);
    display_graph(current_graph);
}

void set_opt_col(std::string_view name) {
    const optstruct* row = nullptr;
    for (const optstruct& r : opts) {
        if (name == r.name) {
            row = &r;
            break;
        }
    }
    const int current = row && row->ival ? *row->ival : -1;
    const int chosen = choose_colour("Select " + std::string(name), current);
    if (chosen < 0 || chosen == current) return;
    parse_option(std::string(name) + " = " + colormap[chosen]);
}

void fine_control() {
    const int entry = choose_colour("Select colour to alter", -1);
    if (entry < 0) return;
    const std::optional<std::string> answer = bargets("RGB (each from 0 to 63): ");
    if (!answer) return;
    std::string_view text = *answer;
    int rgb[3];
    for (int& c : rgb) {
        if (!take_number(&text, &c)) return;
        c = std::clamp(c, 0, rgb_max);  // the palette takes 0 to 63; the notice shows what it got
    }
    palettetype palette;
    getpalette(&palette);
    setrgbpalette(palette.colors[entry], rgb[0], rgb[1], rgb[2]);
    info_box(("Color is [" + std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," +
              std::to_string(rgb[2]) + "]")
                 .c_str());
}
