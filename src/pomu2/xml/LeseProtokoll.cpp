#include "pomu2/xml/LeseProtokoll.h"

#include "util/xml/Transcoding.h"

namespace tarvik::pomu2 {

void LeseProtokoll::fehler(std::string_view text, int code) const {
    throw ReaderException(code, concat(ort(), text));
}

void LeseProtokoll::transkodiereMitPruefung(std::u16string_view text, std::string& ziel) const {
    for (const char16_t zeichen : text) {
        if (zeichen < u' ' && zeichen != u'\t' && zeichen != u'\n' && zeichen != u'\r') {
            fehler(concat("Steuerzeichen ", int{zeichen}, " ist nicht erlaubt"));
        }
    }
    try {
        util::xml::appendTranscoded(ziel, text);
    } catch (const std::runtime_error& ursache) {
        fehler(ursache.what());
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

}  // namespace tarvik::pomu2
