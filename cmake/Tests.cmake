# One test program per folder of tests/, linked with no more than the subsystem it tests, and one benchmark program.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(precompiled_tests OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled_tests PRIVATE ${ENGINE_LIBRARIES} GTest::gmock)
get_target_property(headers precompiled PRECOMPILE_HEADERS)
target_precompile_headers(precompiled_tests PRIVATE ${headers} <gmock/gmock.h>)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC EXCLUDE_FROM_ALL ${support_sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC ${ENGINE_LIBRARIES} GTest::gmock)
target_precompile_headers(test_support REUSE_FROM precompiled_tests)

add_custom_target(tests)

function(add_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}-tests EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${folder}-tests PRIVATE ${ARGN} test_support GTest::gmock_main)
  target_precompile_headers(${folder}-tests REUSE_FROM precompiled_tests)
  add_dependencies(${folder}-tests data)
  add_dependencies(tests ${folder}-tests)
  gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 900)
endfunction()

add_test_folder(engine engine)
add_test_folder(core core)
add_test_folder(server server)
add_test_folder(ui ui PkgConfig::zbar)
add_test_folder(client client desktop server)
add_test_folder(model model)
add_test_folder(battle battle)
add_test_folder(play drive)
add_dependencies(play-tests barricade barricade-drive)
set_source_files_properties(tests/play/ContentTest.cpp PROPERTIES COMPILE_DEFINITIONS SOURCE_DIR="${CMAKE_SOURCE_DIR}")
