#include "pomu2/xml/ErgebnisMischer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <xercesc/util/XMLChar.hpp>

#include "pomu2/xml/Iso885915Ausgabe.h"
#include "pomu2/xml/Namensraeume.h"
#include "pomu2/xml/PomuErgebnis.h"
#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlChBuffer.h"
#include "util/xml/XmlDocument.h"
#include "util/xml/XmlParser.h"

namespace tarvik::pomu2 {
namespace {

using namespace util::xml;
using XmlError = PomuErgebnis::XmlError;
using Maskierung = Iso885915Ausgabe::Maskierung;

constexpr std::u16string_view WURZEL = u"TarvikBearbeiteVorgang";
constexpr std::u16string_view FEHLER = u"FehlerRegelpruefung";
constexpr std::u16string_view ERFOLG = u"Erfolg";
constexpr std::u16string_view XMLNS = u"xmlns";
constexpr std::u16string_view XMLNS_URI = u"http://www.w3.org/2000/xmlns/";
constexpr std::u16string_view XML_URI = u"http://www.w3.org/XML/1998/namespace";
constexpr std::string_view PARSE_MELDUNG = "Fehler beim Parsen des Fehlerrueckgabe-XMLs";
constexpr const char* SCHREIB_MELDUNG = "DOM-Dokument kann nicht in Fehlerrueckgabe-XML umgewandelt werden";

/// Where the printer stands. The two counts are those by which Xerces lays out what follows a text of
/// blanks, and decides whether an end tag goes on a line of its own.
struct Stand {
    std::string text;
    bool umbruchImText = false;
    std::size_t leerzeichenImText = 0;
    std::uint64_t zeile = 0;

    Stand fortsetzung() const { return {{}, umbruchImText, leerzeichenImText, zeile}; }
    void uebernimm(Stand&& weiter) {
        text += weiter.text;
        umbruchImText = weiter.umbruchImText;
        leerzeichenImText = weiter.leerzeichenImText;
        zeile = weiter.zeile;
    }
};

/// The prefixes that the open elements bind, each looked up in logarithmic time, and each element's undone in
/// the time it took to bind them. Xerces tells an element in no namespace (no URI) from a declaration of the
/// empty one.
class Bindungen {
    struct Eintrag {
        std::size_t ebene;
        std::optional<std::u16string> uri;
        /// The innermost entry up to this one that has a URI, or KEINE.
        std::size_t mitUri;
    };

public:
    /// The bindings of one prefix, the innermost last.
    using Stapel = std::vector<Eintrag>;

    /// The URI of the innermost binding of `praefix` to a URI, or null.
    const std::u16string* uri(std::u16string_view praefix) const {
        const Stapel* stapel = finde(praefix);
        if (stapel == nullptr || stapel->empty() || stapel->back().mitUri == KEINE) {
            return nullptr;
        }
        return &*(*stapel)[stapel->back().mitUri].uri;
    }

    /// Whether the element at `ebene`, the innermost, binds `praefix` itself.
    bool bindet(std::u16string_view praefix, std::size_t ebene) const {
        const Stapel* stapel = finde(praefix);
        return stapel != nullptr && !stapel->empty() && stapel->back().ebene == ebene;
    }

    /// Binds `praefix` in the element at `ebene`, the innermost, anew if that binds it already. Where the
    /// element adds a binding, appends the prefix's bindings to `hinzugefuegt`, for `loese`.
    void setze(std::u16string_view praefix, std::size_t ebene, std::optional<std::u16string> uri,
               std::vector<Stapel*>& hinzugefuegt) {
        auto gefunden = stapel_.find(praefix);
        if (gefunden == stapel_.end()) {
            gefunden = stapel_.emplace(std::u16string(praefix), Stapel()).first;
        }
        Stapel& stapel = gefunden->second;
        if (stapel.empty() || stapel.back().ebene != ebene) {
            stapel.push_back({ebene, {}, KEINE});
            hinzugefuegt.push_back(&stapel);
        }
        const std::size_t oben = stapel.size() - 1;
        stapel[oben].uri = std::move(uri);
        stapel[oben].mitUri = stapel[oben].uri ? oben : oben == 0 ? KEINE : stapel[oben - 1].mitUri;
    }

