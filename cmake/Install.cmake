# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install`: the programs, their resources and the desktop's files in their FHS places.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(KOBBLE_DATA_SOURCE_DIR ${CMAKE_SOURCE_DIR}/data)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man ${CMAKE_BINARY_DIR}/doc)

# The installed game finds its resources from its own place, so any prefix (and DESTDIR) works.
file(RELATIVE_PATH KOBBLE_DATADIR_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kobble)
target_compile_definitions(kobble_platform PRIVATE
  KOBBLE_INSTALL_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}/kobble"
  KOBBLE_DATADIR_FROM_BINDIR="${KOBBLE_DATADIR_FROM_BINDIR}")

# The first start writes these same desktop entry and MIME package into the user's own folders.
file(READ ${KOBBLE_DATA_SOURCE_DIR}/kobble.desktop KOBBLE_DESKTOP_ENTRY)
file(READ ${KOBBLE_DATA_SOURCE_DIR}/kobble.mime.xml KOBBLE_MIME_PACKAGE)
configure_file(${CMAKE_SOURCE_DIR}/system/DesktopFiles.h.in ${KOBBLE_GENERATED_DIR}/kobble_files/system/DesktopFiles.h @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${KOBBLE_DATA_SOURCE_DIR}/kobble.desktop ${KOBBLE_DATA_SOURCE_DIR}/kobble.mime.xml)

install(TARGETS kobble kobble-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build's bookkeeping stays behind; the font's licence goes into the copyright file.
install(DIRECTORY ${KOBBLE_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kobble
  PATTERN "*.stamp" EXCLUDE PATTERN "*.LICENSE" EXCLUDE PATTERN "manifest.txt" EXCLUDE)

install(FILES ${KOBBLE_DATA_SOURCE_DIR}/kobble.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KOBBLE_DATA_SOURCE_DIR}/kobble.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME kobble.xml)
install(FILES ${KOBBLE_DATA_SOURCE_DIR}/io.github.kobble.Kobble.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The game's icon is drawn at each of the four scales: 32, 64, 96 and 128 pixels.
foreach(scale 1 2 3 4)
  math(EXPR size "32 * ${scale}")
  install(FILES ${KOBBLE_RESOURCE_DIR}/art/s${scale}/icon_31235.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kobble.png)
endforeach()

# Manual pages from their scdoc sources, compressed as Debian wants them (no name, no time stamp).
find_program(KOBBLE_SCDOC scdoc REQUIRED)
set(KOBBLE_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(KOBBLE_MAN_PAGES)
foreach(page kobble.6 kobble-tool.1)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  add_custom_command(
    OUTPUT ${KOBBLE_MAN_DIR}/${page} ${KOBBLE_MAN_DIR}/${page}.gz
    COMMAND sh -c "${KOBBLE_SCDOC} < ${CMAKE_SOURCE_DIR}/man/${page}.scd > ${KOBBLE_MAN_DIR}/${page}"
    COMMAND sh -c "gzip -9n < ${KOBBLE_MAN_DIR}/${page} > ${KOBBLE_MAN_DIR}/${page}.gz"
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}.scd
    COMMENT "Writing the manual page ${page}" VERBATIM)
  list(APPEND KOBBLE_MAN_PAGES ${KOBBLE_MAN_DIR}/${page}.gz)
  install(FILES ${KOBBLE_MAN_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

# The package's documents: the changelog, and the copyright of the game and of its font.
file(READ ${KOBBLE_DATA_SOURCE_DIR}/deb/copyright.in KOBBLE_COPYRIGHT)
file(READ ${CMAKE_SOURCE_DIR}/resources/kobble.ttf.LICENSE KOBBLE_FONT_COPYRIGHT)
string(REGEX REPLACE "^.*\nFiles: \\*\n" "Files: usr/share/kobble/kobble.ttf\n" KOBBLE_FONT_COPYRIGHT "${KOBBLE_FONT_COPYRIGHT}")
file(WRITE ${CMAKE_BINARY_DIR}/doc/copyright "${KOBBLE_COPYRIGHT}${KOBBLE_FONT_COPYRIGHT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${KOBBLE_DATA_SOURCE_DIR}/deb/copyright.in ${CMAKE_SOURCE_DIR}/resources/kobble.ttf.LICENSE)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND sh -c "gzip -9n < ${KOBBLE_DATA_SOURCE_DIR}/deb/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz"
  DEPENDS ${KOBBLE_DATA_SOURCE_DIR}/deb/changelog VERBATIM)
add_custom_target(kobble_install_docs ALL DEPENDS ${KOBBLE_MAN_PAGES} ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
