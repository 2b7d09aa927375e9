# Runs in CPack once the installation sits in the staging folder: strips the
# binaries as Debian does, writes the Debian changelog, and compresses it and
# the manual pages as Debian wants them (gzip -9n, so that one build makes
# the same package as the next).
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${root}")
  message(FATAL_ERROR "no staged installation in ${root}")
endif()

set(VERSION "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
set(changelog "${root}/share/doc/${CPACK_PACKAGE_NAME}/changelog.Debian")
configure_file("${RIZU_DEBIAN_CHANGELOG}" "${changelog}" @ONLY)

file(GLOB_RECURSE manual_pages "${root}/share/man/*")
foreach(file IN LISTS manual_pages changelog)
  if(NOT file MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# Symbols, the compiler's notes and comments go; libraries and modules keep
# what dynamic linking needs.
file(GLOB_RECURSE binaries "${root}/bin/*" "${root}/lib/*")
foreach(file IN LISTS binaries)
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    set(options --remove-section=.comment --remove-section=.note)
    if(file MATCHES "\\.so(\\.|$)")
      list(APPEND options --strip-unneeded)
    endif()
    execute_process(COMMAND strip ${options} "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
