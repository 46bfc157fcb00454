// Vexlo's start-up: the console phase (random seed, configuration), the
// graphics, the opening picture with the about box, the mouse and the network
// named on the command line.  Entry points: vexlo_startup and vexlo_start.
// Sets mouse_ready once the opening picture is done.
#include "shell/shell.h"

#include <ctime>
#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "platform/platform.h"
#include "shell/menus.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// The opening picture inside the drawing area: two lines joining three nodes
// "V", "X" and "3" of types 1, 2 and 3, each in its type's colour and shape.
void opening_picture() {
    set_graph_viewport();
    settextjustify(center_text, 1);
    settextstyle(default_font, horiz_dir, size);
    setcolor(main_fore);
    line(450, 100, 500, 100);
    line(500, 100, 500, 150);
    struct place {
        int x, y;
        const char* name;
        int type;
    };
    constexpr place places[] = {{450, 100, "V", 1}, {500, 100, "X", 2}, {500, 150, "3", 3}};
    for (const place& p : places) {
        node* n = newnode();
        n->name = p.name;
        n->x = p.x;
        n->y = p.y;
        n->type[0] = static_cast<std::int16_t>(p.type);
        n->draw();
        destroy_node(n);
    }
}

}  // namespace

const char* const no_config_notice = "No config.vx3: Display, Style, Save writes one. Hit any key.";

std::int16_t mouse_ready = 0;

void reset_startup_state() {
    mouse_ready = 0;
}

int start_screen() {
    // 5, 6.
    fill_sine();
    set_text_buffer(titlespace, "No title.");
    title = titlespace;
    // 7. Graphics.
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    return graphresult();
}

int vexlo_startup(const startup_args& args) {
    // The lower layers' calls upward (a dialog's redraw, a press on the menu bar).
    install_screen_hooks();
    // 1. The random numbers: the clock, or --seed so that a picture can be repeated.
    vx_srand(args.seed ? *args.seed : static_cast<unsigned>(std::time(nullptr)));
    // 2. No default file name yet.
    set_text_buffer(cur_file, "");
    default_file = cur_file;
    // 3. The configuration file, or the first-start questions, in text mode;
    // started from the desktop there is no terminal to ask on.
    const bool config_found = read_config(!args.desktop);
    if (args.sets)  // the command line's --set lines, over the configuration
        for (const std::string& s : *args.sets) apply_set(s);
    // 4. The screen driver and the stroked font are built in.
    if (registerfarbgidriver() < 0 || registerfarbgifont() < 0)
        console_write(console_out(), "Trouble registering driver or font.\n");
    // 5-7.
    if (const int code = start_screen(); code != gr_ok) {
        console_write(console_out(), std::string("Graphics init error: ") + grapherrormsg(code) + "\n");
        return 1;
    }
    // 8. The empty screen and the first message.
    initscreen();
    cleartop();
    settextstyle(font, horiz_dir, size);
    barmsg("Please wait..");
    // 9. There is always a current graph; releasing a changed one asks to save it.
    save_question = ask_to_save;
    destroy_graph(current_graph);  // the model's empty placeholder, if any
    current_graph = newgraph();
    // 10-13. The about box is drawn and left standing under the opening picture.
    menu_events = 0;
    menu_clean = 0;
    do_about();
    opening_picture();
    menu_clean = 1;
    menu_events = 1;
    mouse_ready = 1;
    // 14. The mouse; without a driver the keyboard alone serves.
    msmouse* m = create_mouse();
    if (!m || !m->initok())
        console_write(console_out(), "This system does not have a mouse.");
    else
        m->reset();
    // 15, 16.  From the desktop without a configuration file, the one line
    // anyone reads says how to make the file (Style's Save writes it).
    barmsg(args.desktop && !config_found ? no_config_notice : "Hit any key to continue.");
    wait_for_key();
    initscreen();
    unset_graph_viewport();
    if (mouse) mouse->showcursor();
    // 17. The network named on the command line, read as its extension says
    // (a bare name missing here may be one of the installed samples).
    if (args.file) read_file(network_path(args.file, installed_examples_dir()).c_str(), 1);
    return 0;
}

int vexlo_start(const startup_args& args) {
    if (const int status = vexlo_startup(args); status != 0) return status;
    event_loop();  // 18. never returns: the program ends through Quit
}
