# Runs a generator into OUTPUT and fails unless the result equals the
# committed COMMITTED byte for byte. TARGET names the build target that
# rewrites the committed file.
execute_process(COMMAND ${GENERATOR} --ephe ${EPHE} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed with status ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} differs from a fresh generation (${OUTPUT}); "
                      "rebuild it with: cmake --build --preset generator --target ${TARGET}")
endif()
