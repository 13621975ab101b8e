# SPDX-FileCopyrightText: 2026 The Quillmoor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cpack builds the Debian package from the install rules above, always under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillmoor developers <maintainers@quillmoor.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "viewer for programming questions and answers in Simplified Chinese")
# cpack puts the summary in front and indents the lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Quillmoor browses a read-only collection of programming questions and
answers in Simplified Chinese, in code page 936 (GBK): a forum archive of
18 index pages and a collection of short articles in 23 categories. A small
sample collection comes with it.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLMOOR_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The libraries come from the built binary through dpkg-shlibdeps. What it cannot see: the
# platform plugin Qt loads at run time (libqt6gui6 only recommends it), and the fonts that
# Fonts.cpp maps the layout's font names to. On Wayland without an X server Qt needs its
# Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-arphic-uming, fonts-arphic-ukai, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# cpack -B puts it elsewhere.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