    /// Undoes what an element has bound, given what `setze` answered for it.
    static void loese(const std::vector<Stapel*>& hinzugefuegt) {
        for (Stapel* stapel : hinzugefuegt) {
            stapel->pop_back();
        }
    }

private:
    static constexpr std::size_t KEINE = static_cast<std::size_t>(-1);

    const Stapel* finde(std::u16string_view praefix) const {
        const auto gefunden = stapel_.find(praefix);
        return gefunden == stapel_.end() ? nullptr : &gefunden->second;
    }

    std::map<std::u16string, Stapel, std::less<>> stapel_;
};

struct OffenesElement {
    std::u16string name;
    std::uint64_t zeile;
    std::size_t ebene;
    bool hatKinder = false;
    bool hatElementKind = false;
    /// The bindings of prefixes that it has added to, to be undone when it closes.
    std::vector<Bindungen::Stapel*> bindungen;
};

/// The same test as Xerces makes before it writes a text: the characters of XML 1.0, or of 1.1.
bool istGueltig(std::u16string_view text, bool xml11) {
    const auto gueltig = [xml11](char16_t a, char16_t b) {
        return xml11 ? xercesc::XMLChar1_1::isXMLChar(a, b) : xercesc::XMLChar1_0::isXMLChar(a, b);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (gueltig(text[i], 0)) {
            continue;
        }
        if (text[i] < 0xD800 || text[i] > 0xDBFF || i + 1 == text.size() || !gueltig(text[i], text[i + 1])) {
            return false;
        }
        ++i;
    }
    return true;
}

bool istErsatzeinheit(char16_t zeichen) {
    return zeichen >= 0xD800 && zeichen <= 0xDFFF;
}

bool istLeer(std::u16string_view text) {
    return xercesc::XMLChar1_0::isAllSpaces(text.data(), text.size());
}

class Mischer final : public XmlHandler {
public:
    explicit Mischer(const ErgebnisInhalt& inhalt) : inhalt_(inhalt) {}

    std::string neu() {
        beginne();
        const std::array<XmlTagAttribute, 0> keine{};
        oeffne({WURZEL, ERGEBNIS_NAMESPACE_U16, keine});
        return schliesse(true);
    }

    std::string misch(std::string_view bisher) {
        try {
            parseXml(bisher, "Rueckgabepuffer", *this);
        } catch (const XmlParseError& fehler) {
            throw XmlError(concat(PARSE_MELDUNG, ": ", fehler.what()));
        }
        if (falscheVersion_ || abgelehnterName_) {
            throw XmlError(std::string(PARSE_MELDUNG));
        }
        if (falscheWurzel_) {
            throw XmlError(concat("Root-Element hat nicht den Tag-Namen \"", "TarvikBearbeiteVorgang", '"'));
        }
        return schliesse(erfolgEntfernt_);
    }

    void setLocator(const XmlLocator& locator) override { locator_ = &locator; }
    bool wantsTags() const override { return true; }

    void xmlDeclaration(std::u16string_view version, std::u16string_view standalone) override {
        version_ = version;
        // The tree takes no other version, and refuses the document.
        falscheVersion_ = !version.empty() && version != u"1.0" && version != u"1.1";
        standalone_ = standalone == u"yes";
    }

