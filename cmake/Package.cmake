# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB`: a Debian package from the install rules. No maintainer scripts: the desktop's
# caches (applications, MIME types, icons, manual pages) are refreshed by the triggers of the
# packages that own them. The first start still writes its records into the user's folders only.
set(CPACK_PACKAGE_NAME kobble)
set(CPACK_PACKAGE_VENDOR "Wobblewing Games")
set(CPACK_PACKAGE_CONTACT "ZORTA Kobble developers <kobble@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of clearing a board of coloured pieces")
set(CPACK_PACKAGE_DESCRIPTION [=[
ZORTA Kobble PC is a puzzle game on a board of 10 by 10 pieces in four
colours: click a group of joined pieces of one colour to select it, click
again to remove it; big groups and emptied columns score high.

It offers an endless ladder of levels, a practice board, games of two to
four people or computer opponents on one board, and challenges by e-mail
with friends on other machines, with high-score tables and ratings. The
kobble-tool program replays moves, reads the game's files and collates
mailed-in scores.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/kobble/")
# Opening web pages and the mail program, refreshing the user's caches. (The desktop folder is read
# from user-dirs.dirs by the game itself.)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "default-mta | mail-transport-agent")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The pictures are PNG files already: gzip packs them as small as xz does, in far less time.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)

# Depends: the libraries dpkg-shlibdeps finds for the two programs, read when cpack runs, SDL2_ttf
# (loaded when text is first drawn, so dpkg-shlibdeps cannot see it; 2.0.18 brought the sizes by
# resolution the game sets) and the panel's face. (CPack's own SHLIBDEPS first runs `file` on each
# of the ~1500 pictures: minutes.)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake CONTENT "\
set(KOBBLE_PROGRAMS \"$<TARGET_FILE:kobble>\" \"$<TARGET_FILE:kobble-tool>\")
set(KOBBLE_OTHER_DEPENDS \"libsdl2-ttf-2.0-0 (>= 2.0.18), fonts-liberation\")
set(KOBBLE_SHLIBDEPS_DIR \"${CMAKE_BINARY_DIR}/shlibdeps\")
include(\"${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)

# Games belong in /usr/games by Debian's policy; these go to /usr/bin, where every shell (root's and
# sudo's included) finds `kobble` and `kobble-tool`, and lintian is told so. Only the .deb carries
# that note: it is added to the package's staging folder, not to every `cmake --install`.
set(CPACK_KOBBLE_LINTIAN_OVERRIDES ${CMAKE_SOURCE_DIR}/data/deb/lintian-overrides)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageStaging.cmake)
include(CPack)
