# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# the shipped translations as the host program loads them
if(TARGET styledesk_translations)
    styledesk_add_test(tst_translations ${CMAKE_CURRENT_SOURCE_DIR}/translations/tst_translations.cpp)
    target_link_libraries(tst_translations PRIVATE StyleDeskHost)
    target_compile_definitions(tst_translations PRIVATE
        STYLEDESK_TRANSLATIONS_DIR="${STYLEDESK_BUILD_SHARE_DIR}/translations")
    add_dependencies(tst_translations styledesk_translations)
endif()