    void doctype(std::u16string_view name, std::u16string_view publicId, std::u16string_view systemId,
                 bool hasInternalSubset) override {
        pruefeName(name);
        beginne();
        umbruch(haupt_);
        einzug(haupt_, 0);
        aus_.schreibe("<!DOCTYPE ");
        aus_.schreibe(name, Maskierung::KEINE);
        if (!publicId.empty()) {
            aus_.schreibe(" PUBLIC \"");
            aus_.schreibe(publicId, Maskierung::KEINE);
            aus_.schreibe("\"");
            if (systemId.empty()) {
                throw XmlError(SCHREIB_MELDUNG);
            }
            aus_.schreibe(" \"");
            aus_.schreibe(systemId, Maskierung::KEINE);
            aus_.schreibe("\"");
        } else if (!systemId.empty()) {
            aus_.schreibe(" SYSTEM \"");
            aus_.schreibe(systemId, Maskierung::KEINE);
            aus_.schreibe("\"");
        }
        // The subset follows once it has been read.
        if (!hasInternalSubset) {
            aus_.schreibe(">");
        }
    }

    void internalSubset(std::u16string_view text) override {
        if (!text.empty()) {
            aus_.schreibe(" [");
            aus_.schreibe(text, Maskierung::KEINE);
            aus_.schreibe("]");
        }
        aus_.schreibe(">");
    }

    void startTag(const XmlTag& tag) override {
        schreibeText();
        if (++tiefe_ > MAX_DOCUMENT_DEPTH) {
            throw XmlParseError("elements are nested too deeply", locator_->line(), locator_->column());
        }
        if (uebergangen_ > 0) {
            ++uebergangen_;
            return;
        }
        if (offen_.empty()) {
            beginne();
            falscheWurzel_ = tag.qualifiedName != WURZEL;
        } else if (offen_.size() == 1 && tag.qualifiedName == ERFOLG) {
            // Removed, so it is no sibling of a comment either.
            erfolgEntfernt_ = true;
            uebergangen_ = 1;
            return;
        }
        if (!offen_.empty() && tag.qualifiedName == FEHLER) {
            ++anzahlFehler_;
        }
        oeffne(tag);
    }

    void startElement(std::u16string_view /*localName*/, XmlAttributes /*attributes*/) override {}

    void endElement(std::u16string_view /*localName*/) override {
        schreibeText();
        --tiefe_;
        if (uebergangen_ > 0) {
            --uebergangen_;
            return;
        }
        if (offen_.size() == 1) {
            // What is added goes in before the root closes, once the whole document has been read.
            wurzelGelesen_ = true;
            return;
        }
        schliesseElement();
    }

    void characters(std::u16string_view text) override {
        if (uebergangen_ == 0 && !offen_.empty() && !wurzelGelesen_) {
            (inCdata_ ? cdata_ : text_).append(text);
        }
    }

    void comment(std::u16string_view text) override {
        if (nimmt(Knoten::KOMMENTAR, text, {})) {
            schreibeKommentar(text);
        }
    }

    void processingInstruction(std::u16string_view target, std::u16string_view data) override {
        pruefeName(target);
        // Read with namespaces, as the tree is, a target holds no colon.
        abgelehnterName_ = abgelehnterName_ || target.find(u':') != std::u16string_view::npos;
        if (nimmt(Knoten::PI, target, data)) {
            jeder([&](Stand& stand, bool /*schoen*/) { schreibePi(stand, target, data); });
        }
    }

    void startCdata() override {
        schreibeText();
        inCdata_ = true;
        cdata_.clear();
    }

    void endCdata() override {
        inCdata_ = false;
        if (uebergangen_ > 0 || offen_.empty() || wurzelGelesen_) {
            return;
        }
        oeffneInhalt();
        jeder([&](Stand& /*stand*/, bool /*schoen*/) { schreibeCdata(cdata_); });
    }

private:
    enum class Knoten : std::uint8_t { KOMMENTAR, PI };

    struct Nachtrag {
        Knoten art;
        std::u16string text;
        std::u16string daten;
    };

    static constexpr std::u16string_view ERGEBNIS_NAMESPACE_U16 = u"" TARVIK_RESULT_NAMESPACE;

