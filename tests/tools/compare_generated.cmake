# Runs a generator into OUTPUT and fails unless the result equals the
# committed COMMITTED byte for byte. TARGET names the build target that
# rewrites the committed file. EPHE, when given, is the generator's
# ephemeris folder. With TZ_VERSION_CHECK the generator reads the tz
# database: when the installed one is not the version the committed file
# names, the comparison cannot hold, and it says so and is skipped.
if(TZ_VERSION_CHECK)
  execute_process(COMMAND ${GENERATOR} --tz-version OUTPUT_VARIABLE installed OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} --tz-version failed with status ${status}")
  endif()
  file(STRINGS ${COMMITTED} header LIMIT_COUNT 6 REGEX "tz database [0-9]+[a-z]")
  string(REGEX MATCH "tz database ([0-9]+[a-z])" found "${header}")
  if(NOT CMAKE_MATCH_1 STREQUAL installed)
    message("SKIPPED: the installed tz database is ${installed}; ${COMMITTED} was made from ${CMAKE_MATCH_1}")
    return()
  endif()
endif()
set(options "")
if(EPHE)
  set(options --ephe ${EPHE})
endif()
execute_process(COMMAND ${GENERATOR} ${options} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed with status ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from a fresh generation (${OUTPUT}); "
                      "rebuild it with: cmake --build --preset generator --target ${TARGET}")
endif()
