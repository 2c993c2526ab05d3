# Turns catalogue.txt (one name a line, in catalogue order) into a C++ array of string literals.
file(STRINGS "${INPUT}" names ENCODING UTF-8)
set(body "")
set(count 0)
foreach(name IN LISTS names)
    string(REPLACE "\\" "\\\\" name "${name}")
    string(REPLACE "\"" "\\\"" name "${name}")
    string(APPEND body "    \"${name}\",\n")
    math(EXPR count "${count} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/catalogue.txt; do not edit.
#include \"model/Catalogue.h\"

namespace Catalogue {
const char *const literalNames[] = {
${body}};
const int literalCount = ${count};
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
