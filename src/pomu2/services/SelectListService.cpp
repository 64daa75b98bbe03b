#include "pomu2/services/SelectListService.h"

#include "platform/plugin2/Ergebniscode.h"
#include "platform/plugin2/Log.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/base/meta/IMetaVordruck.h"

namespace tarvik::pomu2 {
namespace {

namespace ergebniscode = iface::ergebniscode;
namespace rules = vaduravozu_22_0;

/// Null where the key has no value.
template <typename T>
const T* wertFallsGesetzt(const rules::IMetaEntity& entity, std::string_view schluessel) {
    const boost::any& wert = entity.getWert(schluessel);
    return wert.empty() ? nullptr : &boost::any_cast<const T&>(wert);
}

void addFallsOffen(std::string_view feldkennung, const rules::IMetaFeld& feld, AuswahlListenWriter& listen) {
    const auto* feldtyp = wertFallsGesetzt<std::string>(feld, rules::KEY_Feldtyp);
    if (feldtyp != nullptr && *feldtyp == "NichtAbgeschlosseneEnumeration") {
        listen.add(feldkennung, rules::metaWert<rules::TextListe>(feld, rules::KEY_EnumerationWerte));
    }
}

}  // namespace

SelectListService::SelectListService(rules::IVRValidator& validator, iface::ILogger* logger,
                                     std::unique_ptr<iface::IHostObjekt> objekt)
    : PluginService(std::move(objekt)), meta_(validator.getMetaDaten()), logger_(logger) {
    trace(&iface::ILogger::traceKonstruktorBeginn, "SelectListService");
    trace(&iface::ILogger::traceKonstruktorEnde, "SelectListService");
}

SelectListService::~SelectListService() {
    trace(&iface::ILogger::traceDestruktorBeginn, "~SelectListService");
    releaseObjekt();
    trace(&iface::ILogger::traceDestruktorEnde, "~SelectListService");
}

int SelectListService::getSelectList(std::string_view feldkennung, std::string& xml) const {
    trace(&iface::ILogger::traceMethodeBeginn, "getSelectList");
    AuswahlListenWriter listen;
    int code = feldkennung.empty() ? sammleAlle(listen) : sammleFeld(feldkennung, listen);
    listen.write(xml);
    if (code == ergebniscode::OK && listen.istLeer()) {
        iface::logInfoMeldung(logger_,
                              "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        code = ergebniscode::KEINE_AUSWAHLLISTE;
    }
    trace(&iface::ILogger::traceMethodeEnde, "getSelectList");
    return code;
}

int SelectListService::sammleFeld(std::string_view feldkennung, AuswahlListenWriter& listen) const {
    const boost::any antwort = meta_.getWertParams(rules::KEY_MetaFeld, {std::string(feldkennung)});
    const auto* feld = antwort.empty() ? nullptr : boost::any_cast<const rules::IMetaFeld*>(antwort);
    if (feld == nullptr) {
        iface::logInfoMeldung(logger_, "Keine Informationen zu Feld ", feldkennung, " gefunden.");
        return ergebniscode::KEINE_AUSWAHLLISTE;
    }
    addFallsOffen(feldkennung, *feld, listen);
    return ergebniscode::OK;
}

int SelectListService::sammleAlle(AuswahlListenWriter& listen) const {
    const bool* eindeutig = wertFallsGesetzt<bool>(meta_, rules::KEY_Feldnamen_Eindeutig);
    const std::string_view schluessel =
        eindeutig == nullptr || *eindeutig ? rules::KEY_Name : rules::KEY_PfadName;
    for (const rules::IMetaVordruck* vordruck : meta_.getVordrucke()) {
        for (const rules::IMetaFeld* feld : vordruck->getFelder()) {
            const auto* feldkennung = wertFallsGesetzt<std::string>(*feld, schluessel);
            if (feldkennung == nullptr) {
                iface::logError(logger_, "Keine Informationen zu Feld Feldkennung gefunden.");
                return ergebniscode::INTERNER_FEHLER;
            }
            addFallsOffen(*feldkennung, *feld, listen);
        }
    }
    return ergebniscode::OK;
}

void SelectListService::trace(void (iface::ILogger::*operation)(std::string_view),
                              std::string_view name) const noexcept {
    try {
        if (logger_ != nullptr && logger_->isDebugEnabled()) {
            (logger_->*operation)(concat("tarvik::pomu2::SelectListService::", name));
        }
    } catch (...) {
        // The destructor traces too, so a failing logger must not get through.
    }
}

}  // namespace tarvik::pomu2
