# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# Every fuzz target also builds without libFuzzer, with a driver that feeds
# it the seed corpus and the inputs of past findings: each build replays
# them as a test (fuzz_<name>_replay).
file(GLOB STYLEDESK_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(src ${STYLEDESK_FUZZ_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    string(REGEX REPLACE "^fuzz_" "" short ${name})
    add_executable(${name}_replay ${src} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE StyleDeskInternal)
    target_include_directories(${name}_replay PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
    target_compile_definitions(${name}_replay PRIVATE STYLEDESK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name}_replay
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/run-isolated.sh ${PROJECT_SOURCE_DIR}/data/model
                $<TARGET_FILE:${name}_replay>
                ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${short}
                ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/regressions/${short})
    set_tests_properties(${name}_replay PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8"
        TIMEOUT 600)
endforeach()
