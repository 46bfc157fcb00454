// The printer settings of the PostScript and HP-GL exports (with the two the
// network file writers read too), with their start-up values; opts names some
// of them so that configuration and network files and the command line can set them.
#include "ui/settings.h"

std::int16_t alphabetize = 0;
std::int16_t screen_names = 0;
std::int16_t encapsulated = 0;
std::int16_t fontsize = 12;
std::int16_t fontmargin = 3;
float linewidth = 0.5f;
std::int16_t colour = 0;
float width = 5.0f;
float height = 5.0f;
std::int16_t preserve = 0;
float left = 1.0f;
float bottom = 1.0f;
std::int16_t landscape = 0;
std::int16_t dotted = 0;
std::int16_t dotitle = 0;
std::int16_t dofilename = 0;
std::int16_t hpfsize = 10;
float hpwidth = 0.0f;
float hpheight = 0.0f;
std::int16_t hpg_smooth = 5;
const char* const fontname = "Times-Roman";

void reset_printer_settings() {
    alphabetize = 0;
    screen_names = 0;
    encapsulated = 0;
    fontsize = 12;
    fontmargin = 3;
    linewidth = 0.5f;
    colour = 0;
    width = 5.0f;
    height = 5.0f;
    preserve = 0;
    left = 1.0f;
    bottom = 1.0f;
    landscape = 0;
    dotted = 0;
    dotitle = 0;
    dofilename = 0;
    hpfsize = 10;
    hpwidth = 0.0f;
    hpheight = 0.0f;
    hpg_smooth = 5;
}
