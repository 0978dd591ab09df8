# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once the package's files are staged, before it packs them:
# strips the program of its symbols and of the sections Debian leaves out
# of its binaries (.comment, .note), as Debian's own packaging tools do.
file(GLOB_RECURSE staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
list(FILTER staged INCLUDE REGEX "/usr/games/kirr$")
if(NOT staged)
  message(FATAL_ERROR "strip_program: no usr/games/kirr below ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${staged})
  execute_process(COMMAND ${CPACK_KIRR_STRIP} --remove-section=.comment --remove-section=.note ${program}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip_program: ${CPACK_KIRR_STRIP} failed on ${program}")
  endif()
endforeach()
