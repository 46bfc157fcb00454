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
}
