#include "kavo/Registrierung.h"

#include "kavo/Druckvorlage.h"
#include "kavo/Formular.h"
#include "pomu2/services/PrintUtils.h"
#include "pomu2/services/ProcessingInfoService.h"
#include "rules/base/meta/MetaSchluessel.h"
#include "util/SeparatedStringBuilder.h"

namespace tarvik::kavo {
namespace {

constexpr std::string_view PLUGIN_NAME = "KAVO_2014";

constexpr std::pair<std::string_view, std::string_view> VERARBEITUNGSINFORMATION[] = {
    {"verfahren", "VelkaErklaerung"},
    {"datenArt", "KAVO"},
    {"allowNonAuthenticatedTransmission", "true"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowPrinting", "true"},
    {"allowFirstPagePrinting", "false"},
    {"printKomprimierteErklaerung", "true"},
    {"transformNutzdaten", "true"},
};

}  // namespace

LabelUndBranch ermittleLabelUndBranchInformation(const vaduravozu_22_0::IVRValidator& validator) {
    try {
        auto label = boost::any_cast<std::string>(validator.getProperty(vaduravozu_22_0::KEY_Version));
        auto branch =
            boost::any_cast<std::string>(validator.getProperty(vaduravozu_22_0::KEY_BranchUrsprung));
        return {std::move(label), std::move(branch)};
    } catch (const boost::bad_any_cast&) {
        return {"Keine Labelinformation vorhanden", "Keine Branchinformation vorhanden"};
    }
}

void registriereServices(iface::IPluginKontext& kontext, const vaduravozu_22_0::IVRValidator& validator) {
    const LabelUndBranch regelwerk = ermittleLabelUndBranchInformation(validator);
    util::SeparatedStringBuilder eigenschaften;
    eigenschaften.addPair("Unterfallart", UNTERFALLART);
    eigenschaften.addPair("Veranlagungszeitraum", VERANLAGUNGSZEITRAUM);
    eigenschaften.addPair("Label-Information", regelwerk.label);
    eigenschaften.addPair("Branch-Information", regelwerk.branch);
    const auto registriere = [&](iface::Servicetyp typ, std::string_view factoryName) {
        kontext.registriereService(typ, factoryName, PLUGIN_NAME, eigenschaften.toString());
    };

    registriere(iface::Servicetyp::AUSWAHLLISTEN, "tarvik_plugin_get_selectlistservice_kavo");
    registriere(iface::Servicetyp::VERARBEITUNGSINFORMATION,
                "tarvik_plugin_get_processinginformation_service_kavo");
    eigenschaften.addPair("Druckvorlage-Information", pomu2::PrintUtils::getDruckvorlageInformation(
                                                          eingebetteteDruckvorlage().beschreibung));
    registriere(iface::Servicetyp::DATENVERARBEITUNG, "tarvik_plugin_get_dataprocessing_service_kavo");
}

std::unique_ptr<iface::IProcessingInfoService> erzeugeProcessingInfoService(
    std::unique_ptr<iface::IHostObjekt> objekt) {
    auto service = std::make_unique<pomu2::ProcessingInfoService>(std::move(objekt));
    for (const auto& [key, value] : VERARBEITUNGSINFORMATION) {
        service->setInfo(key, value);
    }
    return service;
}

}  // namespace tarvik::kavo
