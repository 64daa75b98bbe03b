/*
 * Copies a field's properties into the local format variables as the field begins. beginIteration
 * reads the export mode and keeps it in modus_, so it has to run before the fields for the mapping
 * to take effect; until then names pass through unchanged. For each property, publish asks
 * getExportSchluessel for the variable's name and then picks the setter by the value's type.
 * Properties without a name or with another type are logged and skipped.
 */
#include "print/iterators/PropertyPublisherAttendant.h"

#include "platform/print2/Names.h"
#include "print/PrintLog.h"
#include "print/StateAccess.h"
#include "util/Strings.h"

namespace tarvik::print2 {
namespace {

using Set = DataItemSetTarvikData2;

constexpr std::string_view CLASS = "PropertyPublisherAttendant";

// Read in mapping mode only. A property that has no row here is then logged as an error and left
// out, so a new property needs its own row.
constexpr std::pair<std::string_view, std::string_view> EXPORT_SCHLUESSEL_TABELLE[] = {
    {Set::PROPERTY_FELDKENNUNG, "feld.kennung"},
    {Set::PROPERTY_KENNZAHL, "feld.kennzahl"},
    {Set::PROPERTY_KENNZAHL_IGNORIERT, "feld.kennzahlIgnoriert"},
    {Set::PROPERTY_LFDNR_VORDRUCK, "feld.lfdnrvordruck"},
    {Set::PROPERTY_MZI, "feld.mzi"},
    {Set::PROPERTY_SACHBEREICH, "feld.sachbereich"},
    {Set::PROPERTY_SONDERDRUCK, "feld.sonderdruck"},
    {Set::PROPERTY_UNTERSACHBEREICH, "feld.untersachbereich"},
    {Set::PROPERTY_WERT, "feld.wert"},
    {Set::PROPERTY_FORMAT, "feld.format"},
    {Set::PROPERTY_ANZAHLNACHKOMMASTELLEN, "feld.anzahlNachkommastellen"},
    {Set::PROPERTY_FELDFORMAT, "feld.feldformat.wird.nicht.exportiert"},
    {Set::PROPERTY_ERSTE_SEITE_FELD, "feld.ersteSeiteFeld.wird.nicht.exportiert"},
};

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState& /*state*/, const Group& /*group*/) {
    const printlog::Trace trace(CLASS, "beginIteration");
    // A missing parameter counts as an empty text, and case does not matter: "mapping" selects
    // MAPPING, while any other text passes the names through.
    const std::string modus = util::toUpper(getParameters().getStringVariable("exportModus").value_or(""));
    modus_ = modus == "MAPPING" ? ExportModus::MAPPING : ExportModus::DURCHREICHEN;
}

void PropertyPublisherAttendant::beginField(FormatState& state, const Field& /*field*/,
                                            const DataField& data) {
    const printlog::Trace trace(CLASS, "beginField");
    FormatStateVariables* lokal = state.getVariables(Scope::LOCAL);
    const AbstractDataItem* item = dataItemOf(data);
    if (lokal == nullptr || item == nullptr) {
        return;
    }
    for (PropertyInfoIterator properties = item->createPropertyInfoIterator(); properties.hasNext();) {
        publish(properties.next(), *lokal);
    }
}

std::optional<std::string_view> PropertyPublisherAttendant::getExportSchluessel(
    std::string_view property) const {
    const printlog::Trace trace(CLASS, "getExportSchluessel");
    if (modus_ == ExportModus::DURCHREICHEN) {
        // This view borrows the caller's text, so it must not outlive the property; mapped names
        // are literals.
        return property;
    }
    for (const auto& [name, schluessel] : EXPORT_SCHLUESSEL_TABELLE) {
        if (name == property) {
            return schluessel;
        }
    }
    return std::nullopt;
}

void PropertyPublisherAttendant::publish(const PropertyInfo& property, FormatStateVariables& lokal) const {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it wants the
    // exact type: a long is not taken as an int but ends in the warning.
    const auto schluessel = getExportSchluessel(property.name);
    if (!schluessel) {
        printlog::error(512).write("Fehlende Information, worunter die Property [", property.name,
                                   "] veroeffentlicht werden soll - wird ignoriert");
    } else if (const auto* text = boost::any_cast<std::string>(&property.value)) {
        lokal.setStringVariable(*schluessel, *text);
    } else if (const auto* zahl = boost::any_cast<int>(&property.value)) {
        lokal.setIntVariable(*schluessel, *zahl);
    } else if (const auto* anzahl = boost::any_cast<unsigned>(&property.value)) {
        lokal.setUnsignedVariable(*schluessel, *anzahl);
    } else {
        printlog::warn(1024).write("Property nicht exportiert: ", property.name);
    }
}

}  // namespace tarvik::print2
