# Shared settings for every Orvu target.

function(orvu_target_settings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(ORVU_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(ORVU_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
endfunction()

# orvu_module(<target> DIRECTORY <dir> LINK <libs...>)
# A static library made of every source file under the module directory.
function(orvu_module target)
    cmake_parse_arguments(ARG "" "" "LINK;PRIVATE_LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_LINK} PRIVATE ${ARG_PRIVATE_LINK})
    orvu_target_settings(${target})
    target_precompile_headers(${target} PRIVATE
        <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QVariant> <QtCore/QObject>
        <vector> <string> <optional> <memory> <functional>)
endfunction()

# orvu_test(<target> DIRECTORY <dir under tests/> LINK <libs...> [GUI] [ONE_PROCESS])
# One GoogleTest program of every test source under the directory; GUI runs
# it inside a QApplication (for widget checks) instead of a QCoreApplication.
# ctest runs each test in a process of its own, or, with ONE_PROCESS, the
# whole program once: for programs of many short tests that share a costly
# start (compiled tables), where a process per test would spend most of the
# suite's time starting.
function(orvu_test target)
    cmake_parse_arguments(ARG "GUI;ONE_PROCESS" "DIRECTORY" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIRECTORY}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIRECTORY}/*.h")
    if(NOT sources)
        return()
    endif()
    if(ARG_GUI)
        # The QApplication of that main() needs QtWidgets.
        set(test_main orvu_test_main_gui)
        list(APPEND ARG_LINK Qt6::Widgets)
    else()
        set(test_main orvu_test_main)
    endif()
    add_executable(${target} ${sources} $<TARGET_OBJECTS:${test_main}>)
    target_link_libraries(${target} PRIVATE ${ARG_LINK} orvu_test_support GTest::gtest GTest::gmock)
    orvu_target_settings(${target})
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <QtCore/QString> <QtCore/QVariant> <vector> <string>)
    if(ARG_ONE_PROCESS)
        add_test(NAME "${ARG_DIRECTORY}" COMMAND ${target})
        set_tests_properties("${ARG_DIRECTORY}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVU_UNIT_TESTING=1")
    else()
        gtest_discover_tests(${target}
            DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVU_UNIT_TESTING=1"
            TEST_PREFIX "${ARG_DIRECTORY}.")
    endif()
endfunction()

# orvu_bench(<target> LINK <libs...>)
function(orvu_bench target)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${target}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources} $<TARGET_OBJECTS:orvu_bench_main>)
    target_link_libraries(${target} PRIVATE ${ARG_LINK} benchmark::benchmark Qt6::Core)
    orvu_target_settings(${target})
endfunction()
