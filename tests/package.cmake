# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# Installs the build (and the other flavour's, see below) into a temporary
# prefix, checks what each library exports, and builds and runs small hosts
# against the installed CMake packages and pkg-config files.
# (a sanitized library cannot be loaded by an unsanitized host)
if(STYLEDESK_SANITIZE)
    return()
endif()
# STYLEDESK_PACKAGE_PEER: a build directory of the other Qt flavour, built
# before this one's tests run (scripts/run-tests.sh does so); both are then
# installed into one prefix and checked against each other.
set(STYLEDESK_PACKAGE_PEER "" CACHE PATH "Build directory of the other Qt flavour for the package test")
add_test(NAME package
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/run-isolated.sh ${PROJECT_SOURCE_DIR}/data/model
            sh ${CMAKE_CURRENT_SOURCE_DIR}/package/check-package.sh
               ${CMAKE_CURRENT_SOURCE_DIR}/package ${PROJECT_SOURCE_DIR} ${CMAKE_COMMAND}
               ${PROJECT_BINARY_DIR} ${STYLEDESK_PACKAGE_PEER})
set_tests_properties(package PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8"
    TIMEOUT 600
    LABELS package)
