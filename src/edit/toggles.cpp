// The display switches of the Style menu: arrowheads (arrows), node labels
// (shownames), the screen's colour scheme (colourp and the seven screen
// colours) and how line strengths show (linecolour).  Each redraws; the shell
// names the switches' items after the settings.
#include "edit/edit.h"

#include "draw/draw.h"
#include "model/model.h"
#include "ui/settings.h"

void toggle_arrows() {
    arrows = arrows ? 0 : 1;
    display_graph(current_graph);
}

void toggle_names() {
    // The cycle of the label modes: none, initials, numbers, whole names.
    switch (shownames) {
        case 0:
            shownames = 2;
            break;
        case 2:
            shownames = 1;
            break;
        case 1:
            shownames = 3;
            break;
        case 3:
            shownames = 0;
            break;
        default:  // a mode outside the cycle stays
            break;
    }
    display_graph(current_graph);
}

void toggle_colour() {
    colourp = colourp ? 0 : 1;
    set_up_colours();
    display_graph(current_graph);
}

void toggle_lines() {
    linecolour = linecolour ? 0 : 1;
    display_graph(current_graph);
}
