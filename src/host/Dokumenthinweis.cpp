#include "host/Dokumenthinweis.h"

#include <charconv>
#include <new>
#include <optional>

#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/xml/CharacterFault.h"
#include "util/xml/DocumentEncoding.h"
#include "util/xml/XmlFaults.h"
#include "util/xml/XmlParser.h"

namespace tarvik::host {
namespace {

using util::xml::Decoding;
using util::xml::TextPlace;

/// How the reader introduces a fault of the parser: "Zeile 3 (Spalte 17) : ". Its own refusals have no
/// blank before the colon.
constexpr std::string_view LESER = "XML Reader: Zeile ";

std::optional<std::uint64_t> zahl(std::string_view& text) {
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende == text.data()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(ende - text.data()));
    return wert;
}

bool nimm(std::string_view& text, std::string_view vorn) {
    if (!text.starts_with(vorn)) {
        return false;
    }
    text.remove_prefix(vorn.size());
    return true;
}

struct ParserFehler {
    TextPlace ort;
    /// The parser's words.
    std::string_view worte;
};

std::optional<ParserFehler> parserFehler(std::string_view grund) {
    const std::size_t anfang = grund.find(LESER);
    if (anfang == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view rest = grund.substr(anfang + LESER.size());
    const std::optional<std::uint64_t> zeile = zahl(rest);
    if (!zeile || !nimm(rest, " (Spalte ")) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> spalte = zahl(rest);
    if (!spalte || !nimm(rest, ") : ")) {
        return std::nullopt;
    }
    return ParserFehler{{*zeile, *spalte}, rest};
}

/// What the first bytes of a document show, by which the parser reads its XML declaration, whatever that
/// names.
std::string_view ersteBytes(const util::xml::DocumentEncoding& kodierung) {
    const Decoding gezeigt = kodierung.declarationDecoding;
    if (gezeigt != Decoding::OTHER && gezeigt != Decoding::UTF8 && gezeigt != Decoding::ASCII) {
        return util::xml::nameOf(gezeigt);
    }
    return kodierung.bomSize > 0 ? "a byte-order mark of UTF-8" : "bytes of 8 bits";
}

/// Whether `name` is one of UTF-8: then a document of 8-bit bytes is read as it names.
bool nenntUtf8(std::string_view name) {
    return util::compareIgnoreCase(name, "UTF-8") == 0 || util::compareIgnoreCase(name, "UTF8") == 0;
}

/// Notes whether a Nutzdatenblock begins, and takes the document as the reader does.
class BlockSuche final : public util::xml::XmlHandler {
public:
    /// Ends the parse at the first block.
    struct Gefunden {};

    void setLocator(const util::xml::XmlLocator& /*locator*/) override {}
    void startElement(std::u16string_view localName, util::xml::XmlAttributes /*attributes*/) override {
        if (localName == u"Nutzdatenblock") {
            throw Gefunden{};
        }
    }
    void endElement(std::u16string_view /*localName*/) override {}
    void characters(std::u16string_view /*text*/) override {}
    bool allowsAttributeLists() const override { return false; }
};

}  // namespace

bool isParserFault(std::string_view grund) {
    return parserFehler(grund).has_value();
}

std::string decodingHint(std::string_view xml, std::string_view grund) {
    const std::optional<ParserFehler> fehler = parserFehler(grund);
    if (!fehler) {
        return "";
    }
    const util::xml::DocumentEncoding kodierung = util::xml::encodingOf(xml);
    if (kodierung.contradictsItsBytes
        && fehler->worte.starts_with(util::xml::contradictionMessage(kodierung.named))) {
        return concat("; its XML declaration names the encoding '", kodierung.named,
                      "', but its first bytes show ", ersteBytes(kodierung),
                      ": declare the encoding in which the file is written, or none");
    }
    const std::optional<util::xml::CharacterFault> einheit = util::xml::firstUndecodable(xml, kodierung);
    if (!einheit || einheit->place.line != fehler->ort.line || einheit->place.column != fehler->ort.column) {
        return "";
    }
    // A fault of the markup right before the unit may be named at the unit's place.
    if (!fehler->worte.starts_with(util::toUtf8(util::xml::describe(*einheit)))
        && !util::xml::namesUndecodable(fehler->worte)) {
        return "";
    }
    const std::string_view name = util::xml::nameOf(einheit->decoding);
    if (einheit->offset < kodierung.declarationEnd && einheit->decoding == Decoding::ASCII) {
        return "; its XML declaration holds a character beyond ASCII, which no XML declaration may hold";
    }
    if (einheit->decoding != Decoding::UTF8 && einheit->decoding != Decoding::ASCII) {
        return concat("; it does not decode as the ", name,
                      " that its first bytes show: the file is damaged at that place");
    }
    if (kodierung.named.empty()) {
        return "; it names no encoding, so it is read as UTF-8, and does not decode as UTF-8: declare in "
               "its XML declaration the encoding in which the file is written";
    }
    // A name such as "UTF-16" leaves the width to the first bytes, and those of 8 bits are read as UTF-8.
    if (einheit->decoding == Decoding::UTF8 && !nenntUtf8(kodierung.named)) {
        return concat("; its XML declaration names the encoding '", kodierung.named,
                      "', but its first bytes show ", ersteBytes(kodierung),
                      ", so it is read as UTF-8, and does not decode as UTF-8: declare there the encoding in "
                      "which the file is written");
    }
    return concat("; it does not decode as the ", kodierung.named,
                  " that its XML declaration names: declare there the encoding in which the file is written");
}

std::string blockHint(std::string_view xml) {
    BlockSuche suche;
    try {
        util::xml::parseXml(xml, "declaration", suche);
    } catch (const BlockSuche::Gefunden&) {
        return "";
    } catch (const util::xml::XmlParseError&) {
        return "";
    } catch (const std::bad_alloc&) {
        // The line that it would end says what failed all the same.
        return "";
    }
    return "; the document holds no Nutzdatenblock, so it is no declaration";
}

}  // namespace tarvik::host
