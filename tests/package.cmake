# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# Installs the build into a temporary prefix, checks what the library exports,
# and builds and runs small hosts against the installed CMake package and the
# pkg-config file.
# (a sanitized library cannot be loaded by an unsanitized host)
if(STYLEDESK_SANITIZE)
    return()
endif()
add_test(NAME package
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/run-isolated.sh ${PROJECT_SOURCE_DIR}/data/model
            sh ${CMAKE_CURRENT_SOURCE_DIR}/package/check-package.sh
               ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/package ${CMAKE_COMMAND})
set_tests_properties(package PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8"
    TIMEOUT 600
    LABELS package)
