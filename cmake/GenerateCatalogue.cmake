# Turns catalogue.txt (one name a line, in catalogue order) into a C++ array of UTF-16 string literals, as views
# whose lengths the compiler works out. The text is
# edited as one string, never as a CMake list, so a name may hold ";", "[" or end in a backslash.
file(READ "${INPUT}" text)
string(REGEX REPLACE "\r?\n$" "" text "${text}")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REGEX REPLACE "[^\n]" "" newlines "${text}")
string(LENGTH "${newlines}" count)
if(text STREQUAL "")
    set(body "")
else()
    math(EXPR count "${count} + 1")
    string(REPLACE "\n" "\",\n    u\"" body "${text}")
    set(body "    u\"${body}\",\n")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/catalogue.txt; do not edit.
#include \"model/Catalogue.h\"

namespace Catalogue {
const QStringView literalNames[] = {
${body}};
const int literalCount = ${count};
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
