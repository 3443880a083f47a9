# Helpers shared by every folder's CMakeLists.txt.

# Precompiled headers. The standard library, Qt's widgets and GoogleTest are parsed once per build
# instead of once per file: each set is precompiled by a small target of its own, and the targets
# of one kind reuse it (talven_reuse_pch). GCC takes a precompiled header only when the flags and
# definitions it was made with still hold, and parses the headers again, quietly, when they do not:
# -Winvalid-pch makes that a warning, so a target whose flags drift from its set's shows it.
set(TALVEN_PCH_STD <algorithm> <array> <cstdint> <cstdio> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <vector>)
set(TALVEN_PCH_QT ${TALVEN_PCH_STD} <QApplication> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QMessageBox>
    <QPushButton> <QRadioButton> <QString> <QTimer> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(TALVEN_PCH_GTEST ${TALVEN_PCH_STD} <gtest/gtest.h>)

# talven_pch_set(NAME HEADERS ... LIBS ...): the target that precompiles one set; LIBS give it the
# include folders, definitions and code model of the targets that reuse it.
function(talven_pch_set name)
    cmake_parse_arguments(A "" "" "HEADERS;LIBS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    target_precompile_headers(${name} PRIVATE ${A_HEADERS})
endfunction()

# talven_reuse_pch(TARGET SET): TARGET's files start from SET's precompiled headers (std, qt or
# gtest), made on first use.
function(talven_reuse_pch target set)
    if(NOT TALVEN_PCH)
        return()
    endif()
    # A hardened build compiles programs as position-independent executables (-fPIE) and libraries
    # with -fPIC: a header precompiled for one is invalid for the other, so programs parse theirs.
    get_target_property(tipo ${target} TYPE)
    if(tipo STREQUAL "EXECUTABLE" AND CMAKE_POSITION_INDEPENDENT_CODE)
        return()
    endif()
    if(NOT TARGET talven_pch_${set})
        if(set STREQUAL "std")
            talven_pch_set(talven_pch_std HEADERS ${TALVEN_PCH_STD})
        elseif(set STREQUAL "qt")
            talven_pch_set(talven_pch_qt HEADERS ${TALVEN_PCH_QT} LIBS Qt6::Widgets)
        elseif(set STREQUAL "gtest")
            talven_pch_set(talven_pch_gtest HEADERS ${TALVEN_PCH_GTEST} LIBS GTest::gtest)
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM talven_pch_${set})
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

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
    talven_reuse_pch(${name} std)
endfunction()

# talven_ui_library(NAME SOURCES ... DEPS ...): windows and dialogs, linked only by talven.
function(talven_ui_library name)
    cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS} Qt6::Widgets Qt6::PrintSupport)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    talven_reuse_pch(${name} qt)
endfunction()

# What every test runs with: the built programs, no display, and a state folder of the build's
# own, so that no log or link trace of a test lands in the home folder.
set(TALVEN_AMBIENTE_TEST
    "TALVEN_BIN_DIR=${PROJECT_BINARY_DIR}/bin;QT_QPA_PLATFORM=offscreen;XDG_STATE_HOME=${PROJECT_BINARY_DIR}/tests-state")

# talven_gtest(NAME SOURCES ... LIBS ... [COST SECONDS]): one GoogleTest binary, its cases
# registered with ctest. COST, for a binary with cases of many seconds, makes a parallel ctest start
# its cases first, so that a long case does not run alone at the end (a fresh build has no
# timings of its own yet).
function(talven_gtest name)
    cmake_parse_arguments(A "" "COST" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} talven_test_support GTest::gtest GTest::gtest_main)
    talven_reuse_pch(${name} gtest)
    # The environment is one value: its semicolons stay inside it.
    string(REPLACE ";" "\\;" ambiente "${TALVEN_AMBIENTE_TEST}")
    set(proprieta ENVIRONMENT "${ambiente}")
    if(A_COST)
        list(APPEND proprieta COST ${A_COST})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${proprieta})
endfunction()

# talven_qtest(NAME SOURCES ... LIBS ...): one QtTest binary driving real windows offscreen.
function(talven_qtest name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} talven_test_support Qt6::Test Qt6::Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    talven_reuse_pch(${name} qt)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${TALVEN_AMBIENTE_TEST}")
endfunction()

# Programs land in build/bin so tests can find talven-panel and talven-cli.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# talven_qtest_group(NAME PREFIX p SOURCES ... LIBS ...): QtTest files that end with
# TALVEN_QTEST(Class) (tests/support/GruppoQtest.h), each named for its class, built as one
# program: one link and one moc pass instead of one per file. ctest still runs each class alone,
# in a process of its own, as p<Class>.
function(talven_qtest_group name)
    cmake_parse_arguments(A "" "PREFIX" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${A_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/GruppoQtest.cpp)
    target_link_libraries(${name} PRIVATE ${A_LIBS} talven_test_support Qt6::Test Qt6::Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    talven_reuse_pch(${name} qt)
    foreach(file ${A_SOURCES})
        get_filename_component(classe ${file} NAME_WE)
        add_test(NAME ${A_PREFIX}${classe} COMMAND ${name} ${classe})
        set_tests_properties(${A_PREFIX}${classe} PROPERTIES ENVIRONMENT "${TALVEN_AMBIENTE_TEST}")
    endforeach()
    # A class the program does not hold is refused, never a run of nothing that passes.
    add_test(NAME ${name}_classe_ignota COMMAND ${name} ClasseCheNonCe)
    set_tests_properties(${name}_classe_ignota PROPERTIES
        PASS_REGULAR_EXPRESSION "no test class \"ClasseCheNonCe\"; the classes are:"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
