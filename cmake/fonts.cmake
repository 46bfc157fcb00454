# Font tables generated at build time from Debian's font packages, so that the
# program needs no font file at run time: the 8x8 bitmap font from the console
# fonts (console-setup-linux) and the stroked font from the Hershey fonts
# (hershey-fonts-data).  Sets VEXLO_FONT_SOURCES.
set(VEXLO_BITMAP_FONT /usr/share/consolefonts/Lat15-VGA8.psf.gz CACHE FILEPATH "8x8 PSF font for font 0")
set(VEXLO_STROKE_FONT /usr/share/hershey-fonts/rowmant.jhf CACHE FILEPATH "Hershey font for font 1")
set(VEXLO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${VEXLO_GENERATED_DIR})

add_executable(psf_font_table ${CMAKE_SOURCE_DIR}/tools/psf_font_table.cpp)
add_executable(hershey_font_table ${CMAKE_SOURCE_DIR}/tools/hershey_font_table.cpp)

add_custom_command(
  OUTPUT ${VEXLO_GENERATED_DIR}/bitmap_font.cpp
  COMMAND psf_font_table ${VEXLO_BITMAP_FONT} ${VEXLO_GENERATED_DIR}/bitmap_font.cpp
  DEPENDS psf_font_table ${VEXLO_BITMAP_FONT}
  COMMENT "Generating the 8x8 bitmap font table"
  VERBATIM)
add_custom_command(
  OUTPUT ${VEXLO_GENERATED_DIR}/stroke_font.cpp
  COMMAND hershey_font_table ${VEXLO_STROKE_FONT} ${VEXLO_GENERATED_DIR}/stroke_font.cpp
  DEPENDS hershey_font_table ${VEXLO_STROKE_FONT}
  COMMENT "Generating the stroked font table"
  VERBATIM)

set(VEXLO_FONT_SOURCES ${VEXLO_GENERATED_DIR}/bitmap_font.cpp ${VEXLO_GENERATED_DIR}/stroke_font.cpp)
