# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# every source file carries the SPDX licence header
add_test(NAME spdx_headers COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/licence/check-spdx.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(spdx_headers PROPERTIES SKIP_RETURN_CODE 77)
