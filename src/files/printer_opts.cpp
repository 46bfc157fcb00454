// The printer options: the tables Psopts and Hpgopts in dialog order and the
// menu commands set_ps_opts and set_hpg_opts, which show them in the option
// dialog.  Both "Title: " rows edit titlespace, so one title serves both pictures.
#include "files/files.h"

#include "ui/options.h"

constinit const optstruct Psopts[psopts_size] = {
    {"Alphabetize nodes?", &alphabetize, nullptr, opt_yesno},
    {"Save names as on screen?", &screen_names, nullptr, opt_yesno},
    {"Encapsulated PS?", &encapsulated, nullptr, opt_yesno},
    {"Landscape?", &landscape, nullptr, opt_yesno},
    {"Font size: ", &fontsize, nullptr, opt_int},
    {"Font margin: ", &fontmargin, nullptr, opt_int},
    {"Line width: ", nullptr, &linewidth, opt_real},
    {"Dotted lines?", &dotted, nullptr, opt_yesno},
    {"Use colour?", &colour, nullptr, opt_yesno},
    {"Width in inches: ", nullptr, &width, opt_real},
    {"Height in inches: ", nullptr, &height, opt_real},
    {"Preserve aspect ratio?", &preserve, nullptr, opt_yesno},
    {"Left of picture on paper: ", nullptr, &left, opt_real},
    {"Bottom of picture on paper: ", nullptr, &bottom, opt_real},
    {"Show title?", &dotitle, nullptr, opt_yesno},
    {"Title: ", nullptr, nullptr, opt_text, titlespace, text_buffer_size},
    {"Show file name?", &dofilename, nullptr, opt_yesno},
};

constinit const optstruct Hpgopts[hpgopts_size] = {
    {"Font size: ", &hpfsize, nullptr, opt_int},
    {"Use colour?", &colour, nullptr, opt_yesno},
    {"Width in inches (0 means don't set): ", nullptr, &hpwidth, opt_real},
    {"Height in inches (0 means don't set): ", nullptr, &hpheight, opt_real},
    {"Show title?", &dotitle, nullptr, opt_yesno},
    {"Title: ", nullptr, nullptr, opt_text, titlespace, text_buffer_size},
    {"Show file name?", &dofilename, nullptr, opt_yesno},
    {"Smoothing angle: ", &hpg_smooth, nullptr, opt_int},
};

void set_ps_opts() {
    do_optset(Psopts, psopts_size);
}

void set_hpg_opts() {
    do_optset(Hpgopts, hpgopts_size);
}
