/*
 * Holds the slow path of transcoding and the building of error messages. The inline loops in the
 * header copy plain characters themselves and pass the remainder here from the first other one
 * onwards. Errors end in a ReaderException that carries line and column.
 */
#include "pomu2/xml/LeseProtokoll.h"

#include <algorithm>

#include "util/text/Latin9.h"
#include "util/xml/Transcoding.h"

namespace tarvik::pomu2 {

void LeseProtokoll::fehler(std::string_view text, int code) const {
    throw ReaderException(code, concat(ort(), text));
}

void LeseProtokoll::transkodiereMitPruefung(std::u16string_view text, std::string& ziel) const {
    // By reference, because fehlerBei finds the place from the unit's address in the parser's
    // text; a copy would have no place there.
    for (const char16_t& zeichen : text) {
        if (zeichen < u' ' && zeichen != u'\t' && zeichen != u'\n' && zeichen != u'\r') {
            fehlerBei(&zeichen, concat("Steuerzeichen ", int{zeichen}, " ist nicht erlaubt"));
        }
    }
    try {
        util::xml::appendTranscoded(ziel, text);
    } catch (const std::runtime_error& ursache) {
        // The exception is not asked which character failed, so the first one without a byte is
        // searched for again. If none turns up, the parser's own position is reported.
        const auto* ohneByte = std::find_if(text.begin(), text.end(), [](char16_t zeichen) {
            return zeichen >= 0x80 && !latin9::encode(zeichen).has_value();
        });
        fehlerBei(ohneByte == text.end() ? nullptr : &*ohneByte, ursache.what());
    }
}

void LeseProtokoll::transkodiereMitPruefung(std::u16string_view text, Textpuffer& ziel) const {
    std::string rest;
    transkodiereMitPruefung(text, rest);
    ziel.append(rest);
}

std::string LeseProtokoll::transkodiere(std::u16string_view text) const {
    std::string ziel;
    transkodiere(text, ziel);
    return ziel;
}

std::string LeseProtokoll::ort() const {
    return concat("Zeile ", locator_->line(), " (Spalte ", locator_->column(), "): ");
}

void LeseProtokoll::fehlerBei(const char16_t* zeichen, std::string_view text) const {
    if (zeichen == nullptr) {
        fehler(text);
    }
    const auto [zeile, spalte] = locator_->placeOf(zeichen);
    throw ReaderException(iface::ergebniscode::LESEFEHLER,
                          concat("Zeile ", zeile, " (Spalte ", spalte, "): ", text));
}

}  // namespace tarvik::pomu2
