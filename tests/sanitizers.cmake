# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# Under STYLEDESK_SANITIZE: stop at the first undefined behaviour and ignore
# the platform plugin's objects that live until exit.
if(STYLEDESK_SANITIZE)
    get_property(_styledesk_tests DIRECTORY PROPERTY TESTS)
    foreach(_t ${_styledesk_tests})
        set_property(TEST ${_t} APPEND PROPERTY ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${CMAKE_CURRENT_SOURCE_DIR}/ubsan.supp")
    endforeach()
endif()
