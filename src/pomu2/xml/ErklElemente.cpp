/*
 * Maps the names of header elements and attributes to the setters of POMUErklDaten that take their
 * text. Both lookups share one linear search over a constant table, keyed by the structural
 * element as well as the name, and hand back a pointer to the row. The caller applies the row's
 * member pointer to its own data block. The tables last as long as the program, so a row may be
 * kept.
 */
#include "pomu2/xml/ErklElemente.h"

#include <span>

#include "pomu2/data/POMUErklDaten.h"

namespace tarvik::pomu2 {
namespace {

// A text is listed under the innermost structure that counts for it: ProduktName is found under
// HERSTELLER, but not under NUTZDATEN_HEADER, although that is open around it. ErklHandler asks
// this table at the start tag and again at the end tag.
constexpr Textziel TEXT_ELEMENTE[] = {
    {Struktur::NUTZDATEN_HEADER, u"NutzdatenTicket", &POMUErklDaten::setNutzdatenTicket},
    {Struktur::NUTZDATEN_HEADER, u"Empfaenger", &POMUErklDaten::setEmpfaenger},
    {Struktur::NUTZDATEN_HEADER, u"DatenLieferant", &POMUErklDaten::setDatenLieferant},
    {Struktur::HERSTELLER, u"ProduktName", &POMUErklDaten::setProduktName},
    {Struktur::HERSTELLER, u"ProduktVersion", &POMUErklDaten::setProduktVersion},
    {Struktur::VORSATZ, u"StNr", &POMUErklDaten::setStNr},
    {Struktur::VORSATZ, u"ID", &POMUErklDaten::setId},
    {Struktur::VORSATZ, u"IDEhefrau", &POMUErklDaten::setIdEhefrau},
    {Struktur::VORSATZ, u"Zeitraum", &POMUErklDaten::setZeitraum},
    {Struktur::VORSATZ, u"Erstelldatum", &POMUErklDaten::setErstelldatum},
    {Struktur::VORSATZ, u"Erstellzeit", &POMUErklDaten::setErstellzeit},
    {Struktur::VORSATZ, u"AbsName", &POMUErklDaten::setAbsName},
    {Struktur::VORSATZ, u"AbsStr", &POMUErklDaten::setAbsStr},
    {Struktur::VORSATZ, u"AbsPlz", &POMUErklDaten::setAbsPlz},
    {Struktur::VORSATZ, u"AbsOrt", &POMUErklDaten::setAbsOrt},
    {Struktur::VORSATZ, u"Copyright", &POMUErklDaten::setCopyright},
    {Struktur::RUECKUEBERMITTLUNG, u"ArtRueckuebermittlung", &POMUErklDaten::setArtRueckuebermittlung},
    {Struktur::RUECKUEBERMITTLUNG, u"SchluesselRueckuebermittlung",
     &POMUErklDaten::setSchluesselRueckuebermittlung},
    {Struktur::RUECKUEBERMITTLUNG, u"AdresseRueckuebermittlung",
     &POMUErklDaten::setAdresseRueckuebermittlung},
};

// Here `eltern` is the element that carries the attribute. The name alone would not do: `version`
// leads to a different setter on each of two elements.
constexpr Textziel TEXT_ATTRIBUTE[] = {
    {Struktur::NUTZDATEN_HEADER, u"version", &POMUErklDaten::setNutzdatenHeaderVersion},
    {Struktur::JAHRESSTEUERERKLAERUNG, u"version", &POMUErklDaten::setVersion},
    {Struktur::VORSATZ, u"unterfallart", &POMUErklDaten::setUnterfallart},
    {Struktur::VORSATZ, u"ordNrArt", &POMUErklDaten::setOrdNrArt},
    {Struktur::VORSATZ, u"vorgang", &POMUErklDaten::setVorgang},
    {Struktur::RUECKUEBERMITTLUNG, u"bescheid", &POMUErklDaten::setBescheid},
};

const Textziel* finde(std::span<const Textziel> tabelle, Struktur eltern, std::u16string_view name) {
    // Most elements stand where no text of the header can: a Feld, for one.
    if (eltern == Struktur::KEINE) {
        // Saves the search without changing its result, as no row has KEINE.
        return nullptr;
    }
    for (const Textziel& ziel : tabelle) {
        if (ziel.eltern == eltern && ziel.name == name) {
            return &ziel;
        }
    }
    return nullptr;
}

}  // namespace

const Textziel* findeTextElement(Struktur eltern, std::u16string_view name) {
    return finde(TEXT_ELEMENTE, eltern, name);
}

const Textziel* findeTextAttribut(Struktur element, std::u16string_view name) {
    return finde(TEXT_ATTRIBUTE, element, name);
}

}  // namespace tarvik::pomu2
