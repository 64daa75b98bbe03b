/*
 * Reads the findings out of a result document as the parser reports its elements. BefundHandler
 * starts a finding at each FehlerRegelpruefung and points ziel_ at the member that the open
 * element fills; characters() appends there until an element starts or ends. leseBefunde owns the
 * list and turns failures into HostError.
 */
#include "host/Befund.h"

#include <utility>

#include "host/AsHostError.h"
#include "host/HostError.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlParser.h"

namespace tarvik::host {
namespace {

/// In the order of the document's elements.
// clang-format off
constexpr std::pair<std::u16string_view, std::string Befund::*> ANGABEN[] = {
    {u"Feldidentifikator", &Befund::feld},
    {u"Mehrfachzeilenindex", &Befund::zeile},
    {u"LfdNrVordruck", &Befund::lfdNr},
    {u"PrivateKennnummer", &Befund::alias},
    {u"RegelName", &Befund::regelName},
    {u"FachlicheFehlerId", &Befund::id},
    {u"Text", &Befund::text},
};
// clang-format on

class BefundHandler final : public util::xml::XmlHandler {
public:
    explicit BefundHandler(std::vector<Befund>& befunde) : befunde_(befunde) {}

    void setLocator(const util::xml::XmlLocator& /*locator*/) override {}

    void startElement(std::u16string_view name, util::xml::XmlAttributes /*attributes*/) override {
        // Cleared before the list may grow, since growing can move the findings that ziel_ points
        // into.
        ziel_ = nullptr;
        if (name == u"FehlerRegelpruefung") {
            befunde_.emplace_back();
        }
        for (const auto& [element, angabe] : ANGABEN) {
            // Such an element ahead of the first finding has nowhere to go and is skipped.
            if (name == element && !befunde_.empty()) {
                ziel_ = &(befunde_.back().*angabe);
            }
        }
    }

    // Text after an end tag, such as the line breaks between elements, so lands in no member.
    void endElement(std::u16string_view /*name*/) override { ziel_ = nullptr; }

    void characters(std::u16string_view text) override {
        // Appends, since a parser may hand over one text in pieces: "60000" and then "16" give
        // "6000016".
        if (ziel_ != nullptr) {
            // The plugin writes its results in ISO-8859-15, so nothing is lost on the way.
            *ziel_ += util::toUtf8(util::xml::transcodeLeniently(text));
        }
    }

private:
    std::vector<Befund>& befunde_;
    std::string* ziel_ = nullptr;
};

}  // namespace

std::vector<Befund> leseBefunde(std::string_view ergebnisXml) try {
    std::vector<Befund> befunde;
    BefundHandler handler(befunde);
    // Parser errors are caught here to add the line; the HostError made of them passes the outer
    // handler unchanged.
    try {
        util::xml::parseXml(ergebnisXml, "Ergebnis", handler);
    } catch (const util::xml::XmlParseError& error) {
        throw HostError(concat("the result document is not well formed, at line ", error.line, ": ",
                               util::toUtf8(error.what())));
    } catch (const util::xml::XmlOutOfMemory&) {
        throw HostError("the result document is too large to read");
    }
    // Empty where the document has no FehlerRegelpruefung.
    return befunde;
} catch (...) {
    rethrowAsHostError();
}

}  // namespace tarvik::host
