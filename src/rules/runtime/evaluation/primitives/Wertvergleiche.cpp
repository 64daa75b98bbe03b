#include <boost/lexical_cast.hpp>

#include "rules/base/IDefdatenSteuernummer.h"
#include "rules/runtime/evaluation/primitives/Leser.h"

namespace vaduravozu_22_0 {

namespace {

/// How a tax number begins: with the number of its office, which begins with that of its state.
constexpr std::size_t STELLEN_FINANZAMT = 4;
constexpr std::size_t STELLEN_LAND = 2;

}  // namespace

Wahrheitswert RegelKontext::wertDoppelt(const Kombination& k, const SpecListe& specs) {
    std::set<std::string_view> gesehen;
    return wahrWenn(Leser(*this).anyOfInDaten(k, specs, [&](const Instanz& instanz) {
        return instanz.gefuellt() && !gesehen.insert(instanz.text(status_)).second;
    }));
}

Wahrheitswert RegelKontext::zahlDoppelt(const Kombination& k, const SpecListe& specs) {
    std::set<RationalNumber, ZahlenOrdnung> gesehen;
    return wahrWenn(Leser(*this).anyOfInDaten(k, specs, [&](const Instanz& instanz) {
        return instanz.gefuellt() && !gesehen.insert(instanz.zahl(status_)).second;
    }));
}

std::vector<std::string_view> RegelKontext::ersteWerte(const Kombination& k, const SpecListe& specs) {
    std::vector<std::string_view> werte;
    for (const FeldSpec& spec : specs) {
        if (const Instanz instanz = Leser(*this).ersteInstanz(k, spec); instanz.gefuellt()) {
            werte.push_back(instanz.text(status_));
        }
    }
    return werte;
}

Wahrheitswert RegelKontext::praefixUngleich(const Kombination& k, const SpecListe& specs) {
    const std::vector<std::string_view> werte = ersteWerte(k, specs);
    return wahrWenn(werte.size() == 2 && werte[0].substr(0, STELLEN_FINANZAMT) != werte[1]);
}

Wahrheitswert RegelKontext::praefixTextUngleich(const Kombination& k, const SpecListe& specs) {
    const std::vector<std::string_view> werte = ersteWerte(k, specs);
    if (werte.size() != 2) {
        return Wahrheitswert::FALSCH;
    }
    const int land = boost::lexical_cast<int>(std::string(werte[0].substr(0, STELLEN_LAND)));
    return wahrWenn(modus_.defdaten != nullptr && modus_.defdaten->getTextZuNummer(land) != werte[1]);
}

}  // namespace vaduravozu_22_0
