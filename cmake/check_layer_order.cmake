# Holds the three lists of the layers to one order: the rows of layers.cmake,
# the folders the build adds (the top-level list and each part's list), and
# the rows of the README's layout table. Names the first place they part.
#
#   cmake -DROOT=<source tree> -P check_layer_order.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "check_layer_order: give -DROOT=<source tree>")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

set(table "")
foreach(row IN LISTS RIZU_LAYERS)
  string(REGEX MATCH "^[^|]+" folder "${row}")
  string(STRIP "${folder}" folder)
  list(APPEND table "${folder}")
endforeach()

# The folders the build adds, depth first from the top-level list.
function(added_folders dir prefix out)
  file(STRINGS "${ROOT}/${dir}/CMakeLists.txt" lines REGEX "^[ \t]*add_subdirectory\\(")
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*add_subdirectory\\(([^ )]+).*" "\\1" sub "${line}")
    set(path "${prefix}${sub}")
    if(path IN_LIST table)
      list(APPEND found "${path}")
    elseif(EXISTS "${ROOT}/${path}/CMakeLists.txt" AND NOT path MATCHES "^tests|^bench")
      added_folders("${path}" "${path}/" deeper)
      list(APPEND found ${deeper})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
added_folders("." "" built)

# The README's layout table: its rows up to the tests' row.
file(STRINGS "${ROOT}/README.md" rows REGEX "^\\| `[a-z_/]+/` \\|")
set(readme "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| `([a-z_/]+)/` \\|.*" "\\1" folder "${row}")
  if(folder IN_LIST table)
    list(APPEND readme "${folder}")
  endif()
endforeach()

foreach(name built readme)
  if(NOT "${${name}}" STREQUAL "${table}")
    message(FATAL_ERROR "The layers are not in one order:\n  layers.cmake: ${table}\n  ${name}: ${${name}}")
  endif()
endforeach()
list(LENGTH table count)
message(STATUS "check_layer_order: ${count} layers in one order in layers.cmake, the build and the README")
