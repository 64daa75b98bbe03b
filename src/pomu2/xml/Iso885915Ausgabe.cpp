/*
 * Appends UTF-16 text to a borrowed target string as ISO-8859-15. Each unit goes through a lookup
 * table that asks the transcoder once per distinct value, and the writing loop turns the answer
 * into a byte, an entity, a numeric reference or nothing. A unit that may not become a reference
 * sets a failure flag instead. No method resets that flag, so it covers everything written through
 * the object.
 */
#include "pomu2/xml/Iso885915Ausgabe.h"

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/xml/Xerces.h"

namespace tarvik::pomu2 {
namespace {

// The mask keeps the top six bits: 0xD83D gives 0xD800 and matches, while the second half 0xDE00
// gives 0xDC00 and does not.
bool istHoheErsatzeinheit(char16_t zeichen) {
    return (zeichen & 0xFC00) == 0xD800;
}

// Empty means that there is no named form; the caller then writes a number, such as &#xD; for a
// carriage return.
std::string_view entitaet(char16_t zeichen) {
    switch (zeichen) {
        case u'&': return "&amp;";
        case u'<': return "&lt;";
        case u'>': return "&gt;";
        case u'"': return "&quot;";
        default: return {};
    }
}

}  // namespace

std::int16_t Iso885915Ausgabe::abbild(char16_t zeichen) {
    // A reference into the table, so the assignments below also store the answer. The table has
    // 0x10000 entries, one for each value of char16_t.
    std::int16_t& abbild = abbilder_[zeichen];
    if (abbild == UNBEKANNT) {
        xercesc::XMLTranscoder& transcoder = *util::xml::getIso885915Transcoder();
        if (istHoheErsatzeinheit(zeichen)) {
            // Said to be representable, and refused when it is written.
            abbild = UNLESBAR;
        } else {
            XMLByte bytes[8] = {};
            XMLSize_t gelesen = 0;
            try {
                const XMLSize_t anzahl = transcoder.transcodeTo(&zeichen, 1, bytes, sizeof bytes, gelesen,
                                                                xercesc::XMLTranscoder::UnRep_Throw);
                // XMLByte is unsigned, so a byte such as 0xA4 is stored as 164 and cannot collide
                // with the negative markers.
                abbild = anzahl == 0 ? ENTFAELLT : static_cast<std::int16_t>(bytes[0]);
            } catch (const xercesc::XMLException&) {
                abbild = FEHLT;
            }
        }
    }
    return abbild;
}

bool Iso885915Ausgabe::darstellbar(char16_t zeichen) {
    return abbild(zeichen) != FEHLT;
}

bool Iso885915Ausgabe::maskiert(char16_t zeichen, Maskierung maskierung) const {
    switch (maskierung) {
        case Maskierung::KEINE:
        case Maskierung::NAME: return false;
        case Maskierung::TEXT:
            if (zeichen == u'&' || zeichen == u'<' || zeichen == u'>' || zeichen == u'\r') {
                return true;
            }
            break;
        case Maskierung::ATTRIBUT:
            if (zeichen == u'&' || zeichen == u'<' || zeichen == u'"' || zeichen == u'\n' || zeichen == u'\r'
                || zeichen == u'\t') {
                return true;
            }
            break;
    }
    // Only TEXT and ATTRIBUT get here. Whitespace is excluded because the cases above have already
    // decided which of it is escaped.
    return xml11_ && xercesc::XMLChar1_1::isControlChar(zeichen, 0)
           && !xercesc::XMLChar1_1::isWhitespace(zeichen, 0);
}

void Iso885915Ausgabe::schreibeReferenz(std::uint32_t zeichen) {
    constexpr std::string_view ZIFFERN = "0123456789ABCDEF";
    char ziffern[8];
    std::size_t anzahl = 0;
    // Digits arrive lowest first and are written backwards: 0x20AC is stored as C, A, 0, 2.
    // Testing at the end gives zero its one digit.
    do {
        ziffern[anzahl++] = ZIFFERN[zeichen % 16];
        zeichen /= 16;
    } while (zeichen != 0);
    ziel_->append("&#x");
    while (anzahl > 0) {
        ziel_->push_back(ziffern[--anzahl]);
    }
    ziel_->push_back(';');
}

void Iso885915Ausgabe::schreibe(std::u16string_view text, Maskierung maskierung) {
    // Whether the character before became a reference because the encoding lacks it. Only then does the
    // formatter of Xerces write a pair of surrogates as one reference; elsewhere it takes the first of the
    // pair for representable, the transcoder holds that back, and the second becomes a reference of its own.
    bool nachReferenz = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t zeichen = text[i];
        const std::int16_t byte = abbild(zeichen);
        if (maskierung == Maskierung::KEINE && (byte == FEHLT || byte == UNLESBAR)) {
            // Names, comments, PIs and CDATA sections hold no references: Xerces gives up.
            fehlgeschlagen_ = true;
        } else if (byte == FEHLT || byte == UNLESBAR) {
            if (istHoheErsatzeinheit(zeichen)) {
                const char16_t folgt = i + 1 < text.size() ? text[i + 1] : u'\0';
                ++i;
                // After a reference, 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600;
                // otherwise only 0xDE00 is written.
                schreibeReferenz(nachReferenz ? 0x10000 + ((zeichen - 0xD800U) << 10U) + folgt - 0xDC00U
                                              : folgt);
            } else {
                schreibeReferenz(zeichen);
            }
            nachReferenz = true;
        } else {
            // Reset before escaping, so a reference written for an escaped character does not
            // count as one for a missing character.
            nachReferenz = false;
            if (maskiert(zeichen, maskierung)) {
                const std::string_view name = entitaet(zeichen);
                if (name.empty()) {
                    schreibeReferenz(zeichen);
                } else {
                    ziel_->append(name);
                }
            } else if (byte != ENTFAELLT) {
                ziel_->push_back(static_cast<char>(byte));
            }
        }
    }
}

}  // namespace tarvik::pomu2
