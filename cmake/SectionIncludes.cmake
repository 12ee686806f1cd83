# Fails when a screen section includes a file of another section. Run as
#   cmake -DSOURCE_ROOT=<src> -P SectionIncludes.cmake
# The rooms below the sections are shared by all of them and name no section; a section names
# only its own files and those rooms. The hubs, which put sections together, may name any.
cmake_minimum_required(VERSION 3.25)

# The shared rooms from the lowest up: a room names only itself and the rooms before it.
set(shared_rooms platform layout signature components documents)
# The shell's frame and the section pages that hold other sections' screens as their tabs.
set(hub_folders shell)
set(hub_files ui/payroll/payroll_hub_screen.cpp ui/work/work_hub_screen.cpp
  ui/master/master_screen.cpp ui/dashboard/dashboard_screen.cpp)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/ui/*.cpp ${SOURCE_ROOT}/ui/*.h)
set(faults "")
foreach(source ${sources})
  if(NOT source MATCHES "^ui/([a-z_]+)/")
    list(APPEND faults "${source}: lies loose in ui/; it belongs in a section or a shared room")
    continue()
  endif()
  set(own ${CMAKE_MATCH_1})
  if(own IN_LIST hub_folders OR source IN_LIST hub_files)
    continue()
  endif()
  file(STRINGS ${SOURCE_ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"ui/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"ui/([a-z_]+)/.*" "\\1" theirs "${line}")
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    list(FIND shared_rooms ${own} own_rank)
    list(FIND shared_rooms ${theirs} their_rank)
    if(theirs STREQUAL own OR (their_rank GREATER -1 AND own_rank EQUAL -1))
      continue()
    endif()
    if(their_rank GREATER -1 AND their_rank LESS own_rank)
      continue()
    endif()
    if(their_rank GREATER own_rank)
      list(APPEND faults "${source}: the shared room ${own} includes ${header} of the room above it")
    elseif(own IN_LIST shared_rooms)
      list(APPEND faults "${source}: a shared room includes ${header} of a section")
    else()
      list(APPEND faults "${source}: includes ${header} of the section ${theirs}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes across sections:\n${text}")
endif()
