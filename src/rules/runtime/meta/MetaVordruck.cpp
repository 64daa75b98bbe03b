#include "rules/runtime/meta/MetaVordruck.h"

#include "rules/base/identifiers/Pfade.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view META_VORDRUCK_SCHLUESSEL[] = {KEY_Name,   KEY_MaxAnzahl, KEY_MaxUsb,
                                                         KEY_Regeln, KEY_Felder,    KEY_USBIndexFeld};

}  // namespace

MetaVordruck::MetaVordruck(const MetaContainerDefinition& definition)
    : BenannteEntity(schluesselsatz<META_VORDRUCK_SCHLUESSEL>(), letzterPfadteil(definition.pfadName)) {
    setWert(KEY_MaxAnzahl, long{definition.maxIndex});
    setWert(KEY_MaxUsb, longOderLeer(definition.maxUsb, OHNE_MAX_USB));
    setWert(KEY_Regeln, &std::as_const(regeln_));
    setWert(KEY_Felder, &std::as_const(felder_));
    setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
}

}  // namespace vaduravozu_22_0
