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

# orvu_module(<target> [SOURCES <files...>] LINK <libs...> [PRIVATE_LINK <libs...>])
# A library of the given sources, or of every source file under the current
# directory. With ORVU_SHARED_LIBS (the dev and ci presets) it is a shared
# library that must resolve every symbol it uses from what it links (-z defs),
# so each program links against the libraries' symbol tables instead of
# copying every object in: links stay small and fast, and a change relinks one
# library. Otherwise (release) it is a static library.
function(orvu_module target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK;PRIVATE_LINK" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS
            "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    endif()
    if(ORVU_SHARED_LIBS)
        add_library(${target} SHARED ${sources})
        target_link_options(${target} PRIVATE -Wl,-z,defs)
        set_property(GLOBAL APPEND PROPERTY ORVU_SHARED_LIBRARY_TARGETS ${target})
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_LINK} PRIVATE ${ARG_PRIVATE_LINK})
    orvu_target_settings(${target})
    target_precompile_headers(${target} PRIVATE
        <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QVariant> <QtCore/QObject>
        <vector> <string> <optional> <memory> <functional>)
endfunction()

# orvu_test(<target> DIRECTORY <dir under tests/> | DIRECTORIES <dirs...> | FILES_OF <dirs...>
#           LINK <libs...> [GUI | GUI_NO_WIDGETS] [PREFIX <ctest name>] [SHARDS <n>]
#           [OWN_PROCESS <gtest patterns...>])
# One GoogleTest program of every test source under the directories (FILES_OF:
# the sources directly in them, not their subfolders); GUI runs it inside a
# QApplication (for widget checks), GUI_NO_WIDGETS inside a QGuiApplication,
# instead of a QCoreApplication.
# ctest runs the program as a few processes that each take a share of its
# cases (GoogleTest's sharding): most of a sanitized program's run is its
# start, so a process per case would spend the suite's time starting. The
# share count is SHARDS, or one per 40 cases. The cases of an OWN_PROCESS
# pattern (a GoogleTest filter) run each in a process of its own, each its own
# ctest entry named <prefix>.<suite>.<case>: cases that read state a process
# keeps, and the seeded suites that scripts/soak runs at full length. A failing
# shard prints the failing cases' names and output.
function(orvu_test target)
    cmake_parse_arguments(ARG "GUI;GUI_NO_WIDGETS;ONE_PROCESS" "DIRECTORY;SHARDS;PREFIX" "DIRECTORIES;FILES_OF;LINK;OWN_PROCESS;ELSEWHERE" ${ARGN})
    set(sources "")
    foreach(directory IN LISTS ARG_DIRECTORY ARG_DIRECTORIES)
        file(GLOB_RECURSE directory_sources CONFIGURE_DEPENDS
            "${CMAKE_CURRENT_SOURCE_DIR}/${directory}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${directory}/*.h")
        list(APPEND sources ${directory_sources})
    endforeach()
    foreach(directory IN LISTS ARG_FILES_OF)
        file(GLOB directory_sources CONFIGURE_DEPENDS
            "${CMAKE_CURRENT_SOURCE_DIR}/${directory}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${directory}/*.h")
        list(APPEND sources ${directory_sources})
    endforeach()
    if(NOT sources)
        return()
    endif()
    if(ARG_GUI)
        # The QApplication of that main() needs QtWidgets.
        set(test_main orvu_test_main_gui)
        list(APPEND ARG_LINK Qt6::Widgets)
    elseif(ARG_GUI_NO_WIDGETS)
        set(test_main orvu_test_main_gui_no_widgets)
        list(APPEND ARG_LINK Qt6::Gui)
    else()
        set(test_main orvu_test_main)
    endif()
    add_executable(${target} ${sources} $<TARGET_OBJECTS:${test_main}>)
    # The test main installs the English table, as every program does.
    if(TARGET orvu_translations)
        add_dependencies(${target} orvu_translations)
    endif()
    target_link_libraries(${target} PRIVATE ${ARG_LINK} orvu_test_support GTest::gtest GTest::gmock)
    orvu_target_settings(${target})
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <QtCore/QString> <QtCore/QVariant> <vector> <string>)

    set(prefix "${ARG_PREFIX}")
    if(NOT prefix)
        set(prefix "${ARG_DIRECTORY}")
    endif()
    if(NOT prefix)
        set(prefix "${target}")
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;ORVU_UNIT_TESTING=1")
    if(ARG_ONE_PROCESS)
        set(ARG_SHARDS 1)
    endif()
    if(NOT ARG_SHARDS)
        set(cases 0)
        foreach(source IN LISTS sources)
            if(source MATCHES "\\.cpp$")
                file(STRINGS "${source}" source_cases REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)[ \t]*\\(")
                list(LENGTH source_cases source_count)
                math(EXPR cases "${cases} + ${source_count}")
            endif()
        endforeach()
        math(EXPR ARG_SHARDS "(${cases} + 39) / 40")
        if(ARG_SHARDS LESS 1)
            set(ARG_SHARDS 1)
        endif()
    endif()
    # ELSEWHERE: cases the caller registers itself (in real X11 windows, say),
    # left out of the shards.
    set(excluded ${ARG_ELSEWHERE})
    foreach(pattern IN LISTS ARG_OWN_PROCESS)
        gtest_discover_tests(${target} TEST_FILTER "${pattern}" DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "${environment}" TEST_PREFIX "${prefix}.")
        list(APPEND excluded "${pattern}")
    endforeach()
    set(filter "")
    if(excluded)
        list(JOIN excluded ":" excluded)
        set(filter "--gtest_filter=-${excluded}")
    endif()
    if(ARG_SHARDS EQUAL 1)
        add_test(NAME "${prefix}" COMMAND ${target} ${filter})
        set_tests_properties("${prefix}" PROPERTIES ENVIRONMENT "${environment}")
    else()
        math(EXPR last "${ARG_SHARDS} - 1")
        foreach(index RANGE ${last})
            math(EXPR number "${index} + 1")
            set(name "${prefix}.shard${number}of${ARG_SHARDS}")
            add_test(NAME "${name}" COMMAND ${target} ${filter})
            set_tests_properties("${name}" PROPERTIES ENVIRONMENT
                "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
        endforeach()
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
    # scripts/bench builds every program through this one target.
    if(TARGET orvu_benchmarks)
        add_dependencies(orvu_benchmarks ${target})
    endif()
endfunction()

# A program that shows the interface's texts in the chosen language: the
# translation tables are built before it and, in the build tree, reachable as
# "translations" beside it, where InterfaceLanguage::translationsDirectory()
# looks (an install puts them in <datadir>/orvu/translations).
function(orvu_translated_program target)
    set(tables "${PROJECT_BINARY_DIR}/orvu_Calendar/translations")
    add_dependencies(${target} orvu_translations)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -E create_symlink "${tables}" "$<TARGET_FILE_DIR:${target}>/translations"
        VERBATIM)
endfunction()
