#include "rules/types/transformations/ZahlTransformation.h"

#include <stdexcept>

#include "rules/base/RationalNumber.h"
#include "rules/base/Texte.h"
#include "rules/types/transformations/Transformationen.h"

namespace vaduravozu_22_0 {
namespace {

using Art = Konvertierungsart;

constexpr int SUMMEN_STELLEN = 4;

struct Rundung {
    Art art;
    Rundungsart rundungsart;
    int faktor;
};

constexpr Rundung RUNDUNGEN[] = {{Art::RUNDEN, Rundungsart::KAUFMAENNISCH, 1},
                                 {Art::AUFRUNDEN, Rundungsart::AUFRUNDEN, 1},
                                 {Art::ABRUNDEN, Rundungsart::ABRUNDEN, 1},
                                 {Art::RUNDEN_UND_VORZEICHEN_WECHSEL, Rundungsart::KAUFMAENNISCH, -1},
                                 {Art::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, Rundungsart::AUFRUNDEN, -1},
                                 {Art::ABRUNDEN_UND_VORZEICHEN_WECHSEL, Rundungsart::ABRUNDEN, -1}};

/// The decimals that a field demands and allows; none unless it holds numbers.
struct Stellen {
    explicit Stellen(const IMetaFeld& feld) {
        if (hatFeldtyp(feld, {"Zahl", "GeldBetragMitCent", "GeldBetragOhneCent"})) {
            mindestens = metaWert<int>(feld, KEY_Nachkommastellen);
            hoechstens = metaWert<int>(feld, KEY_MaxNachkommastellen);
        }
    }

    int mindestens = 0;
    int hoechstens = 0;
};

std::size_t findeTrenner(std::string_view zahl) {
    const std::size_t punkt = zahl.find('.');
    return punkt != std::string_view::npos ? punkt : zahl.find(',');
}

RationalNumber liesZahl(std::string_view text, char trenner) {
    return RationalNumber(replaceChar(std::string(text), trenner, '.'));
}

/// With "," as separator.
std::string schreibeZahl(RationalNumber zahl, int nachkommastellen) {
    // toString would answer an error text, which a text field would accept as its value.
    if (zahl.runde(nachkommastellen, Rundungsart::KAUFMAENNISCH).istUngueltig()) {
        throw std::runtime_error("Die Zahl hat zu viele Stellen.");
    }
    return zahl.formatiere(nachkommastellen);
}

std::string wechsleVorzeichen(std::string_view wert, char trenner, const Stellen& stellen) {
    int nachkommastellen = stellen.mindestens;
    if (const std::size_t position = wert.find(trenner);
        nachkommastellen == 0 && position != std::string_view::npos) {
        nachkommastellen = std::min(static_cast<int>(wert.size() - position - 1), stellen.hoechstens);
    }
    return entferneNachkommaNullen(schreibeZahl(liesZahl(wert, trenner) * -1, nachkommastellen),
                                   stellen.mindestens);
}

std::string rechne(std::string_view wert, Art art, char quellTrenner, char zielTrenner,
                   const Stellen& stellen) {
    for (const Rundung& rundung : RUNDUNGEN) {
        if (rundung.art == art) {
            return schreibeZahl(liesZahl(wert, quellTrenner).runde(0, rundung.rundungsart) * rundung.faktor,
                                stellen.mindestens);
        }
    }
    if (art == Art::VORZEICHEN_WECHSEL) {
        return wechsleVorzeichen(wert, quellTrenner, stellen);
    }
    return replaceChar(ergaenzeNachkommastellen(std::string(wert), stellen.mindestens, zielTrenner),
                       quellTrenner, zielTrenner);
}

/// Keeps whole numbers and decimals apart, because a long amount with many decimals fits no one fraction.
class Summe {
public:
    void addiere(std::string_view zahl) {
        const std::size_t position = std::min(zahl.find_first_of(".,"), zahl.size());
        const int vorzeichen = contains(zahl, "-") ? -1 : 1;
        ganze_ += abs(RationalNumber(zahl.substr(0, position))) * vorzeichen;
        bruch_ += abs(RationalNumber(zahl.substr(position))) * vorzeichen;
        uebertrage(bruch_.ganzzahl());
    }

    /// Rounds the sum, and writes it as schreibeZahl does.
    std::string schreibe(int nachkommastellen) {
        // Only parts of one sign round as their sum does.
        if (ganze_ > 0 && bruch_ < 0) {
            uebertrage(-1);
        } else if (ganze_ < 0 && bruch_ > 0) {
            uebertrage(1);
        }
        uebertrage(bruch_.runde(nachkommastellen, Rundungsart::KAUFMAENNISCH).ganzzahl());
        return concat(ganze_ < 0 || bruch_ < 0 ? "-" : "", schreibeZahl(abs(ganze_), 0),
                      schreibeZahl(abs(bruch_), nachkommastellen).substr(1));
    }

private:
    void uebertrage(std::int64_t ganze) {
        ganze_ += ganze;
        bruch_ -= ganze;
    }

    RationalNumber ganze_;
    RationalNumber bruch_;  ///< between -1 and 1
};

}  // namespace

std::string ergaenzeNachkommastellen(std::string zahl, int nachkommastellen, char trenner) {
    if (nachkommastellen < 1) {
        return zahl;
    }
    std::size_t position = findeTrenner(zahl);
    if (position == std::string::npos) {
        position = zahl.size();
        zahl += trenner;
    }
    zahl.resize(std::max(zahl.size(), position + 1 + static_cast<std::size_t>(nachkommastellen)), '0');
    return zahl;
}

std::string entferneNachkommaNullen(std::string zahl, int nachkommastellen) {
    const std::size_t position = findeTrenner(zahl);
    if (position == std::string::npos) {
        return zahl;
    }
    const std::size_t minLaenge = position + 1 + static_cast<std::size_t>(std::max(nachkommastellen, 0));
    while (zahl.size() > minLaenge && zahl.back() == '0') {
        zahl.pop_back();
    }
    if (zahl.back() == '.' || zahl.back() == ',') {
        zahl.pop_back();
    }
    return zahl;
}

std::string summiereWerte(const IMetaFeld& feld, const std::vector<std::string>& werte) {
    const char trenner = metaWert<char>(feld, KEY_DezimalTrenner);
    Summe summe;
    for (const std::string& wert : werte) {
        if (!isNull(wert)) {
            summe.addiere(replaceChar(wert, trenner, '.'));
        }
    }
    const int mindestens = metaWert<int>(feld, KEY_Nachkommastellen);
    // Four decimals, unless the target demands more: a shorter sum would fail the target's own format.
    const int stellen = std::max(SUMMEN_STELLEN, mindestens);
    return replaceChar(entferneNachkommaNullen(summe.schreibe(stellen), mindestens), ',', trenner);
}

std::string transformiereZahl(std::string_view wert, const Konvertierung& konvertierung,
                              const IMetaFeld& quelle, const IMetaFeld& ziel) {
    const Stellen stellen(ziel);
    const char zielTrenner = metaWert<char>(ziel, KEY_DezimalTrenner);
    std::string ergebnis = rechne(wert, konvertierung.getArt(), metaWert<char>(quelle, KEY_DezimalTrenner),
                                  zielTrenner, stellen);
    if (konvertierung.getNullStattNegativ() && contains(ergebnis, "-")) {
        ergebnis = ergaenzeNachkommastellen("0", stellen.mindestens, zielTrenner);
    }
    return replaceChar(std::move(ergebnis), ',', zielTrenner);
}

}  // namespace vaduravozu_22_0
