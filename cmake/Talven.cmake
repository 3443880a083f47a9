# Helpers shared by every folder's CMakeLists.txt.

# talven_core_library(NAME SOURCES a.cpp b.cpp DEPS other_lib)
# A core library: plain C++, never Qt. Includes are written from src/ ("model/Foo.h").
function(talven_core_library name)
    cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    # The core must stay free of Qt: refuse to build if Qt leaks in.
    target_compile_definitions(${name} PRIVATE TALVEN_CORE=1)
    set_property(GLOBAL APPEND PROPERTY TALVEN_CORE_LIBS ${name})
endfunction()

# talven_ui_library(NAME SOURCES ... DEPS ...): windows and dialogs, linked only by talven.
function(talven_ui_library name)
    cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS} Qt6::Widgets Qt6::PrintSupport)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# What every test runs with: the built programs, no display, and a state folder of the build's
# own, so that no log or link trace of a test lands in the home folder.
set(TALVEN_AMBIENTE_TEST
    "TALVEN_BIN_DIR=${PROJECT_BINARY_DIR}/bin;QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${PROJECT_BINARY_DIR}/tests-state")

# talven_gtest(NAME SOURCES ... LIBS ...): one GoogleTest binary, its cases registered with ctest.
function(talven_gtest name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} talven_test_support GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${TALVEN_AMBIENTE_TEST}")
endfunction()

# talven_qtest(NAME SOURCES ... LIBS ...): one QtTest binary driving real windows offscreen.
function(talven_qtest name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} talven_test_support Qt6::Test Qt6::Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${TALVEN_AMBIENTE_TEST}")
endfunction()

# Programs land in build/bin so tests can find talven-panel and talven-cli.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
