# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# the committed images are exactly what the generator paints
if(TARGET icongen)
    add_test(NAME icons_match_generator
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/run-isolated.sh ${PROJECT_SOURCE_DIR}/data/model
                $<TARGET_FILE:icongen> --check --out ${PROJECT_SOURCE_DIR})
    set_tests_properties(icons_match_generator PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8")
endif()
