# no_parent_includes.cmake - fails when a source file below DIR includes a
# header by a path that climbs out of its folder ("../"), which would reach a
# layer's headers past the include folders that keep the layers apart.
#   cmake -DDIR=src -P tools/fence/no_parent_includes.cmake
file(GLOB_RECURSE sources "${DIR}/*.cpp" "${DIR}/*.h")
set(found "")
foreach(source ${sources})
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\./")
  foreach(line ${lines})
    string(APPEND found "${source}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "includes that climb out of their folder:\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, no include climbs out of its folder")
