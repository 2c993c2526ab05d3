# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the linker's dynamic list of the program: the symbols its loaded modules take from it. NM is the nm tool,
# MODULES the modules (a ;-separated list), OUTPUT the list. Symbols the program does not define (Qt's, the C
# library's) are in the list too and export nothing.
set(symbols)
foreach(module IN LISTS MODULES)
    execute_process(COMMAND ${NM} -D --undefined-only --format=posix ${module}
                    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "nm could not read ${module}")
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^[^ @]+" symbol "${line}")
        if(symbol)
            list(APPEND symbols ${symbol})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
set(text "{\n")
foreach(symbol IN LISTS symbols)
    string(APPEND text "  ${symbol};\n")
endforeach()
string(APPEND text "};\n")
file(WRITE ${OUTPUT} "${text}")
