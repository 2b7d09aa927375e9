# The Debian package of the program, made by CPack from an installation
# under /usr: `cmake --preset package && cmake --build --preset package`,
# then `cpack --preset package` (or `ctest --preset package`, which makes the
# package and checks it).

option(RIZU_DEBIAN_BUILD_FLAGS "Compile and link with the flags of dpkg-buildflags, every hardening on" OFF)
if(RIZU_DEBIAN_BUILD_FLAGS)
  find_program(RIZU_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${RIZU_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE rizu_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${rizu_CPPFLAGS} ${rizu_CXXFLAGS}")
  foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${rizu_LDFLAGS}")
  endforeach()
endif()

# Debian's copyright file goes with every installation.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rizuzidi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Rizu Zidi developers")
set(CPACK_PACKAGE_CONTACT "The Rizu Zidi developers <maintainers@rizuzidi.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "past life reading from the retrograde planets of a birth")
file(READ ${PROJECT_SOURCE_DIR}/packaging/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
find_program(RIZU_DPKG dpkg)
if(RIZU_DPKG)
  execute_process(COMMAND ${RIZU_DPKG} --print-architecture
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.rizuzidi.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Libraries from what the binaries link (among them libqt6svg6, which also
# holds Qt's SVG plugins that draw the program's icon). The atlas and the
# zone history are compiled in: nothing else is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The binaries are stripped, the files that Debian wants compressed are
# compressed and the package's changelog is written in the staging folder,
# just before the package is built.
set(RIZU_DEBIAN_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian_staging.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/rizu_cpack_options.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(RIZU_DEBIAN_CHANGELOG \"${RIZU_DEBIAN_CHANGELOG}\")\n")
include(CPack)
