// Placeholder until the input layer lands.
#include "platform/platform_internal.h"
void reset_input_state() {}
