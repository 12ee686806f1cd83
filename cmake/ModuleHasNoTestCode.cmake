# Fails when the module carries a test double. Run as
#   cmake -DMODULE=<data/app.so> -P ModuleHasNoTestCode.cmake
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -C ${MODULE} OUTPUT_VARIABLE symbols RESULT_VARIABLE status
  ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT symbols MATCHES "HrStore")
  # A module without a readable symbol table would pass below without proving anything.
  message(FATAL_ERROR "nm could not list the symbols of ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]*Scripted[A-Za-z]*[^\n]*" doubles "${symbols}")
if(doubles)
  list(LENGTH doubles count)
  list(GET doubles 0 first)
  message(FATAL_ERROR "${MODULE} carries ${count} symbols of test doubles, e.g.\n${first}")
endif()
