# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# the gallery must draw every state without failing (and, in a sanitizer build, cleanly)
if(TARGET gallery)
    add_test(NAME gallery_screenshots
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/run-isolated.sh
                     ${PROJECT_SOURCE_DIR}/data/model $<TARGET_FILE:gallery> --screenshot shots)
    set_tests_properties(gallery_screenshots PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8"
        TIMEOUT 120)
endif()
