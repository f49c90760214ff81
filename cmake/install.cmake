# Installing like a Debian game: the binary, a desktop entry and an AppStream
# listing, the icon in two sizes, the message catalogues (po/), manual pages
# in section 6 in English and Japanese, the licence and the changelog; and
# `cpack -G DEB` to package it all, with the program in /usr/games.

include(GNUInstallDirs)

install(TARGETS pompel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/assets/pompel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The software centres' listing (see cmake/metainfo.cmake).
set(POMPEL_SCREENSHOT_URL "" CACHE STRING
    "Web address under which docs/title.png and docs/shift.png are published, for the AppStream listing")
include(${CMAKE_CURRENT_LIST_DIR}/metainfo.cmake)
pompel_metainfo(${CMAKE_BINARY_DIR}/${POMPEL_APPSTREAM_ID}.metainfo.xml "${POMPEL_SCREENSHOT_URL}")
install(FILES ${CMAKE_BINARY_DIR}/${POMPEL_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn from the same constexpr data as the window's own icon, so
# the two never drift apart.
set(POMPEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(POMPEL_ICONS ${POMPEL_ICON_DIR}/pompel-32.png ${POMPEL_ICON_DIR}/pompel-128.png)
add_custom_command(
  OUTPUT ${POMPEL_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POMPEL_ICON_DIR}
  COMMAND pompel-icons ${POMPEL_ICON_DIR}
  DEPENDS pompel-icons
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(pompel-icon-files ALL DEPENDS ${POMPEL_ICONS})
foreach(size 32 128)
  install(FILES ${POMPEL_ICON_DIR}/pompel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME pompel.png)
endforeach()

# The manual pages carry the project's version, and are compressed as
# Debian wants them (see cmake/man_page.cmake).
find_program(POMPEL_GZIP gzip REQUIRED)
set(POMPEL_MAN_PAGES)
foreach(page IN ITEMS "pompel.6;man6" "pompel.ja.6;ja/man6")
  list(GET page 0 source)
  list(GET page 1 section_dir)
  set(output ${CMAKE_BINARY_DIR}/man/${section_dir}/pompel.6.gz)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/docs/${source} -DOUTPUT=${output}
            -DVERSION=${PROJECT_VERSION} -DGZIP=${POMPEL_GZIP}
            -P ${CMAKE_CURRENT_LIST_DIR}/man_page.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${source} ${CMAKE_CURRENT_LIST_DIR}/man_page.cmake
    COMMENT "Making the manual page ${section_dir}/pompel.6"
    VERBATIM)
  list(APPEND POMPEL_MAN_PAGES ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/${section_dir})
endforeach()
add_custom_target(pompel-man ALL DEPENDS ${POMPEL_MAN_PAGES})

# The licence as Debian's machine-readable copyright file, and the changelog,
# in share/doc/pompel.
include(${CMAKE_CURRENT_LIST_DIR}/debian/doc_files.cmake)

# The Debian package.
set(CPACK_PACKAGE_NAME pompel)
set(CPACK_PACKAGE_VENDOR "${POMPEL_CONTACT_NAME}")
set(CPACK_PACKAGE_CONTACT "${POMPEL_CONTACT_NAME} <${POMPEL_CONTACT_MAIL}>")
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
# Debian keeps games in /usr/games; `cmake --install` keeps bin/. The staged
# package is rearranged before CPack packs it.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/games_dir.cmake)
set(CPACK_POMPEL_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_POMPEL_STRIP ${CMAKE_STRIP})

# The font is looked up at run time, so no library check can find it: it is
# always named. The libraries come from dpkg-shlibdeps, with the versions the
# binary really needs, where it is at hand; otherwise they are named too.
set(POMPEL_FONT_DEPENDS fonts-ipafont-gothic)
set(POMPEL_LIBRARY_DEPENDS libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libx11-6 libxi6)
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
