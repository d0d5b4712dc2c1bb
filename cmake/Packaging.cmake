# SPDX-License-Identifier: GPL-3.0-or-later
# `make deb`: a binary Debian package made by CPack from this build's own
# binaries, so making it takes seconds and needs no second build.
include(GNUInstallDirs)
# The package is made from binaries already built (`make deb` builds first), so
# CPack need not walk the whole build again before installing them.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# What Debian asks of every package beyond the program itself.
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/tapstorm)
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip --best --no-name --stdout ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(tapstorm_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog} DESTINATION ${doc_folder})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tapstorm-session COMPONENT session)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tapstorm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Debian requires a maintainer address; the project has no mailbox, so the
# address sits under the reserved .invalid domain rather than pretend to be read.
set(CPACK_PACKAGE_CONTACT "The Tapstorm developers <maintainer@tapstorm.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard and mouse toy for very young children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Every key press and every left or right click answers at once: a huge
letter or digit, a filled box or a filled ellipse lands in a random colour
on a light-blue window, and a sound plays. Made for babies and toddlers who
want to bang on the keyboard; ships with its own sounds.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries the program links come from dpkg-shlibdeps. Qt's Wayland plugin is
# loaded, not linked, and is needed all the same: without it Qt falls back to
# Xwayland, where the child lock can neither hold the compositor's shortcuts
# nor cover every screen. Recommended, also used without linking: the font the
# glyphs are drawn in (Helvetica, which fontconfig maps to Nimbus Sans), the
# theme's bell for files that are not sounds, and Qt's translations of its own
# dialog texts (without them those stay English).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "qt6-wayland")
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS "fonts-urw-base35, sound-theme-freedesktop, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackConfig.cmake)

# Two packages: the toy (every file without a component of its own) and
# tapstorm-session, the toy's own login session under the kiosk compositor
# cage, which needs Xwayland to start. The toy itself never pulls in a
# compositor, and the session leaves the toy's recommendations to the toy.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified session)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME tapstorm)
set(CPACK_DEBIAN_SESSION_PACKAGE_NAME tapstorm-session)
set(CPACK_DEBIAN_SESSION_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_SESSION_PACKAGE_DEPENDS "tapstorm (= ${PROJECT_VERSION}), cage, xwayland")
set(CPACK_DEBIAN_SESSION_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_SESSION_DESCRIPTION "The toy's own login session: an entry in the display manager's session
list that runs only the locked toy under cage, a kiosk compositor without
shortcuts and without console switching. Holding Ctrl+Alt+Shift+P for 3
seconds ends the toy and with it the session.")
include(CPack)
