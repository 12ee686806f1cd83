# Fails when a screen names a database connection. Run as
#   cmake -DSOURCE_ROOT=<src> -P ScreensReachNoConnection.cmake
# Screens read through the const store and write through HrController; `db()` is the door past
# both, so no file under ui/ may name it, even where it would compile.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/ui/*.cpp ${SOURCE_ROOT}/ui/*.h)
set(faults "")
foreach(source ${sources})
  file(STRINGS ${SOURCE_ROOT}/${source} lines REGEX "(\\.|->)db\\(\\)")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(APPEND faults "${source}: ${line}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Screens that name a database connection:\n${text}")
endif()
message(STATUS "No screen names a database connection.")
