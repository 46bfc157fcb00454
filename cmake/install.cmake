# Installing Vexlo like any Linux program (GNUInstallDirs): the program, the
# sample networks it finds from its own place, the manual page, the desktop
# entry and the icon.  The icon is drawn by Vexlo itself at build time: a
# replayed session screenshots a small sociogram (data/icon/), and icon_png
# cuts it out at 48, 128 and 256 pixels; the scalable icon is the same
# sociogram exported as an SVG picture by a batch run.  Everything is made
# inside the build tree; installing only copies.
include(GNUInstallDirs)

# The samples' directory as seen from the installed program's directory.
file(RELATIVE_PATH VEXLO_EXAMPLES_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vexlo/examples)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/shell/examples.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS VEXLO_EXAMPLES_FROM_BIN="${VEXLO_EXAMPLES_FROM_BIN}")

# ---- the icon
set(VEXLO_ICON_DIR ${CMAKE_BINARY_DIR}/icon)
set(VEXLO_ICON_SIZES 48 128 256)
# The icon's square on the screen: 128 screen pixels, so 128 is the screen
# itself, 256 doubles its pixels and 48 blends them.
set(VEXLO_ICON_SIDE 128)
add_executable(icon_png ${CMAKE_SOURCE_DIR}/tools/icon_png.cpp)
target_link_libraries(icon_png PRIVATE PNG::PNG)
# The session runs beside a configuration file of its own, so that it asks no
# question and the user's settings don't change the icon's colours.
file(MAKE_DIRECTORY ${VEXLO_ICON_DIR})
file(WRITE ${VEXLO_ICON_DIR}/config.vx3 "colour = y\n")
add_custom_command(
  OUTPUT ${VEXLO_ICON_DIR}/screen.png
  COMMAND vexlo --seed 1 --script ${CMAKE_SOURCE_DIR}/data/icon/icon.vxs
          --transcript ${VEXLO_ICON_DIR}/transcript.txt ${CMAKE_SOURCE_DIR}/data/icon/icon.vx
  WORKING_DIRECTORY ${VEXLO_ICON_DIR}
  DEPENDS vexlo ${CMAKE_SOURCE_DIR}/data/icon/icon.vxs ${CMAKE_SOURCE_DIR}/data/icon/icon.vx
  COMMENT "Drawing the icon's sociogram"
  VERBATIM)
set(VEXLO_ICONS)
foreach(size ${VEXLO_ICON_SIZES})
  # The search rectangle lies inside the drawing area, clear of its frame and the menu bar.
  add_custom_command(
    OUTPUT ${VEXLO_ICON_DIR}/vexlo-${size}.png
    COMMAND icon_png ${VEXLO_ICON_DIR}/screen.png 8 24 630 470 ${VEXLO_ICON_SIDE} ${size}
            ${VEXLO_ICON_DIR}/vexlo-${size}.png
    DEPENDS icon_png ${VEXLO_ICON_DIR}/screen.png
    COMMENT "Cutting the ${size}-pixel icon"
    VERBATIM)
  list(APPEND VEXLO_ICONS ${VEXLO_ICON_DIR}/vexlo-${size}.png)
  install(FILES ${VEXLO_ICON_DIR}/vexlo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vexlo.png)
endforeach()
# The scalable icon: the sociogram as a vector picture, on the printed page's
# square (the default printer width and height are equal).
add_custom_command(
  OUTPUT ${VEXLO_ICON_DIR}/vexlo.svg
  COMMAND vexlo --seed 1 --export ${VEXLO_ICON_DIR}/vexlo.svg ${CMAKE_SOURCE_DIR}/data/icon/icon.vx
  WORKING_DIRECTORY ${VEXLO_ICON_DIR}
  DEPENDS vexlo ${CMAKE_SOURCE_DIR}/data/icon/icon.vx
  COMMENT "Drawing the scalable icon"
  VERBATIM)
list(APPEND VEXLO_ICONS ${VEXLO_ICON_DIR}/vexlo.svg)
install(FILES ${VEXLO_ICON_DIR}/vexlo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_custom_target(vexlo_icons ALL DEPENDS ${VEXLO_ICONS})

# ---- what is installed
install(TARGETS vexlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vexlo/examples)
install(FILES ${CMAKE_SOURCE_DIR}/doc/vexlo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/data/vexlo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# ---- their tests: the manual page against the program and README, the
# installed tree, and the Debian package.  The package test builds the whole
# program once more (two jobs) and runs alone; it tests no sanitizer, so the
# sanitizer build leaves it out rather than build the same package twice.
if(VEXLO_TESTING)
  add_test(NAME packaging.manual
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/manual.sh $<TARGET_FILE:vexlo> ${CMAKE_SOURCE_DIR})
  add_test(NAME packaging.install
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/install.sh $<TARGET_FILE:vexlo> ${CMAKE_SOURCE_DIR}
                   ${CMAKE_BINARY_DIR})
  set_tests_properties(packaging.manual packaging.install PROPERTIES TIMEOUT 120)
  if(NOT VEXLO_SANITIZE AND NOT VEXLO_FUZZ)
    add_test(NAME packaging.deb
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/package.sh $<TARGET_FILE:vexlo> ${CMAKE_SOURCE_DIR})
    # ctest -LE package leaves it out of a quick run.
    set_tests_properties(packaging.deb PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE LABELS package)
  endif()
endif()
