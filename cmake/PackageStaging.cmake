# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the install rules have filled the staging folder: what only the .deb carries.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(overrides ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides)
  file(MAKE_DIRECTORY ${overrides})
  file(COPY_FILE ${CPACK_KOBBLE_LINTIAN_OVERRIDES} ${overrides}/kobble)
endif()
