// The state a step of the undo history keeps: the current network as a
// snapshot and the display settings beside it, taken, compared and put back.
// Putting back writes current_graph, the display settings and the palette.
#include "shell/undo.h"

#include "draw/draw.h"
#include "edit/edit.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// The settings colourp and the seven screen colours, in the order of display_state::screen.
std::int16_t* const screen_settings[8] = {&colourp,  &main_bk,       &main_fore, &top_bk,
                                          &top_fore, &top_highlight, &scroll_bk, &scroll_fore};

display_state take_display() {
    display_state d;
    d.node_shape = node_shape;
    d.line_colours = line_colours;
    d.shownames = shownames;
    d.arrows = arrows;
    d.linecolour = linecolour;
    for (int i = 0; i < 8; ++i) d.screen[static_cast<std::size_t>(i)] = *screen_settings[i];
    d.mainpattern = mainpattern;
    d.isolates_hidden = isolates_hidden;
    d.zoomed = zoomed;
    palettetype p{};
    getpalette(&p);
    for (int i = 0; i < 16; ++i) d.palette[static_cast<std::size_t>(i)] = p.colors[i];
    for (int h = 0; h < 64; ++h) getrgbpalette(h, d.hardware[static_cast<std::size_t>(h)].data());
    return d;
}

void put_back_display(const display_state& d) {
    node_shape = d.node_shape;
    line_colours = d.line_colours;
    shownames = d.shownames;
    arrows = d.arrows;
    linecolour = d.linecolour;
    for (int i = 0; i < 8; ++i) *screen_settings[i] = d.screen[static_cast<std::size_t>(i)];
    mainpattern = d.mainpattern;
    isolates_hidden = d.isolates_hidden;
    zoomed = d.zoomed;
    for (int h = 0; h < 64; ++h) {
        const auto& c = d.hardware[static_cast<std::size_t>(h)];
        setrgbpalette(h, c[0], c[1], c[2]);
    }
    for (int i = 0; i < 16; ++i) setpalette(i, d.palette[static_cast<std::size_t>(i)]);
}

}  // namespace

bool take_state(program_state* out) {
    if (!take_snapshot(*current_graph, &out->net)) return false;
    out->display = take_display();
    return true;
}

bool same_state(const program_state& a, const program_state& b) {
    return a.display == b.display && same_network(a.net, b.net);
}

void put_back_state(const program_state& s, const program_state* now) {
    restore_snapshot(current_graph, s.net, now ? &now->net : nullptr);
    put_back_display(s.display);
}

std::size_t state_bytes(const program_state& s) {
    return snapshot_bytes(s.net) - sizeof s.net + sizeof s;
}
