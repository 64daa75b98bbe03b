/*
 * Turns field specs from text into positions and resolves these against a current combination.
 * Parsing gives each position a kind and keeps what it cannot read as UNLESBAR, so errors surface
 * only in instanz() or in grenze(), which computes both ends of bereich(). These two resolvers
 * treat letters and negative numbers differently, so a new kind needs a decision in both.
 */
#include "rules/runtime/evaluation/index/FeldSpec.h"

#include <stdexcept>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "rules/base/Texte.h"
#include "util/text/Split.h"

namespace vaduravozu_22_0 {

namespace {

bool parseInt(std::string_view text, int& wert) {
    return !text.empty() && boost::conversion::try_lexical_convert(text.data(), text.size(), wert);
}

[[noreturn]] void throwUnlesbar() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
}

[[noreturn]] void throwOhnePosition(const std::string& name) {
    throw std::out_of_range(concat("Die Feldangabe '", name, "' hat keine Position."));
}

}  // namespace

FeldSpec::FeldSpec(std::string_view text, const IMetaDataValidierung* meta) {
    // For "6007012@-2@1@1-99" the first piece is the name; the others become OHNE_USB, the number
    // 1 and the range 1 to 99. There must be at least one piece, or size() - 1 would wrap.
    const std::vector<std::string_view> teile = tarvik::splitViews(text, '@');
    name_ = teile.front();
    feld_ = meta == nullptr ? nullptr : meta->findeFeld(name_);
    positionen_.reserve(teile.size() - 1);
    for (std::size_t i = 1; i < teile.size(); ++i) {
        positionen_.push_back(parsePosition(teile[i]));
        hatBereich_ = hatBereich_ || positionen_.back().art == Art::BEREICH;
    }
}

FeldSpec::FeldSpec(const FeldInfo& feld, std::vector<Position> positionen)
    : feld_(&feld), positionen_(std::move(positionen)), name_(feld.uniqueName) {
    // The defaulted comparison includes hatBereich_, so it must come out as parsing would set it.
    for (const Position& position : positionen_) {
        hatBereich_ = hatBereich_ || position.art == Art::BEREICH;
    }
}

FeldSpec::Position FeldSpec::parsePosition(std::string_view text) {
    if (istE(text) || istZ(text)) {
        return {istE(text) ? Art::EBENE : Art::ZEILE, 0, 0};
    }
    // Tested before the numbers, which would make it NEGATIV, a kind that grenze() rejects at
    // every position.
    if (text == "-2") {
        return Position::zahl(KEIN_USB);
    }
    int von = 0;
    if (parseInt(text, von)) {
        return {text.starts_with('-') ? Art::NEGATIV : Art::ZAHL, von, von};
    }
    int bis = 0;
    // Both ends must be numbers: "1-" and "-5-3" each leave one end empty and become UNLESBAR.
    if (parseInt(text.substr(0, text.find('-')), von) && parseInt(text.substr(text.rfind('-') + 1), bis)) {
        return Position::bereich(von, bis);
    }
    return {Art::UNLESBAR, 0, 0};
}

Kombination FeldSpec::instanz(const Kombination& aktuell) const {
    if (positionen_.empty()) {
        throwOhnePosition(name_);
    }
    Kombination werte;
    for (const Position& position : positionen_) {
        switch (position.art) {
            case Art::ZAHL:
            case Art::OHNE_USB:
            case Art::NEGATIV: werte.append(position.von); break;
            // The position being filled is werte.size(). With aktuell [5, 1, 7], "e" then "z"
            // gives [5, 7] here, but [5, 1] in grenze().
            case Art::EBENE: werte.append(aktuell[werte.size()]); break;
            case Art::ZEILE: werte.append(aktuell.zeile()); break;
            case Art::BEREICH:
            case Art::UNLESBAR: throwUnlesbar();
        }
    }
    return werte;
}

IndexBereich FeldSpec::bereich(const Kombination& aktuell) const {
    return {grenze(aktuell, &Position::von), grenze(aktuell, &Position::bis)};
}

Kombination FeldSpec::grenze(const Kombination& aktuell, int Position::*seite) const {
    if (positionen_.empty()) {
        throwOhnePosition(name_);
    }
    Kombination werte;
    for (const Position& position : positionen_) {
        const Art art = position.art;
        // Only a range has a von and bis that differ. OHNE_USB passes as the first position, and
        // later only if aktuell is not empty.
        if (art == Art::ZAHL || art == Art::BEREICH
            || (art == Art::OHNE_USB && (werte.empty() || !aktuell.empty()))) {
            werte.append(position.*seite);
        } else if ((art == Art::EBENE || art == Art::ZEILE) && !aktuell.empty()) {
            werte.append(aktuell[werte.size()]);
        } else {
            throwUnlesbar();
        }
    }
    return werte;
}

SpecListe::SpecListe(std::string_view text, const IMetaDataValidierung* meta) {
    for (const std::string_view spec : tarvik::splitViews(text, ',')) {
        specs_.push_back(meta == nullptr ? FeldSpec(spec) : FeldSpec(spec, *meta));
    }
}

GruppenListe::GruppenListe(std::string_view text, const IMetaDataValidierung* meta) {
    for (const std::string_view gruppe : tarvik::splitViews(text, ';')) {
        // Splitting at ";" comes first, so "A@e,B@e;C@e" gives a list of two specs and a list of
        // one.
        gruppen_.push_back(meta == nullptr ? SpecListe(gruppe) : SpecListe(gruppe, *meta));
    }
}

}  // namespace vaduravozu_22_0
