// libFuzzer target for the settings parser and the configuration reader: the
// input is given to parse_option as one line and to apply_config_text as a
// whole configuration file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/files.h"
#include "ui/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Only the settings the two readers write start afresh (the whole program reset is slow).
    reset_colour_state();
    reset_settings_state();
    reset_printer_settings();
    parse_option(text);
    apply_config_text(text);
    return 0;
}
