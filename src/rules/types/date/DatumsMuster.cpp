/*
 * Takes date patterns apart and rewrites them between one-letter and two-letter day and month,
 * working on the text alone.
 */
#include "rules/types/date/DatumsMuster.h"

#include <utility>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

std::string ermittleTrenner(std::string_view format) {
    const std::size_t position = format.find_first_not_of("dMy");
    return position == std::string_view::npos ? std::string() : std::string(1, format[position]);
}

std::string ermittleReihenfolge(std::string_view format) {
    std::string buchstaben;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // The year counts only where "yyyy" begins. Its later letters fail this test, and the
        // second letter of "dd" is dropped below as a repeat.
        const bool istTeil =
            c == TAG.buchstabe || c == MONAT.buchstabe || format.substr(i).starts_with(JAHRESMUSTER);
        if (istTeil && buchstaben.find(c) == std::string::npos) {
            buchstaben += c;
        }
    }
    return buchstaben;
}

std::string nullenOptionalFormat(std::string_view format) {
    return replaceAll(replaceAll(std::string(format), "dd", "d"), "MM", "M");
}

std::string nullenAufgefuelltFormat(std::string_view format) {
    std::string aufgefuellt(format);
    for (const std::string_view doppelt : {"dd", "MM"}) {
        // A pattern that already has "dd" must be left alone, or it would grow to "dddd".
        if (!contains(format, doppelt)) {
            aufgefuellt = replaceAll(std::move(aufgefuellt), doppelt.substr(1), doppelt);
        }
    }
    return aufgefuellt;
}

}  // namespace vaduravozu_22_0
