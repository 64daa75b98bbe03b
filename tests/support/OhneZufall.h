#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::test {

/// `text`, a result, a payload or a printout's text, without what processing draws at random or takes from
/// the clock, so that two runs of one declaration compare equal. The Telenummer is drawn anew each time: it
/// stands in its own elements, in field 0100070, in the printout's line, and ends the tax number and the sort
/// key of a new case. An empty creation date or time is filled in from the clock.
inline std::string ohneZufall(std::string text) {
    constexpr std::size_t STELLEN = 3;
    // Each value between `vor` and `nach` loses its last STELLEN characters.
    constexpr struct {
        std::string_view vor;
        char nach;
    } ENDEN[] = {{"<TeleNummer>", '<'},
                 {"<Telenummer>", '<'},
                 {"<StNr>", '<'},
                 {"<Ordnungsbegriff>", '<'},
                 {R"(nr="0100070" wert=")", '"'}};
    for (const auto& [vor, nach] : ENDEN) {
        for (std::size_t at = text.find(vor); at != std::string::npos; at = text.find(vor, at + 1)) {
            const std::size_t start = at + vor.size();
            const std::size_t ende = text.find(nach, start);
            if (ende != std::string::npos && ende - start >= STELLEN) {
                text.erase(ende - STELLEN, STELLEN);
            }
        }
    }
    // The printout's line, whose end is not marked.
    constexpr std::string_view ZEILE = "Telenummer ";
    for (std::size_t at = text.find(ZEILE); at != std::string::npos; at = text.find(ZEILE, at + 1)) {
        text.erase(at + ZEILE.size(), STELLEN);
    }
    for (const std::string_view element : {"<Erstelldatum>", "<Erstellzeit>"}) {
        for (std::size_t at = text.find(element); at != std::string::npos; at = text.find(element, at + 1)) {
            const std::size_t start = at + element.size();
            const std::size_t ende = text.find('<', start);
            if (ende != std::string::npos) {
                text.erase(start, ende - start);
            }
        }
    }
    return text;
}

}  // namespace tarvik::test
