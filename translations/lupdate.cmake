# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT

# cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_FILES=a.ts;b.ts -P lupdate.cmake
# Refreshes the .ts files from the library's sources (C++ and forms). lupdate
# writes the files anew, so the licence header is put back afterwards.
foreach(ts ${TS_FILES})
    execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${SOURCE_DIR}/src -ts ${ts}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${ts}")
    endif()
    file(READ ${ts} text)
    string(FIND "${text}" "SPDX-License-Identifier" has_header)
    if(has_header EQUAL -1)
        string(REPLACE "<!DOCTYPE TS>" "<!DOCTYPE TS>\n<!-- SPDX-FileCopyrightText: 2026 The StyleDesk developers -->\n<!-- SPDX-License-Identifier: MIT -->" text "${text}")
        file(WRITE ${ts} "${text}")
    endif()
endforeach()
