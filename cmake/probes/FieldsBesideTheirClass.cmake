# Run as `cmake -DGAME_DIR=<game folder> -P FieldsBesideTheirClass.cmake`: a folder's list of types
# (game/**/*Types.cpp) only names its types; fails, naming the file, when one describes a field,
# a call or a record itself, so that a designer field stays one edit in its class's own files.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE lists ${GAME_DIR}/*Types.cpp)
set(offenders "")
foreach(list_file IN LISTS lists)
  file(STRINGS ${list_file} described REGEX "\\.(Field|Method|Base)[<(]|CURBSIDE_RECORD\\(|ReflectEnum<|Reflect<")
  if(described)
    file(RELATIVE_PATH name ${GAME_DIR} ${list_file})
    list(LENGTH described count)
    list(APPEND offenders "${name}: ${count} lines")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Lists of types that describe fields instead of naming their types:\n  ${text}")
endif()
message(STATUS "Every type describes its own fields")
