# Turns the upper limits of resources/daily-values.json into a C++ table: the presets' ids in file order, and for each
# nutrient whether its limits count food and one limit per preset (NAN where the preset gives none). The summary's
# upper-limit mark reads the table; the rest of the file is parsed when first needed.
file(READ "${INPUT}" json)
string(JSON presetCount LENGTH "${json}" presets)
string(JSON nutrientCount LENGTH "${json}" nutrients)
if(presetCount GREATER MAX_PRESETS)
    message(FATAL_ERROR "${INPUT}: ${presetCount} presets, more than the table's ${MAX_PRESETS}")
endif()
math(EXPR lastPreset "${presetCount} - 1")
set(noLimits "")
foreach(k RANGE ${lastPreset})
    list(APPEND noLimits "none")
endforeach()
list(JOIN noLimits ", " noLimits)
math(EXPR lastNutrient "${nutrientCount} - 1")
set(ids "")
foreach(k RANGE ${lastPreset})
    string(JSON id GET "${json}" presets ${k} id)
    string(APPEND ids "    u\"${id}\",\n")
endforeach()
set(rows "")
foreach(i RANGE ${lastNutrient})
    string(JSON nutrient GET "${json}" nutrients ${i})
    string(JSON upper ERROR_VARIABLE noUpper GET "${nutrient}" upper)
    if(noUpper)
        string(APPEND rows "    { false, { ${noLimits} } },\n")
        continue()
    endif()
    string(JSON countsFood ERROR_VARIABLE noFlag GET "${upper}" countsFood)
    if(noFlag OR NOT countsFood)
        set(countsFood "false")
    else()
        set(countsFood "true")
    endif()
    string(JSON limitCount LENGTH "${upper}" limits)
    if(NOT limitCount EQUAL presetCount)
        message(FATAL_ERROR "${INPUT}: nutrient ${i} has ${limitCount} upper limits for ${presetCount} presets")
    endif()
    set(limits "")
    foreach(k RANGE ${lastPreset})
        string(JSON type TYPE "${upper}" limits ${k})
        if(type STREQUAL "NULL")
            list(APPEND limits "none")
        elseif(type STREQUAL "NUMBER")
            string(JSON value GET "${upper}" limits ${k})
            list(APPEND limits "float(${value})")
        else()
            message(FATAL_ERROR "${INPUT}: nutrient ${i} has an upper limit that is not a number")
        endif()
    endforeach()
    list(JOIN limits ", " limits)
    string(APPEND rows "    { ${countsFood}, { ${limits} } },\n")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/daily-values.json; do not edit.
#include \"model/day/DailyValueLimits.h\"

#include <limits>

namespace DailyValueLimits {
namespace {
constexpr float none = std::numeric_limits<float>::quiet_NaN();
}
const char16_t *const presetIds[] = {
${ids}};
const int presetCount = ${presetCount};
const int nutrientCount = ${nutrientCount};
const Row rows[] = {
${rows}};
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
