# The parts that only developers need, the tests and the benchmarks, are
# each asked for with AUTO, ON or OFF:
#   AUTO (the default)  built when what they need is installed; otherwise
#                       one configure line says what is missing and they
#                       are left out, so a plain build needs only the game's
#                       own packages
#   ON                  built, and anything missing is an error: CI asks
#                       for this, so that no test is ever skipped quietly
#   OFF                 left out
# pompel_part_option(NAME DOC) declares NAME as such a setting.
# pompel_decide_part(NAME WHAT MISSING) sets NAME_ENABLED from NAME and the
# list of what is missing for it; WHAT names the part in the message.

function(pompel_part_option name doc)
  set(${name} AUTO CACHE STRING "${doc}: AUTO (when their packages are installed), ON or OFF")
  set_property(CACHE ${name} PROPERTY STRINGS AUTO ON OFF)
endfunction()

function(pompel_decide_part name what missing)
  string(TOUPPER "${${name}}" wanted)
  if(wanted STREQUAL "AUTO")
    if(missing)
      list(JOIN missing ", " missing_text)
      message(STATUS "Leaving out ${what}: missing ${missing_text} (scripts/install-deps.sh --test installs them; -D${name}=OFF quiets this)")
      set(${name}_ENABLED OFF PARENT_SCOPE)
    else()
      set(${name}_ENABLED ON PARENT_SCOPE)
    endif()
  elseif(${name})
    if(missing)
      list(JOIN missing ", " missing_text)
      message(FATAL_ERROR "${name}=ON, but ${what} need what is missing: ${missing_text} (scripts/install-deps.sh --test installs it)")
    endif()
    set(${name}_ENABLED ON PARENT_SCOPE)
  else()
    set(${name}_ENABLED OFF PARENT_SCOPE)
  endif()
endfunction()

# pompel_missing_programs(OUT program...): appends to OUT each program not
# found on the PATH.
function(pompel_missing_programs out)
  set(missing ${${out}})
  foreach(program IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "POMPEL_PROGRAM_${program}" var)
    find_program(${var} ${program})
    if(NOT ${var})
      list(APPEND missing "${program}")
    endif()
  endforeach()
  set(${out} ${missing} PARENT_SCOPE)
endfunction()