    /// The tree checks these names again, and in XML 1.0 takes no character beyond the BMP in them.
    void pruefeName(std::u16string_view name) {
        const bool gueltig = version_ == u"1.1" ? xercesc::XMLChar1_1::isValidName(name.data(), name.size())
                                                : xercesc::XMLChar1_0::isValidName(name.data(), name.size());
        abgelehnterName_ = abgelehnterName_ || !gueltig;
    }

    /// Whether a comment or PI is to be written now; one behind the root is kept for the end.
    bool nimmt(Knoten art, std::u16string_view text, std::u16string_view daten) {
        schreibeText();
        if (uebergangen_ > 0) {
            return false;
        }
        if (wurzelGelesen_) {
            nachtraege_.push_back({art, std::u16string(text), std::u16string(daten)});
            return false;
        }
        beginne();
        oeffneInhalt();
        return true;
    }

    void beginne() {
        if (begonnen_) {
            return;
        }
        begonnen_ = true;
        const bool xml11 = version_ == u"1.1";
        aus_.setzeXml11(xml11);
        xml11_ = xml11;
        aus_.schreibe("<?xml version=\"");
        aus_.schreibe(version_.empty() ? std::u16string_view(u"1.0") : std::u16string_view(version_),
                      Maskierung::KEINE);
        aus_.schreibe(
            concat("\" encoding=\"", ENCODING_NAME, "\" standalone=\"", standalone_ ? "yes" : "no", "\" ?>"));
    }

    /// Calls `schreibe` for the one state, or for each of the two while it is open whether the comments
    /// of the innermost element are laid out; the first of them is the one where they are.
    template <typename F>
    void jeder(F schreibe) {
        if (zweige_) {
            for (std::size_t i = 0; i < zweige_->size(); ++i) {
                aus_.setzeZiel((*zweige_)[i].text);
                schreibe((*zweige_)[i], i == 0);
            }
            aus_.setzeZiel(haupt_.text);
        } else {
            schreibe(haupt_, true);
        }
    }

    void entscheide(bool schoen) {
        if (zweige_) {
            haupt_.uebernimm(std::move((*zweige_)[schoen ? 0 : 1]));
            zweige_.reset();
        }
    }

    void umbruch(Stand& stand) const {
        stand.text += '\n';
        ++stand.zeile;
    }

    /// A node below the root's level starts on a line of its own; one of the root's children has an empty
    /// line before it.
    void umbruchVor(Stand& stand, std::size_t ebene) const {
        if (ebene == 1) {
            umbruch(stand);
        }
        umbruch(stand);
    }

    void einzug(Stand& stand, std::size_t ebene) const {
        if (stand.leerzeichenImText > 0) {
            const std::size_t schon = stand.leerzeichenImText / 2;
            stand.leerzeichenImText = 0;
            ebene = schon < ebene ? ebene - schon : 0;
        }
        stand.text.append(2 * ebene, ' ');
    }

    /// Ends the start tag of the innermost element, now that it has a child.
    void oeffneInhalt() {
        if (!offen_.empty() && !offen_.back().hatKinder) {
            offen_.back().hatKinder = true;
            jeder([&](Stand& /*stand*/, bool /*schoen*/) { aus_.schreibe(">"); });
        }
    }

    void schreibeText() {
        if (inCdata_ || text_.empty()) {
            return;
        }
        oeffneInhalt();
        ungueltig_ = ungueltig_ || !istGueltig(text_, xml11_);
        jeder([&](Stand& stand, bool /*schoen*/) {
            stand.umbruchImText = false;
            stand.leerzeichenImText = 0;
            if (istLeer(text_)) {
                std::size_t umbruch = text_.rfind(u'\n');
                if (umbruch == std::u16string::npos) {
                    umbruch = text_.rfind(u'\r');
                }
                if (umbruch != std::u16string::npos) {
                    stand.umbruchImText = true;
                    stand.leerzeichenImText = text_.size() - umbruch;
                }
            }
            aus_.schreibe(text_, Maskierung::TEXT);
        });
        text_.clear();
    }

