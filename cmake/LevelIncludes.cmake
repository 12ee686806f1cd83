# Fails when a source file includes a header of a level above its own. Run as
#   cmake -DSOURCE_ROOT=<src> -P LevelIncludes.cmake
# The table is the order of the levels: a folder may include the folders of its own row and
# of the rows above it, nothing below.
set(levels
  "utils|models"
  "services/payroll"
  "theme|services/platform|services"
  "db"
  "state"
  "ui/platform|ui"
  "module")

# The level of a path relative to the source root; the longest folder prefix decides.
function(level_of path out)
  set(best -1)
  set(best_len 0)
  set(index 0)
  foreach(row ${levels})
    string(REPLACE "|" ";" folders "${row}")
    foreach(folder ${folders})
      string(LENGTH "${folder}" len)
      if(path MATCHES "^${folder}/" AND len GREATER best_len)
        set(best ${index})
        set(best_len ${len})
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  if(best EQUAL -1 AND NOT path MATCHES "/")
    # Files beside the folders are the module's entry.
    set(best 6)
  endif()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.cpp ${SOURCE_ROOT}/*.h)
set(faults "")
foreach(source ${sources})
  level_of(${source} own)
  if(own EQUAL -1)
    list(APPEND faults "${source}: belongs to no level")
    continue()
  endif()
  file(STRINGS ${SOURCE_ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT EXISTS ${SOURCE_ROOT}/${header})
      continue()
    endif()
    level_of(${header} theirs)
    if(theirs GREATER own)
      list(APPEND faults "${source}: includes ${header} of a higher level")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes across levels:\n${text}")
endif()
message(STATUS "Every include points to the same level or a lower one.")
