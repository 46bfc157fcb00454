// The one reset of all program-wide state; each module resets its own.
#include "shell/shell.h"

#include "draw/draw.h"
#include "files/files.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"

void reset_program_state() {
    reset_mouse_state();
    reset_platform_state();
    reset_model_state();
    reset_draw_state();
    reset_dialog_state();
    reset_display_state();
    reset_status_state();
    reset_scrollbar_state();
    reset_settings_state();
    reset_printer_settings();
    reset_menu_state();
}
