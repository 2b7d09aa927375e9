# Qt Test programs of the windows, run on the offscreen platform with the
# message-box, print, URL and place-search services replaced by recorders.
find_package(Qt6 REQUIRED COMPONENTS Test)
find_program(RIZU_PDFTOTEXT pdftotext REQUIRED)

add_library(rizu_gui_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/fake_services.cpp)
target_include_directories(rizu_gui_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(rizu_gui_test_support PUBLIC rizu_desktop Qt6::Test PRIVATE rizu_warnings)
target_compile_definitions(rizu_gui_test_support PRIVATE RIZU_PDFTOTEXT="${RIZU_PDFTOTEXT}")

function(rizu_add_gui_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE rizu_gui_test_support Qt6::Test rizu_warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
