# SPDX-License-Identifier: GPL-3.0-or-later
# Builds <build>/resources: the font with its licence, the generated pictures (every scale) and sounds.
set(KOBBLE_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
file(GLOB KOBBLE_GENERATOR_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*.py)

add_custom_command(
  OUTPUT ${KOBBLE_RESOURCE_DIR}/art.stamp
  COMMAND ${KOBBLE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/artgen.py --out ${KOBBLE_RESOURCE_DIR}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${KOBBLE_RESOURCE_DIR}/art.stamp
  DEPENDS ${KOBBLE_GENERATOR_SOURCES}
  COMMENT "Drawing the game's pictures at every scale")
add_custom_command(
  OUTPUT ${KOBBLE_RESOURCE_DIR}/sound.stamp
  COMMAND ${KOBBLE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/soundgen.py --out ${KOBBLE_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KOBBLE_RESOURCE_DIR}/sound.stamp
  DEPENDS ${KOBBLE_GENERATOR_SOURCES}
  COMMENT "Synthesising the game's sounds")
add_custom_command(
  OUTPUT ${KOBBLE_RESOURCE_DIR}/kobble.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/kobble.ttf
          ${CMAKE_SOURCE_DIR}/resources/kobble.ttf.LICENSE ${KOBBLE_RESOURCE_DIR}/
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/kobble.ttf ${CMAKE_SOURCE_DIR}/resources/kobble.ttf.LICENSE)
add_custom_target(kobble_resources ALL DEPENDS
  ${KOBBLE_RESOURCE_DIR}/art.stamp ${KOBBLE_RESOURCE_DIR}/sound.stamp ${KOBBLE_RESOURCE_DIR}/kobble.ttf)
