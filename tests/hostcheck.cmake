# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# styledesk --check and the host's handling of text that crashes Qt, run as
# child processes without a display.
styledesk_add_test(tst_hostcheck ${CMAKE_CURRENT_SOURCE_DIR}/host/tst_hostcheck.cpp)
target_link_libraries(tst_hostcheck PRIVATE StyleDeskHost)
target_compile_definitions(tst_hostcheck PRIVATE STYLEDESK_HOST_PROGRAM="$<TARGET_FILE:styledesk>")
add_dependencies(tst_hostcheck styledesk)
