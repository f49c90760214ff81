# Run by CPack on the staged package, before it is packed. Debian keeps
# games in /usr/games, and strips what dh_strip strips: the compiler's
# .comment and .note sections, which say nothing a player needs.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${root}/${CPACK_POMPEL_BINDIR}/pompel)
  message(FATAL_ERROR "the staged package has no ${CPACK_POMPEL_BINDIR}/pompel under ${root}")
endif()
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/${CPACK_POMPEL_BINDIR}/pompel ${root}/games/pompel)
# The directory goes too, once nothing else is in it.
file(GLOB left ${root}/${CPACK_POMPEL_BINDIR}/*)
if(NOT left)
  file(REMOVE_RECURSE ${root}/${CPACK_POMPEL_BINDIR})
endif()
if(CPACK_POMPEL_STRIP)
  execute_process(COMMAND ${CPACK_POMPEL_STRIP} --remove-section=.comment --remove-section=.note ${root}/games/pompel
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
