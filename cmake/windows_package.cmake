# The Windows download: a ZIP made by CPack from the installation, with the
# programs at its top, a short README, the program's licence with the
# GeoNames credit, and the licences of what is compiled into the programs:
# `cpack --preset windows` after `cmake --build --preset windows`.

# The programs at the top of the folder, not in bin/.
set(CMAKE_INSTALL_BINDIR .)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME copyright.txt)

# The licences of the libraries compiled into the programs: from their
# Debian packages in the cross build; a build on Windows names its own.
set(rizu_debian_licenses
    "CLI11=/usr/share/doc/libcli11-dev/copyright"
    "JSON-for-Modern-CPP=/usr/share/doc/nlohmann-json3-dev/copyright"
    "MinGW-w64-runtime=/usr/share/doc/mingw-w64-x86-64-dev/copyright")
set(rizu_default_licenses "")
if(CMAKE_CROSSCOMPILING)
  set(rizu_default_licenses "${rizu_debian_licenses}")
endif()
set(RIZU_THIRD_PARTY_LICENSES "${rizu_default_licenses}"
    CACHE STRING "NAME=FILE pairs: the licence files of the libraries compiled in, put into licenses/NAME.txt")
if(NOT RIZU_THIRD_PARTY_LICENSES)
  message(WARNING "RIZU_THIRD_PARTY_LICENSES is empty: the ZIP will carry no licence of the libraries compiled in")
endif()
foreach(pair IN LISTS RIZU_THIRD_PARTY_LICENSES)
  string(REGEX MATCH "^([^=]+)=(.+)$" matched "${pair}")
  if(NOT matched OR NOT EXISTS "${CMAKE_MATCH_2}")
    message(FATAL_ERROR "RIZU_THIRD_PARTY_LICENSES: no licence file in '${pair}'")
  endif()
  install(FILES "${CMAKE_MATCH_2}" DESTINATION licenses RENAME "${CMAKE_MATCH_1}.txt")
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME rizuzidi-cli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Rizu Zidi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "past life reading from the retrograde planets of a birth")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(RIZU_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
include(CPack)
