# The tool's header-only libraries, CLI11 and nlohmann-json, for a cross
# build: the headers of the machine's Debian packages. Their CMake packages
# would add the machine's whole include folder, whose C library headers
# would then stand before the target's; so only the libraries' own header
# folders are linked into the build tree, and targets of the same names as
# the packages' point there.
set(RIZU_HOST_INCLUDE_DIR /usr/include CACHE PATH "Where the machine's CLI/ and nlohmann/ header folders are")
set(rizu_staged_headers ${PROJECT_BINARY_DIR}/host_headers)
file(MAKE_DIRECTORY ${rizu_staged_headers})
foreach(library_and_folder "CLI11::CLI11|CLI|CLI.hpp" "nlohmann_json::nlohmann_json|nlohmann|json.hpp")
  string(REPLACE "|" ";" parts "${library_and_folder}")
  list(GET parts 0 target)
  list(GET parts 1 folder)
  list(GET parts 2 header)
  if(NOT EXISTS ${RIZU_HOST_INCLUDE_DIR}/${folder}/${header})
    message(FATAL_ERROR "${RIZU_HOST_INCLUDE_DIR}/${folder}/${header} is missing (scripts/bootstrap.sh installs it)")
  endif()
  file(CREATE_LINK ${RIZU_HOST_INCLUDE_DIR}/${folder} ${rizu_staged_headers}/${folder} SYMBOLIC)
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${rizu_staged_headers})
  endif()
endforeach()
