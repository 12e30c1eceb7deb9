# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack (CPACK_PROJECT_CONFIG_FILE): the .deb's Depends from dpkg-shlibdeps.
if(CPACK_GENERATOR STREQUAL "DEB")
  # dpkg-shlibdeps wants to run beside a debian/control; an empty one serves.
  file(MAKE_DIRECTORY ${KOBBLE_SHLIBDEPS_DIR}/debian)
  file(TOUCH ${KOBBLE_SHLIBDEPS_DIR}/debian/control)
  execute_process(COMMAND dpkg-shlibdeps -O ${KOBBLE_PROGRAMS}
    WORKING_DIRECTORY ${KOBBLE_SHLIBDEPS_DIR} OUTPUT_VARIABLE found ERROR_VARIABLE messages RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${messages}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" libraries "${found}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${libraries}, ${KOBBLE_OTHER_DEPENDS}")
endif()
