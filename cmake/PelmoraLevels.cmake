# Building blocks of the level units: a unit's sources are the files of its own folder and of
# the subfolders that are no unit of their own, so a file can belong to one unit only.

function(pelmora_unit_sources out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.qrc)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(unit_file ${nested})
    get_filename_component(unit_dir ${unit_file} DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${unit_dir}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library of one level, warnings on, reachable as "<folder>/<file>.h" from src/.
function(pelmora_level_unit name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  pelmora_unit_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PELMORA_SOURCE_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_property(GLOBAL APPEND PROPERTY PELMORA_UNIT_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
