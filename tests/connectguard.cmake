# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# The connection guard itself: a program full of broken connections must fail
# exactly where they are made.
styledesk_add_test_program(tst_brokenconnection ${CMAKE_CURRENT_SOURCE_DIR}/connectguard/tst_brokenconnection.cpp)
# the program is expected to fail; check.sh asserts how
add_test(NAME connect_guard
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/run-isolated.sh ${PROJECT_SOURCE_DIR}/data/model
            sh ${CMAKE_CURRENT_SOURCE_DIR}/connectguard/check.sh $<TARGET_FILE:tst_brokenconnection>)
set_tests_properties(connect_guard PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8")
