# Turns catalogue.txt (one name a line, in catalogue order) into one UTF-16 text of every name, one after the other,
# and the length of each, which the compiler works out. Neither holds a pointer, so the loader relocates nothing and
# both stay in the program's read-only pages until a name is read. The text is edited as one string, never as a CMake
# list, so a name may hold ";", "[" or end in a backslash.
file(READ "${INPUT}" text)
# What the build's search index of the catalogue is made from: the catalogue and the code that indexes it, so that an
# index left from another version of either is not taken for this one's.
file(SHA256 "${INPUT}" digest)
# The catalogue file alone: what the build's nutrient table is keyed by.
set(namesDigest "${digest}")
foreach(source IN ITEMS ${INDEX_SOURCES})
    file(SHA256 "${source}" sourceDigest)
    string(SHA256 digest "${digest}${sourceDigest}")
endforeach()
string(REGEX REPLACE "\r?\n$" "" text "${text}")
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REGEX REPLACE "[^\n]" "" newlines "${text}")
string(LENGTH "${newlines}" count)
if(text STREQUAL "")
    set(names "u\"\"")
    set(lengths "")
else()
    math(EXPR count "${count} + 1")
    string(REPLACE "\n" "\"\n    u\"" names "${text}")
    set(names "u\"${names}\"")
    string(REPLACE "\n" "\") / 2 - 1,\n    sizeof(u\"" lengths "${text}")
    set(lengths "    sizeof(u\"${lengths}\") / 2 - 1,\n")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/catalogue.txt; do not edit.
#include \"model/food/Catalogue.h\"

namespace Catalogue {
extern const char16_t literalText[] = ${names};
extern const quint16 literalLengths[] = {
${lengths}    0 };
extern const int literalCount = ${count};
extern const char literalDigest[] = \"${digest}\";
extern const char literalNamesDigest[] = \"${namesDigest}\";
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
