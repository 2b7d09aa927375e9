# Installs the build into a scratch prefix and checks that the desktop
# program arrives with its menu entry, icon and metainfo.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
include(GNUInstallDirs)
foreach(file
    "${CMAKE_INSTALL_BINDIR}/rizuzidi"
    "${CMAKE_INSTALL_DATADIR}/applications/example.rizuzidi.Rizuzidi.desktop"
    "${CMAKE_INSTALL_DATADIR}/metainfo/example.rizuzidi.Rizuzidi.metainfo.xml"
    "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/example.rizuzidi.Rizuzidi.svg")
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${PREFIX}/${CMAKE_INSTALL_BINDIR}" OR EXISTS "${PREFIX}/${CMAKE_INSTALL_BINDIR}/rizuzidi-screenshots")
  message(FATAL_ERROR "the screenshot tool must not be installed")
endif()
