// Shared between the dialog files: drawing one visible button of the open
// dialog in its normal or highlighted colours.
#pragma once

#include "ui/dialog.h"

// Draws visible slot k of dialogboxes for the box at (left, top): in normal
// colours or highlighted (under a pressed pointer), with the default frame
// again when it shows label def.
void draw_slot(int slot, bool highlighted, int left, int top, int def);
