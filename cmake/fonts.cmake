# Font tables generated at build time from Debian's font packages.
set(VEXLO_FONT_SOURCES "")
