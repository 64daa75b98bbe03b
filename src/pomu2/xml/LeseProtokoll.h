#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/plugin2/Ergebniscode.h"
#include "platform/plugin2/Log.h"
#include "pomu2/xml/Textpuffer.h"
#include "util/xml/XmlParser.h"

namespace tarvik::pomu2 {

/// Refuses a document. It never leaves the reader.
class ReaderException : public std::exception {
public:
    ReaderException(int ergebniscode, std::string text) : code(ergebniscode), meldung(std::move(text)) {}

    int code;
    std::string meldung;
};

/// Reports what the reader comes across, with the parser's line and column.
class LeseProtokoll {
public:
    /// The logger may be null.
    explicit LeseProtokoll(iface::ILogger* logger) : logger_(logger) {}

    /// Required before everything else.
    void setLocator(const util::xml::XmlLocator& locator) { locator_ = &locator; }
    std::size_t offset() const { return locator_->offset(); }

    template <typename... Pieces>
    void warnung(const Pieces&... pieces) const {
        if (logger_ != nullptr) {
            iface::logWarnung(logger_, ort(), pieces...);
        }
    }

    template <typename... Pieces>
    void warnungOhneOrt(const Pieces&... pieces) const {
        if (logger_ != nullptr) {
            logger_->warn(concat(pieces...));
        }
    }

    /// Throws a ReaderException.
    [[noreturn]] void fehler(std::string_view text, int code = iface::ergebniscode::LESEFEHLER) const;

    /// Appends `text` in ISO-8859-15. Refuses the document for a character that has no such byte, and for a
    /// control character that XML 1.1 lets in but the XML 1.0 that is written cannot hold.
    void transkodiere(std::u16string_view text, std::string& ziel) const {
        // Nearly every text is a few characters of ASCII, for which a call would cost more than the work. The
        // room is made once, so that each character is a plain store.
        const std::size_t anfang = ziel.size();
        ziel.resize(anfang + text.size());
        char* const aus = ziel.data() + anfang;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!schlicht(text[i])) [[unlikely]] {
                ziel.resize(anfang + i);
                transkodiereMitPruefung(text.substr(i), ziel);
                return;
            }
            aus[i] = static_cast<char>(text[i]);
        }
    }
    /// As the other, for a text of a field, without filling the room before it is written.
    void transkodiere(std::u16string_view text, Textpuffer& ziel) const {
        char* const aus = ziel.platzFuer(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!schlicht(text[i])) [[unlikely]] {
                ziel.wachse(i);
                transkodiereMitPruefung(text.substr(i), ziel);
                return;
            }
            aus[i] = static_cast<char>(text[i]);
        }
        ziel.wachse(text.size());
    }
    std::string transkodiere(std::u16string_view text) const;
    /// Refuses the document for `text` as transkodiere would, without keeping it.
    void pruefe(std::u16string_view text) const {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!schlicht(text[i])) [[unlikely]] {
                transkodiere(text.substr(i));
                return;
            }
        }
    }

private:
    /// Printable ASCII or a line end: the same byte, with nothing to check.
    static bool schlicht(char16_t zeichen) {
        return static_cast<char16_t>(zeichen - u' ') <= u'~' - u' ' || zeichen == u'\n';
    }
    void transkodiereMitPruefung(std::u16string_view text, std::string& ziel) const;
    /// Throws a ReaderException for `zeichen`, a unit of what the parser reports, at its own place; at the
    /// parser's where it is null.
    [[noreturn]] void fehlerBei(const char16_t* zeichen, std::string_view text) const;
    void transkodiereMitPruefung(std::u16string_view text, Textpuffer& ziel) const;
    std::string ort() const;

    iface::ILogger* logger_;
    const util::xml::XmlLocator* locator_ = nullptr;
};

}  // namespace tarvik::pomu2
