# Fails when the module carries a test double. Run as
#   cmake -DMODULE=<data/app.so> -DDOUBLES_DIR=<tests/support> -P ModuleHasNoTestCode.cmake
# A test double is a class of the test kit that stands in for one of the program's own: one
# declared in a header of DOUBLES_DIR over a base that is not the test framework's.
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -C ${MODULE} OUTPUT_VARIABLE symbols RESULT_VARIABLE status
  ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT symbols MATCHES "HrStore")
  # A module without a readable symbol table would pass below without proving anything.
  message(FATAL_ERROR "nm could not list the symbols of ${MODULE}")
endif()

file(GLOB headers ${DOUBLES_DIR}/*.h)
set(doubles "")
foreach(header ${headers})
  file(STRINGS ${header} lines REGEX "^(class|struct) [A-Za-z_]+[^;]*: *public")
  foreach(line ${lines})
    if(line MATCHES ": *public *::testing::")
      continue()
    endif()
    string(REGEX REPLACE "^(class|struct) ([A-Za-z_]+).*" "\\2" name "${line}")
    list(APPEND doubles ${name})
  endforeach()
endforeach()
if(NOT doubles)
  # A kit without doubles would pass below without proving anything.
  message(FATAL_ERROR "no test doubles found in ${DOUBLES_DIR}")
endif()

set(found "")
foreach(name ${doubles})
  string(REGEX MATCH "[^\n]*[^A-Za-z_]${name}::[^\n]*" first "${symbols}")
  if(first)
    list(APPEND found "${name}, e.g. ${first}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "${MODULE} carries symbols of test doubles:\n${text}")
endif()
list(JOIN doubles ", " names)
message(STATUS "${MODULE} carries none of ${names}.")
