/*
 * Tests single header values, which the checks read through their Element, and answers OK for a
 * value that passes. On failure a check logs an error and mostly leaves the rest to its Folge: one
 * from befund adds a finding to the shared ergebnis and answers BEFUNDE, one from abbruch adds
 * nothing and answers a code that can stop the sequence. CheckSteuerungszeichen has no Folge and
 * writes its error itself. The declaration is only read.
 */
#include "pomu2/steps/ElementChecks.h"

#include <algorithm>
#include <stdexcept>

#include "platform/plugin2/Log.h"
#include "util/Characters.h"
#include "util/Strings.h"
#include "util/text/Latin9.h"

namespace tarvik::pomu2 {
namespace {

// The text completes the log sentence "ist nicht ..." and views a string literal, so it stays
// valid after vergleiche returns.
struct Vergleich {
    bool erfuellt;
    std::string_view text;
};

Vergleich vergleiche(std::size_t laenge, CheckSize::Relation relation, std::size_t grenze) {
    using Relation = CheckSize::Relation;
    switch (relation) {
        case Relation::KLEINER: return {laenge < grenze, "kleiner als"};
        case Relation::KLEINER_GLEICH: return {laenge <= grenze, "kleiner als oder gleich"};
        case Relation::GLEICH: return {laenge == grenze, "gleich"};
        case Relation::GROESSER_GLEICH: return {laenge >= grenze, "groesser als oder gleich"};
        case Relation::GROESSER: return {laenge > grenze, "groesser als"};
        case Relation::UNGLEICH: return {laenge != grenze, "ungleich"};
    }
    // Reached only by a value cast into Relation that is none of its enumerators.
    throw std::runtime_error("Ungueltige Relation");
}

}  // namespace

int Folge::trittEin(PomuErgebnis& ergebnis) const {
    // The code alone decides whether a finding is recorded, so abbruch must not be given BEFUNDE:
    // that would record a finding under number 0.
    if (code_ == ergebniscode::BEFUNDE) {
        ergebnis.addPruefFehler(regelNummer_);
    }
    return code_;
}

int CheckEmpty::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    if (util::trimView(element_.wertIn(erklaerung)).empty()) {
        return ergebniscode::OK;
    }
    iface::logFehler(logger(), '"', element_.bezeichnung, "\" ist nicht leer");
    return folge_.trittEin(umgebung.ergebnis);
}

int CheckNotEmpty::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    if (!util::trimView(element_.wertIn(erklaerung)).empty()) {
        return ergebniscode::OK;
    }
    iface::logFehler(logger(), '"', element_.bezeichnung, "\" ist leer");
    return folge_.trittEin(umgebung.ergebnis);
}

int CheckSize::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    // Surrounding spaces count: "ab " has length 3 and fails GLEICH with 2. An empty value has
    // length 0 and passes KLEINER_GLEICH with every limit.
    const Vergleich vergleich = vergleiche(element_.wertIn(erklaerung).size(), relation_, grenze_);
    if (vergleich.erfuellt) {
        return ergebniscode::OK;
    }
    iface::logFehler(logger(), "Die Laenge von \"", element_.bezeichnung, "\" ist nicht ", vergleich.text,
                     ' ', grenze_);
    return folge_.trittEin(umgebung.ergebnis);
}

int CheckSteuerungszeichen::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    if (util::findInvalidCharacter(element_.wertIn(erklaerung), steuerzeichenErlaubt_) == std::string::npos) {
        return ergebniscode::OK;
    }
    iface::logFehler(logger(), '"', element_.bezeichnung, "\" enthaelt ungueltige Zeichen");
    const POMUIdentifier feld(concat("/Vorsatzdat/", element_.bezeichnung));
    const std::string text =
        concat("Das Feld '$", element_.bezeichnung, "$' enthält ein oder mehrere ungültige Zeichen."_latin9);
    umgebung.ergebnis.addFehler(vaduravozu_22_0::FORMALE_PRUEFUNG, "ZeichenNichtImZeichensatz", feld, feld,
                                text, Fehlerkategorie::WERT_FEHLER);
    return ergebniscode::BEFUNDE;
}

CheckErklContent::CheckErklContent(iface::ILogger* logger, Element element, std::string_view erlaubt,
                                   Folge folge)
    : Step(logger), element_(element), erlaubteWerte_(util::split(erlaubt, ",:;")), folge_(folge) {}

int CheckErklContent::process(POMUErklDaten& erklaerung, const Umgebung& umgebung) {
    const std::string_view wert = util::trimView(element_.wertIn(erklaerung));
    // The comparison is exact after trimming: with "S,O" allowed, " S " passes and "s" fails.
    if (std::find(erlaubteWerte_.begin(), erlaubteWerte_.end(), wert) != erlaubteWerte_.end()) {
        return ergebniscode::OK;
    }
    iface::logFehler(logger(), '"', element_.bezeichnung, "\" ist nicht ",
                     util::joinAlternatives(erlaubteWerte_));
    return folge_.trittEin(umgebung.ergebnis);
}

}  // namespace tarvik::pomu2
