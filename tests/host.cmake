# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# The host program: its logic in-process, and the program itself run as a
# child process for the command line, bad input and the offscreen screenshot.
styledesk_add_test(tst_host ${CMAKE_CURRENT_SOURCE_DIR}/host/tst_host.cpp)
target_link_libraries(tst_host PRIVATE StyleDeskHost)
target_compile_definitions(tst_host PRIVATE STYLEDESK_HOST_PROGRAM="$<TARGET_FILE:styledesk>"
    STYLEDESK_EXPECTED_VERSION="${PROJECT_VERSION}")
add_dependencies(tst_host styledesk)
