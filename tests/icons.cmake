# the committed images are exactly what the generator paints
if(TARGET icongen)
    add_test(NAME icons_match_generator COMMAND icongen --check --out ${PROJECT_SOURCE_DIR})
    set_tests_properties(icons_match_generator PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
