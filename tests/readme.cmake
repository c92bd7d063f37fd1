# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# The README's install and host commands, run as written (both flavours, from
# a copy of the source tree); once, in the Qt 5 build.
if(STYLEDESK_SANITIZE OR NOT STYLEDESK_QT_MAJOR STREQUAL "5")
    return()
endif()
add_test(NAME readme_commands
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/run-isolated.sh ${PROJECT_SOURCE_DIR}/data/model
            sh ${CMAKE_CURRENT_SOURCE_DIR}/readme/check-readme.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(readme_commands PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8"
    SKIP_RETURN_CODE 77
    TIMEOUT 900
    LABELS package)
