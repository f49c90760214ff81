# Installing like a Debian game: the binary, a desktop entry, the icon in two
# sizes, and a manual page in section 6; and `cpack -G DEB` to package it all.

include(GNUInstallDirs)

install(TARGETS pompel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/assets/pompel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is drawn from the same constexpr data as the window's own icon, so
# the two never drift apart.
set(POMPEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(POMPEL_ICONS ${POMPEL_ICON_DIR}/pompel-32.png ${POMPEL_ICON_DIR}/pompel-128.png)
add_custom_command(
  OUTPUT ${POMPEL_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POMPEL_ICON_DIR}
  COMMAND pompel-shots --icons ${POMPEL_ICON_DIR}
  DEPENDS pompel-shots
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(pompel-icons ALL DEPENDS ${POMPEL_ICONS})
foreach(size 32 128)
  install(FILES ${POMPEL_ICON_DIR}/pompel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME pompel.png)
endforeach()

# The manual page carries the project's version. Debian wants it compressed
# with gzip -9n: the n leaves out the name and time, so builds are repeatable.
set(POMPEL_MAN_PAGE ${CMAKE_BINARY_DIR}/man/pompel.6)
configure_file(${PROJECT_SOURCE_DIR}/docs/pompel.6 ${POMPEL_MAN_PAGE} @ONLY)
find_program(POMPEL_GZIP gzip)
if(POMPEL_GZIP)
  add_custom_command(
    OUTPUT ${POMPEL_MAN_PAGE}.gz
    COMMAND ${POMPEL_GZIP} -9nkf ${POMPEL_MAN_PAGE}
    DEPENDS ${POMPEL_MAN_PAGE}
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(pompel-man ALL DEPENDS ${POMPEL_MAN_PAGE}.gz)
  install(FILES ${POMPEL_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  install(FILES ${POMPEL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

# The Debian package.
set(CPACK_PACKAGE_NAME pompel)
set(CPACK_PACKAGE_VENDOR "The pompel developers")
set(CPACK_PACKAGE_CONTACT "The pompel developers <pompel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bicycle shop air pumper, a one-minute arcade job game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # pompel_1.0.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary on the first line itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "ぽこりん　ぺたらん: bicycles roll in on a conveyor and each customer wants
hard, soft or squishy tyres. Work the pump handle with the mouse, grip it
with X, and hand the bicycle back with Z, for as many yen as you can make
in one shift. Blow in too much air and the tyre bursts.")

# The font is looked up at run time, so no library check can find it: it is
# always named. The libraries come from dpkg-shlibdeps, with the versions the
# binary really needs, where it is at hand; otherwise they are named too.
set(POMPEL_FONT_DEPENDS fonts-ipafont-gothic)
set(POMPEL_LIBRARY_DEPENDS libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6)
find_program(POMPEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(POMPEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(POMPEL_DEPENDS ${POMPEL_FONT_DEPENDS})
else()
  set(POMPEL_DEPENDS ${POMPEL_LIBRARY_DEPENDS} ${POMPEL_FONT_DEPENDS})
endif()
list(JOIN POMPEL_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
include(CPack)
