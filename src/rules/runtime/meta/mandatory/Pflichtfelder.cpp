#include "rules/runtime/meta/mandatory/Pflichtfelder.h"

#include <algorithm>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/identifiers/Indizes.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/mandatory/FelderVordruckInfo.h"
#include "rules/runtime/meta/mandatory/MetaLokalePflichtInfo.h"

namespace vaduravozu_22_0 {
namespace {

const LokalePflichtInfos& getRegeln(const MetaDatenartVZApp& meta, std::string_view schluessel) {
    return metaWert<LokalePflichtInfos>(meta, schluessel);
}

template <typename Bedingung>
bool hatRegel(const MetaDatenartVZApp& meta, std::string_view schluessel, Bedingung bedingung) {
    const LokalePflichtInfos& regeln = getRegeln(meta, schluessel);
    return std::any_of(regeln.begin(), regeln.end(), bedingung);
}

int ersteUsb(const IdentifierMenge& felder) {
    const auto treffer = std::find_if(felder.begin(), felder.end(),
                                      [](const IdentifierImpl& feld) { return feld.getUsb() != KEIN_USB; });
    return treffer == felder.end() ? KEIN_USB : treffer->getUsb();
}

/// Adds the field, for every row, in each instance of its form that must hold it; only in `ersterIndex`
/// unless that is BELIEBIG.
void ergaenzePflichtInstanzen(const MetaFeld& feld, int ersterIndex, int usb, const MetaDatenartVZApp& meta,
                              IdentifierMenge& ziel) {
    const auto& name = metaWert<std::string>(feld, KEY_UniqueName);
    const int ebenen = std::max(anzahlIndexEbenen(name, meta.getMetaDataValidierung()), 1);
    std::vector<int> indices(static_cast<std::size_t>(ebenen), BELIEBIG);
    for (const unsigned long instanz : feld.getVordruckPflichtInstanzen()) {
        indices.front() = instanz == JEDE_INSTANZ ? ersterIndex : static_cast<int>(instanz);
        if (ersterIndex == BELIEBIG || ersterIndex == indices.front()) {
            ziel.emplace(name, indices, usb);
        }
    }
}

IdentifierMenge globalePflichtfelder(const MetaDatenartVZApp& meta) {
    IdentifierMenge felder;
    for (const MetaFeld* feld : meta.getStruktur().getPflichtfelder()) {
        ergaenzePflichtInstanzen(*feld, BELIEBIG, KEIN_USB, meta, felder);
    }
    return felder;
}

IdentifierMenge pflichtfelderDesVordrucks(std::string_view vordruckName, int ersterIndex, int usb,
                                          const MetaDatenartVZApp& meta) {
    IdentifierMenge felder;
    for (const MetaFeld* feld : meta.getStruktur().getVordruckPflichtfelder(vordruckName)) {
        ergaenzePflichtInstanzen(*feld, ersterIndex, usb, meta, felder);
    }
    return felder;
}

bool enthaeltGlobalesPflichtfeld(const IdentifierMenge& felder, const MetaDatenartVZApp& meta) {
    const auto kennung = [](const IdentifierImpl& feld) {
        return IdentifierImpl(feld.getName(), getErsterIndex(feld), getLetzterIndex(feld), KEIN_USB);
    };
    IdentifierMenge globale;
    for (const IdentifierImpl& feld : globalePflichtfelder(meta)) {
        globale.insert(kennung(feld));
    }
    return std::any_of(felder.begin(), felder.end(),
                       [&](const IdentifierImpl& feld) { return globale.contains(kennung(feld)); });
}

bool istImmerPflicht(const IdentifierMenge& felder, const MetaDatenartVZApp& meta) {
    return enthaeltGlobalesPflichtfeld(felder, meta)
           || hatRegel(meta, KEY_AdditivPflichtmenge, [&](const MetaLokalePflichtInfo& regel) {
                  return regel.istUnbedingt() && regel.folgeFelderAbgedeckt(felder, KEIN_USB);
              });
}

bool istPflichtImVordruck(const IdentifierMenge& felder, std::string_view vordruckName,
                          const MetaDatenartVZApp& meta) {
    const int usb = ersteUsb(felder);
    const auto abgedeckt = [&](const MetaLokalePflichtInfo& regel) {
        return regel.getVordruckName() == vordruckName && regel.folgeFelderAbgedeckt(felder, usb);
    };
    const auto betroffen = [&](const MetaLokalePflichtInfo& regel) {
        return regel.vordruckFeldBetroffen(felder, vordruckName, usb);
    };
    return hatRegel(meta, KEY_VordruckPflichtmenge, abgedeckt)
           || hatRegel(meta, KEY_VordruckPflichtfeld, betroffen);
}

/// The fields that oblige, by an additive rule, to fill one of `felder`.
IdentifierMenge getBedingungsFelder(const IdentifierMenge& felder, int usb, const MetaDatenartVZApp& meta) {
    IdentifierMenge bedingungen;
    for (const MetaLokalePflichtInfo& regel : getRegeln(meta, KEY_AdditivPflichtfeld)) {
        regel.ergaenzeBedingungsFelderBeiUeberschneidung(felder, usb, bedingungen);
    }
    for (const MetaLokalePflichtInfo& regel : getRegeln(meta, KEY_AdditivPflichtmenge)) {
        regel.ergaenzeBedingungsFelderBeiAbdeckung(felder, usb, bedingungen);
    }
    return bedingungen;
}

bool istPflichtmengeErfuellt(const IdentifierMenge& menge, const IdentifierMenge& teilmenge,
                             const MetaDatenartVZApp& meta) {
    const IMetaDataValidierung& sicht = meta.getMetaDataValidierung();
    if (deckenAb(teilmenge, menge, sicht) || istImmerPflicht(teilmenge, meta)) {
        return true;
    }
    const FelderVordruckInfo info(menge, meta);
    if (info.istEinVordruck() && istPflichtImVordruck(teilmenge, *info.getVordruckNamen().begin(), meta)) {
        return true;
    }
    return deckenAb(getBedingungsFelder(teilmenge, info.getUsb(), meta), menge, sicht);
}

}  // namespace

bool hatEinheitlicheUsb(const IdentifierMenge& felder) {
    const int usb = ersteUsb(felder);
    return !felder.empty() && std::all_of(felder.begin(), felder.end(), [usb](const IdentifierImpl& feld) {
        return feld.getUsb() == usb || feld.getUsb() == KEIN_USB;
    });
}

IdentifierMenge berechnePflichtfelder(const IdentifierMenge& felder, const MetaDatenartVZApp& meta) {
    const FelderVordruckInfo info(felder, meta);
    IdentifierMenge pflichtfelder =
        info.istEinVordruck() ? pflichtfelderDesVordrucks(*info.getVordruckNamen().begin(),
                                                          info.getErsterIndex(), info.getUsb(), meta)
                              : globalePflichtfelder(meta);
    for (const MetaLokalePflichtInfo& regel : getRegeln(meta, KEY_AdditivPflichtfeld)) {
        regel.ergaenzePflichtfelder(felder, info.getUsb(), pflichtfelder);
    }
    return pflichtfelder;
}

std::optional<bool> pruefePflichtmenge(const IdentifierMenge& menge, const IdentifierMenge& teilmenge,
                                       const MetaDatenartVZApp& meta) {
    if (!hatEinheitlicheUsb(menge) || !hatEinheitlicheUsb(teilmenge)
        || !deckenAb(menge, teilmenge, meta.getMetaDataValidierung())) {
        return std::nullopt;
    }
    return istPflichtmengeErfuellt(menge, teilmenge, meta);
}

}  // namespace vaduravozu_22_0
