#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rules/runtime/evaluation/primitives/Leser.h"
#include "rules/types/FormatDefinitionZahl.h"

namespace vaduravozu_22_0 {

namespace {

/// An order under which exactly those rows are equivalent that hold the same values.
struct ZeilenOrdnung {
    bool operator()(const ZeilenWerte& a, const ZeilenWerte& b) const {
        if (a.texte != b.texte) {
            return a.texte < b.texte;
        }
        const auto davor = [](const std::optional<RationalNumber>& x,
                              const std::optional<RationalNumber>& y) {
            return y && (!x || ZahlenOrdnung()(*x, *y));
        };
        return std::lexicographical_compare(a.zahlen.begin(), a.zahlen.end(), b.zahlen.begin(),
                                            b.zahlen.end(), davor);
    }
};

std::size_t anzahlFelder(const ZeilenWerte& zeile) {
    return zeile.texte.size() + zeile.zahlen.size();
}

std::size_t anzahlLeere(const ZeilenWerte& zeile) {
    return static_cast<std::size_t>(std::count(zeile.texte.begin(), zeile.texte.end(), std::nullopt)
                                    + std::count(zeile.zahlen.begin(), zeile.zahlen.end(), std::nullopt));
}

}  // namespace

Wahrheitswert RegelKontext::zeilenLueckenlos(const Kombination& k, const SpecListe& specs) const {
    std::set<int> zeilen;
    for (const FeldSpec& spec : specs) {
        for (IndexIterator i = spec.bereich(k).begin(); i.isGueltig(); i.weiter()) {
            const Instanz instanz = Leser(*this).instanzBei(spec, i.getAktuell());
            if (!instanz.auswertbar()) {
                return Wahrheitswert::FALSCH;
            }
            if (instanz.gefuellt()) {
                zeilen.insert(i.getAktuell().zeile());
            }
        }
    }
    return wahrMitLeerwertWenn(!zeilen.empty() && std::cmp_equal(*zeilen.rbegin(), zeilen.size()));
}

Wahrheitswert RegelKontext::zeilenNichtAufsteigend(const Kombination& k, const SpecListe& specs) const {
    if (logger_.isDebugEnabled()) {
        logger_.debug("zeilenNichtAufsteigend");
    }
    return wahrMitLeerwertWenn(specs.front().untergrenze(k).zeile() != 1
                               && gilt(mindestensEinerGefuellt(k, specs)) && vorherigeZeileLeer(k, specs));
}

bool RegelKontext::vorherigeZeileLeer(const Kombination& k, const SpecListe& specs) const {
    return std::all_of(specs.begin(), specs.end(), [&](const FeldSpec& spec) {
        Kombination davor = spec.untergrenze(k);
        --davor[davor.letztePosition()];
        return Leser(*this).instanzBei(spec, davor).leer();
    });
}

Wahrheitswert RegelKontext::zeileDoppelt(const Kombination& k, const SpecListe& specs,
                                         std::size_t ersteOffene, DoppelteZeilen& doppelte) {
    if (!doppelte.berechnet) {
        doppelte = sammleDoppelteZeilen(specs, offenerBereich(k, ersteOffene));
    }
    if (doppelte.vollstaendig.contains(k)) {
        return Wahrheitswert::WAHR;
    }
    return wahrMitLeerwertWenn(doppelte.mitLeerwert.contains(k));
}

DoppelteZeilen RegelKontext::sammleDoppelteZeilen(const SpecListe& specs, const IndexBereich& zeilen) {
    DoppelteZeilen doppelte;
    std::map<ZeilenWerte, Kombination, ZeilenOrdnung> ersteVorkommen;
    for (IndexIterator i = zeilen.begin(); i.isGueltig(); i.weiter()) {
        const ZeilenWerte werte = zeilenWerte(i.getAktuell(), specs);
        const auto [erstes, neu] = ersteVorkommen.try_emplace(werte, i.getAktuell());
        const Wahrheitswert gleich = neu ? Wahrheitswert::FALSCH : zeilenGleich(erstes->first, werte);
        if (gilt(gleich)) {
            auto& menge = gleich == Wahrheitswert::WAHR ? doppelte.vollstaendig : doppelte.mitLeerwert;
            menge.insert({erstes->second, i.getAktuell()});
        }
    }
    doppelte.berechnet = true;
    return doppelte;
}

ZeilenWerte RegelKontext::zeilenWerte(const Kombination& k, const SpecListe& specs) {
    ZeilenWerte werte;
    for (const FeldSpec& spec : specs) {
        const Instanz instanz = Leser(*this).ersteInstanz(k, spec);
        if (!instanz.auswertbar()) {
            return {};
        }
        if (istZahlFeld(spec.getName(), getMetaDaten())) {
            werte.zahlen.push_back(instanz.leer() ? std::nullopt : std::optional(instanz.zahl(status_)));
        } else {
            werte.texte.push_back(instanz.leer() ? std::nullopt : std::optional(instanz.text(status_)));
        }
    }
    return anzahlLeere(werte) == anzahlFelder(werte) ? ZeilenWerte() : werte;
}

Wahrheitswert RegelKontext::zeilenGleich(const ZeilenWerte& a, const ZeilenWerte& b) {
    if (a.texte.size() != b.texte.size() || a.zahlen.size() != b.zahlen.size()) {
        throw std::out_of_range("Die Zeilen haben verschieden viele Felder.");
    }
    const std::size_t leere = anzahlLeere(a);
    return wahrWenn(a.texte == b.texte && a.zahlen == b.zahlen && leere<anzahlFelder(a), leere> 0);
}

}  // namespace vaduravozu_22_0
