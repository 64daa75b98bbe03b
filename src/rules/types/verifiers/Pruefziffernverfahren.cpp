/*
 * Recomputes a tax number's check digit from its first twelve digits and compares it with the
 * thirteenth. The method's name selects the formula, and its factors, one per digit, weight the
 * sum. The factors are checked before the name, so a wrong count throws even for an unknown
 * method; summands are demanded only by the method that uses them.
 */
#include "rules/types/verifiers/Pruefziffernverfahren.h"

#include <cstdint>
#include <stdexcept>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::size_t STELLEN = 12;

const std::vector<int>& verlangeZwoelf(const std::vector<int>& werte, std::string_view bezeichnung) {
    if (werte.size() != STELLEN) {
        throw std::runtime_error(concat("Der Array mit den im Prüfziffernverfahren notwendigen "_latin9,
                                        bezeichnung, " hat nicht die erwartete Länge 12."_latin9));
    }
    return werte;
}

template <typename Summand>
std::int64_t summiere(Summand summand) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < STELLEN; ++i) {
        summe += summand(i);
    }
    return summe;
}

// Gives the digit sum repeated until one digit is left: 18 gives 9, and 0 stays 0.
constexpr std::int64_t einstelligeQuersumme(std::int64_t zahl) {
    return zahl < 10 ? zahl : 1 + (zahl - 1) % 9;
}

}  // namespace

bool stimmtPruefziffer(Ziffern steuernummer, const IPruefziffernverfahrenDefinition& verfahren) {
    const std::vector<int>& faktoren = verlangeZwoelf(verfahren.getFaktoren(), "Faktoren");
    const auto ziffer = [&](std::size_t i) -> std::int64_t { return steuernummer[i + 1]; };
    const auto produkt = [&](std::size_t i) { return faktoren[i] * ziffer(i); };
    const int pruefziffer = steuernummer[STELLEN + 1];

    const std::string_view name = verfahren.getName();
    if (name == "11er-Verfahren") {
        // A remainder of 1 gives 10, which no digit matches; 0 wraps from 11 to 0.
        return pruefziffer == (11 - summiere(produkt) % 11) % 11;
    }
    if (name == "11er-Verfahren-NRW") {
        return pruefziffer == summiere(produkt) % 11;
    }
    if (name == "modifiziertes 11er-Verfahren") {
        // A product of 14 counts 5 and one of 27 counts 8.
        const auto einstellig = [&](std::size_t i) {
            return produkt(i) < 10 ? produkt(i) : produkt(i) % 10 + 1;
        };
        return pruefziffer == ergaenzungAufZehn(summiere(einstellig));
    }
    if (name == "2er-Verfahren") {
        const std::vector<int>& summanden = verlangeZwoelf(verfahren.getSummanden(), "Summanden");
        // With digit 7, summand 5 and factor 8: 12 % 10 = 2, times 8 is 16, which counts 7.
        const auto quersumme = [&](std::size_t i) {
            return einstelligeQuersumme(faktoren[i] * ((ziffer(i) + summanden[i]) % 10));
        };
        return pruefziffer == ergaenzungAufZehn(summiere(quersumme));
    }
    return false;
}

}  // namespace vaduravozu_22_0
