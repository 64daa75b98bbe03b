#include <functional>
#include <numeric>

#include "rules/runtime/evaluation/primitives/Leser.h"

namespace vaduravozu_22_0 {

namespace {

/// Hands `nimm` each instance that has a text, up to the first that is not evaluable.
template <typename Nimm>
void sammle(RegelKontext& kontext, const Kombination& k, const SpecListe& specs, Nimm nimm) {
    const ValidierungsKontext& validierung = kontext.getValidierung();
    const auto grenzeEin = [&](FeldBereich& bereich) {
        if (bereich.begrenzeUsb(validierung) && !kontext.istInAllenInstanzenRelevant(bereich.getName())) {
            return false;
        }
        bereich.begrenzeNachMaske(validierung, kontext.getTeilvalidierungsMaske(), 1);
        return true;
    };
    Leser(kontext).anyOf(k, specs, grenzeEin, [&](const Instanz& instanz) {
        if (!instanz.text(kontext.getWertstatus()).empty()) {
            nimm(instanz);
        }
        return !instanz.auswertbar();
    });
}

template <typename Zahlen, typename Uebertrifft>
RationalNumber extremwert(const Zahlen& zahlen, Uebertrifft uebertrifft) {
    if (zahlen.begin() == zahlen.end()) {
        return 0;
    }
    RationalNumber extrem = *zahlen.begin();
    for (const RationalNumber& zahl : zahlen) {
        if (zahl.istUngueltig()) {
            extrem.setUngueltig(true);
            break;
        }
        if (uebertrifft(zahl, extrem)) {
            extrem = zahl;
        }
    }
    return extrem;
}

}  // namespace

std::multiset<std::string> RegelKontext::sammleTexte(const Kombination& k, const SpecListe& specs) {
    std::multiset<std::string> texte;
    sammle(*this, k, specs, [&](const Instanz& instanz) { texte.emplace(instanz.text(status_)); });
    return texte;
}

Zahlenmenge RegelKontext::sammleZahlen(const Kombination& k, const SpecListe& specs) {
    Zahlenmenge zahlen;
    sammle(*this, k, specs, [&](const Instanz& instanz) { zahlen.insert(instanz.zahl(status_)); });
    return zahlen;
}

RationalNumber RegelKontext::summe(const Zahlenmenge& zahlen) {
    return std::accumulate(zahlen.begin(), zahlen.end(), RationalNumber());
}

RationalNumber RegelKontext::summe(const Kombination& k, const SpecListe& specs) {
    RationalNumber ergebnis;
    sammle(*this, k, specs, [&](const Instanz& instanz) { ergebnis += instanz.zahl(status_); });
    return ergebnis;
}

RationalNumber RegelKontext::summeStreng(const Kombination& k, const SpecListe& specs) {
    vorpruefen(k, specs);
    return summe(k, specs);
}

RationalNumber RegelKontext::maximum(const Zahlenmenge& zahlen) {
    return extremwert(zahlen, std::greater<>());
}

RationalNumber RegelKontext::maximum(std::initializer_list<RationalNumber> zahlen) {
    return extremwert(zahlen, std::greater<>());
}

RationalNumber RegelKontext::maximum(const Kombination& k, const SpecListe& specs) {
    return maximum(sammleZahlen(k, specs));
}

RationalNumber RegelKontext::maximumStreng(const Kombination& k, const SpecListe& specs) {
    vorpruefen(k, specs);
    return maximum(k, specs);
}

RationalNumber RegelKontext::minimum(const Zahlenmenge& zahlen) {
    return extremwert(zahlen, std::less<>());
}

RationalNumber RegelKontext::minimum(std::initializer_list<RationalNumber> zahlen) {
    return extremwert(zahlen, std::less<>());
}

RationalNumber RegelKontext::minimum(const Kombination& k, const SpecListe& specs) {
    return minimum(sammleZahlen(k, specs));
}

RationalNumber RegelKontext::minimumStreng(const Kombination& k, const SpecListe& specs) {
    vorpruefen(k, specs);
    return minimum(k, specs);
}

}  // namespace vaduravozu_22_0