    void schreibeKommentar(std::u16string_view text) {
        const std::size_t ebene = offen_.size();
        const bool entschieden = ebene == 0 || offen_.back().hatElementKind;
        if (!entschieden && !zweige_) {
            zweige_.emplace(std::array<Stand, 2>{haupt_.fortsetzung(), haupt_.fortsetzung()});
        }
        jeder([&](Stand& stand, bool schoen) {
            if (entschieden || schoen) {
                umbruchVor(stand, ebene);
                einzug(stand, ebene);
            }
            aus_.schreibe("<!--");
            aus_.schreibe(text, Maskierung::KEINE);
            aus_.schreibe("-->");
        });
    }

    void schreibePi(Stand& stand, std::u16string_view target, std::u16string_view data) {
        const std::size_t ebene = offen_.size();
        umbruchVor(stand, ebene);
        einzug(stand, ebene);
        aus_.schreibe("<?");
        aus_.schreibe(target, Maskierung::KEINE);
        if (!data.empty()) {
            aus_.schreibe(" ");
            aus_.schreibe(data, Maskierung::KEINE);
        }
        aus_.schreibe("?>");
    }

    /// A section that holds "]]>" (as the end that Xerces appends may make it) is split there, and what
    /// the encoding lacks is written between sections as references.
    void schreibeCdata(std::u16string_view inhalt) {
        std::u16string rest(inhalt);
        rest += u"]]>";
        for (std::size_t anfang = 0;;) {
            const std::size_t ende = rest.find(u"]]>", anfang);
            if (ende == std::u16string::npos) {
                break;
            }
            if (ende == anfang) {
                aus_.schreibe("<![CDATA[]]>");
            } else {
                schreibeCdataStueck(std::u16string_view(rest).substr(anfang, ende - anfang));
            }
            anfang = ende + 3;
        }
    }

    void schreibeCdataStueck(std::u16string_view stueck) {
        for (std::size_t i = 0; i < stueck.size();) {
            std::size_t j = i;
            while (j < stueck.size() && aus_.darstellbar(stueck[j])) {
                ++j;
            }
            if (j > i) {
                aus_.schreibe("<![CDATA[");
                aus_.schreibe(stueck.substr(i, j - i), Maskierung::KEINE);
                aus_.schreibe("]]>");
                i = j;
            } else {
                // Right after a reference, Xerces takes the first half of a pair for unrepresentable too,
                // and writes a reference of each half.
                do {
                    aus_.schreibeReferenz(stueck[i++]);
                } while (i < stueck.size() && (!aus_.darstellbar(stueck[i]) || istErsatzeinheit(stueck[i])));
            }
        }
    }

    bool bindungAktiv(std::u16string_view praefix, std::u16string_view uri) const {
        const std::u16string* gebunden = bindungen_.uri(praefix);
        return gebunden != nullptr && *gebunden == uri;
    }

    void setze(std::u16string_view praefix, std::optional<std::u16string> uri) {
        bindungen_.setze(praefix, offen_.back().ebene, std::move(uri), offen_.back().bindungen);
    }

    void schreibeDeklaration(std::u16string_view praefix, std::u16string_view uri) {
        aus_.schreibe(" xmlns");
        if (!praefix.empty()) {
            aus_.schreibe(":");
            aus_.schreibe(praefix, Maskierung::NAME);
        }
        aus_.schreibe("=\"");
        aus_.schreibe(uri, Maskierung::ATTRIBUT);
        aus_.schreibe("\"");
    }

