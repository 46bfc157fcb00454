// The drawing area's fill pattern command (Alt+F).  Writes mainpattern.
#include "shell/shell.h"

#include "draw/draw.h"
#include "model/model.h"
#include "ui/options.h"
#include "ui/status.h"

void do_fill() {
    std::int16_t pattern = mainpattern;
    if (read_int(&pattern, "Fill pattern: ") != 2) return;  // Escape, an empty answer or no number
    // Only 0 to 9 name a fill; another number would leave the last fill in force, so it is refused.
    if (pattern < 0 || pattern > 9 || pattern == mainpattern) return;
    mainpattern = pattern;
    display_graph(current_graph);
}
