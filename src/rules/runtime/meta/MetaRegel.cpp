#include "rules/runtime/meta/MetaRegel.h"

#include <algorithm>
#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/runtime/meta/ParameterPruefung.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view META_REGEL_SCHLUESSEL[] = {
    KEY_Name,     KEY_PfadName,     KEY_Container, KEY_Vordruck,      KEY_Fehlercode, KEY_Fehlertext,
    KEY_Regelart, KEY_RefVordrucke, KEY_RefFelder, KEY_RefIdentifier, KEY_Fehlerfeld};

[[noreturn]] void wirf(std::string_view meldung) {
    throw std::runtime_error(std::string(meldung));
}

bool istKonkret(int index) {
    return index != BELIEBIG && index != WIE_FEHLERFELD;
}

/// `muster` with every open place filled from `fehlerfeld`.
IdentifierImpl konkretisiere(const IdentifierImpl& muster, const IIdentifier& fehlerfeld) {
    const std::vector<int>& vorgabe = fehlerfeld.getIndices();
    std::vector<int> indices = muster.getIndices();
    if (muster.getName() == fehlerfeld.getName() && indices.size() != vorgabe.size()) {
        wirf(concat("Index-Angaben von ", muster.getName(),
                    " passen nicht zu den Index-Angaben des übergebenen Fehlerfelds."_latin9));
    }
    for (std::size_t i = 0; i < std::min(indices.size(), vorgabe.size()); ++i) {
        if (indices[i] == WIE_FEHLERFELD) {
            indices[i] = vorgabe[i];
        }
    }

    int usb = muster.getUsb();
    if (usb == WIE_FEHLERFELD) {
        usb = fehlerfeld.getUsb();
        if (usb == KEIN_USB) {
            wirf(concat("Das Fehlerfeld spezifiziert keinen USB obwohl ", muster.getName(),
                        " über den USB iteriert."_latin9));
        }
    }
    return {muster.getName(), std::move(indices), usb};
}

}  // namespace

MetaRegel::MetaRegel(const MetaRegelDefinition& definition, const IMetaVordruck& vordruck,
                     const IMetaFeld& fehlerfeld, RefFelder refFelder,
                     std::vector<IdentifierImpl> refIdentifier)
    : BenannteEntity(schluesselsatz<META_REGEL_SCHLUESSEL>(), definition.name),
      refIdentifier_(std::move(refIdentifier)) {
    setText(KEY_PfadName, definition.pfadName);
    setWert(KEY_Vordruck, &vordruck);
    setText(KEY_Fehlercode, definition.fehlercode);
    setText(KEY_Fehlertext, definition.fehlertext);
    setText(KEY_Regelart, definition.regelart);
    setWert(KEY_RefFelder, std::move(refFelder));
    setWert(KEY_Fehlerfeld, &fehlerfeld);
}

boost::any MetaRegel::getWertParams(std::string_view schluessel, const MetaParameter& parameter) const {
    if (schluessel != KEY_ReferenzierteFeldIdentifier) {
        return getWert(schluessel);
    }
    const IIdentifier& fehlerfeld = leseFehlerfeld(parameter);
    ReferenzierteFeldIdentifier referenziert;
    for (const IdentifierImpl& muster : refIdentifier_) {
        referenziert.push_back(std::make_shared<IdentifierImpl>(konkretisiere(muster, fehlerfeld)));
    }
    return referenziert;
}

const IIdentifier& MetaRegel::leseFehlerfeld(const MetaParameter& parameter) const {
    constexpr std::string_view ERWARTET = "IIdentifer.)";
    const auto* feld = parameterAls<const IIdentifier*>(einzigerParameter(parameter), ERWARTET);
    if (feld == nullptr) {
        wirfFalschenDatentyp(ERWARTET);
    }
    const IMetaFeld& fehlerfeld = *metaWert<const IMetaFeld*>(*this, KEY_Fehlerfeld);
    if (feld->getName() != metaWert<std::string>(fehlerfeld, KEY_PfadName)) {
        wirf("Der übergebene Parameter muss das Fehlerfeld sein."_latin9);
    }
    if (!std::all_of(feld->getIndices().begin(), feld->getIndices().end(), istKonkret)) {
        wirf("Für das Fehlerfeld müssen konkrete Indices angegeben werden."_latin9);
    }
    if (!istKonkret(feld->getUsb())) {
        wirf("Für das Fehlerfeld muss ein konkreter Index für den USB angegeben werden."_latin9);
    }
    return *feld;
}

}  // namespace vaduravozu_22_0