    /// Xerces declares whatever prefix of the element and its attributes is not bound as they need it,
    /// and leaves out a declaration of a prefix that it has bound on this element already.
    void oeffne(const XmlTag& tag) {
        if (!offen_.empty()) {
            oeffneInhalt();
            offen_.back().hatElementKind = true;
            entscheide(true);
        }
        const std::size_t ebene = offen_.size();
        if (!haupt_.umbruchImText) {
            umbruchVor(haupt_, ebene);
        } else {
            haupt_.umbruchImText = false;
        }
        einzug(haupt_, ebene);
        offen_.push_back({std::u16string(tag.qualifiedName), haupt_.zeile, ebene});

        aus_.schreibe("<");
        aus_.schreibe(tag.qualifiedName, Maskierung::KEINE);
        const std::size_t doppelpunkt = tag.qualifiedName.find(u':');
        const std::u16string_view praefix = doppelpunkt == std::u16string_view::npos
                                                ? std::u16string_view()
                                                : tag.qualifiedName.substr(0, doppelpunkt);
        if (!tag.namespaceUri.empty() || (praefix.empty() && bindungen_.uri(praefix) != nullptr)) {
            if (!bindungAktiv(praefix, tag.namespaceUri)) {
                setze(praefix, tag.namespaceUri.empty() ? std::nullopt
                                                        : std::optional(std::u16string(tag.namespaceUri)));
                schreibeDeklaration(praefix, tag.namespaceUri);
            }
        }

        // The tree keeps attributes in the order of their names.
        std::vector<const XmlTagAttribute*> attribute(tag.attributes.size());
        std::transform(tag.attributes.begin(), tag.attributes.end(), attribute.begin(),
                       [](const XmlTagAttribute& attribut) { return &attribut; });
        std::sort(attribute.begin(), attribute.end(), [](const XmlTagAttribute* a, const XmlTagAttribute* b) {
            return a->qualifiedName < b->qualifiedName;
        });
        for (const XmlTagAttribute* attribut : attribute) {
            if (!attribut->specified) {
                // The serializer leaves out what the DOCTYPE adds, declarations of prefixes included.
                continue;
            }
            const std::u16string_view name = attribut->qualifiedName;
            const std::size_t trenner = name.find(u':');
            const std::u16string_view lokal =
                trenner == std::u16string_view::npos ? name : name.substr(trenner + 1);
            if (attribut->namespaceUri == XMLNS_URI) {
                if (bindungen_.bindet(name == XMLNS ? std::u16string_view() : lokal, ebene)) {
                    continue;
                }
                // Xerces files the default namespace under "xmlns", where no element looks for it.
                setze(lokal, std::u16string(attribut->value));
            } else if (!attribut->namespaceUri.empty() && attribut->namespaceUri != XML_URI) {
                const std::u16string_view eigenes = name.substr(0, trenner);
                if (!bindungAktiv(eigenes, attribut->namespaceUri)) {
                    setze(eigenes, std::u16string(attribut->namespaceUri));
                    schreibeDeklaration(eigenes, attribut->namespaceUri);
                }
            }
            ungueltig_ = ungueltig_ || !istGueltig(attribut->value, xml11_);
            aus_.schreibe(" ");
            aus_.schreibe(name, Maskierung::NAME);
            aus_.schreibe("=\"");
            aus_.schreibe(attribut->value, Maskierung::ATTRIBUT);
            aus_.schreibe("\"");
        }
    }

    void schliesseElement() {
        entscheide(false);
        const OffenesElement& element = offen_.back();
        if (!element.hatKinder) {
            aus_.schreibe("/>");
        } else {
            if (element.zeile != haupt_.zeile) {
                if (!haupt_.umbruchImText) {
                    umbruch(haupt_);
                } else {
                    haupt_.umbruchImText = false;
                }
                if (element.ebene == 0) {
                    umbruch(haupt_);
                }
                einzug(haupt_, element.ebene);
            }
            aus_.schreibe("</");
            aus_.schreibe(element.name, Maskierung::KEINE);
            aus_.schreibe(">");
        }
        Bindungen::loese(element.bindungen);
        offen_.pop_back();
    }

