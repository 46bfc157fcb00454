// The one reset of all program-wide state (each module resets its own) and
// the hooks through which the lower layers reach the shell and the picture.
#include "shell/shell.h"

#include "draw/draw.h"
#include "draw/morph.h"
#include "edit/edit.h"
#include "files/files.h"
#include "interact/interact.h"
#include "layout/layout.h"
#include "measures/measures.h"
#include "model/model.h"
#include "platform/platform.h"
#include "shell/menus.h"
#include "shell/undo.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"
#include "ui/unattended.h"

void install_screen_hooks() {
    dialog_redraw = display_graph;
    menu_bar_press = press_on_bar;
    name_deference_item = name_deference_in_menu;
    network_saved = remember_saved_point;
}

void reset_program_state() {
    reset_mouse_state();
    reset_platform_state();
    reset_model_state();
    reset_screen_state();
    reset_colour_state();
    reset_settings_state();
    reset_printer_settings();
    reset_status_state();
    reset_dialog_state();
    reset_draw_state();
    reset_morph_state();
    reset_load_state();
    reset_gif_state();
    reset_picture_state();
    reset_unattended_state();
    reset_layout_state();
    reset_startup_state();
    reset_edit_state();
    reset_menu_state();
    reset_measures_state();
    reset_matrix_state();
    reset_canvas_state();
    reset_undo_state();
    install_screen_hooks();
}