    void haengeAn(std::u16string_view name, const ErgebnisElement& element) {
        const std::array<XmlTagAttribute, 0> keine{};
        oeffne({name, ERGEBNIS_NAMESPACE_U16, keine});
        for (const auto& [tag, text] : element.angaben) {
            if (!text.empty()) {
                const XmlChBuffer kind(tag);
                oeffne({{kind.get(), kind.length()}, ERGEBNIS_NAMESPACE_U16, keine});
                const XmlChBuffer inhalt(text);
                text_.assign(inhalt.get(), inhalt.length());
                schreibeText();
                schliesseElement();
            }
        }
        schliesseElement();
    }

    std::string schliesse(bool erfolgErlaubt) {
        const auto istVoll = [&] { return inhalt_.maxFehler > 0 && anzahlFehler_ >= inhalt_.maxFehler; };
        if (inhalt_.anzahlFehler == 0 && erfolgErlaubt && !istVoll()) {
            haengeAn(ERFOLG, inhalt_.erfolg);
        }
        for (std::size_t i = 0; i < inhalt_.anzahlFehler && !istVoll(); ++i, ++anzahlFehler_) {
            haengeAn(FEHLER, inhalt_.fehler(i));
        }
        schliesseElement();
        for (const Nachtrag& nachtrag : nachtraege_) {
            if (nachtrag.art == Knoten::KOMMENTAR) {
                schreibeKommentar(nachtrag.text);
            } else {
                schreibePi(haupt_, nachtrag.text, nachtrag.daten);
            }
        }
        umbruch(haupt_);
        if (ungueltig_ || aus_.fehlgeschlagen()) {
            throw XmlError(SCHREIB_MELDUNG);
        }
        return std::move(haupt_.text);
    }

    const ErgebnisInhalt& inhalt_;
    const XmlLocator* locator_ = nullptr;
    std::u16string version_;
    bool standalone_ = false;
    bool falscheVersion_ = false;
    /// A PI target or DOCTYPE name that the tree refuses as it reads it.
    bool abgelehnterName_ = false;
    bool xml11_ = false;
    bool begonnen_ = false;

    Stand haupt_;
    /// While the comments of the innermost element wait for an element child: laid out, and not.
    std::optional<std::array<Stand, 2>> zweige_;
    Iso885915Ausgabe aus_{haupt_.text, false};
    std::vector<OffenesElement> offen_;
    Bindungen bindungen_;

    std::u16string text_;
    std::u16string cdata_;
    bool inCdata_ = false;
    std::size_t tiefe_ = 0;
    /// The depth within a removed Erfolg, 0 outside of one.
    std::size_t uebergangen_ = 0;
    bool erfolgEntfernt_ = false;
    bool falscheWurzel_ = false;
    bool wurzelGelesen_ = false;
    /// Xerces refuses to write a character that XML does not allow, once the tree is complete.
    bool ungueltig_ = false;
    std::size_t anzahlFehler_ = 0;
    std::vector<Nachtrag> nachtraege_;
};

/// The merged text is read again, as Xerces garbles a name that the encoding cannot hold.
class Leser final : public XmlHandler {
public:
    void setLocator(const XmlLocator& /*locator*/) override {}
    void startElement(std::u16string_view /*localName*/, XmlAttributes /*attributes*/) override {}
    void endElement(std::u16string_view /*localName*/) override {}
    void characters(std::u16string_view /*text*/) override {}
};

}  // namespace

std::string mischeErgebnisXml(std::string_view bisher, const ErgebnisInhalt& inhalt) {
    if (bisher.empty()) {
        return Mischer(inhalt).neu();
    }
    std::string text = Mischer(inhalt).misch(bisher);
    try {
        Leser leser;
        parseXml(text, "Rueckgabepuffer", leser);
    } catch (const XmlParseError& fehler) {
        throw XmlError(concat(PARSE_MELDUNG, ": ", fehler.what()));
    }
    return text;
}

}  // namespace tarvik::pomu2
