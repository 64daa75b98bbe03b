#include "rules/types/ValidatorFeldData.h"

#include <stdexcept>

#include "rules/base/Texte.h"
#include "rules/types/FormatDefinitionJa.h"
#include "rules/types/FormatDefinitionString.h"
#include "rules/types/FormatDefinitionVordefiniert.h"
#include "rules/types/FormatDefinitionZahl.h"
#include "rules/types/date/FormatDefinitionDatumBereich.h"

namespace vaduravozu_22_0 {

namespace {

using Definition = std::unique_ptr<const IFormatDefinition>;

template <typename Format, typename Record>
Definition baue(const Record* record) {
    return record != nullptr ? std::make_unique<Format>(*record) : nullptr;
}

/// Which class serves which kind of record.
struct Fabrik {
    Definition operator()(const FormatParameterZahl* r) const { return baue<FormatDefinitionZahl>(r); }
    Definition operator()(const FormatParameterString* r) const { return baue<FormatDefinitionString>(r); }
    Definition operator()(const FormatParameterDatum* r) const { return baue<FormatDefinitionDatum>(r); }
    Definition operator()(const FormatParameterDatumBereich* r) const {
        return baue<FormatDefinitionDatumBereich>(r);
    }
    Definition operator()(const FormatParameterJa* r) const { return baue<FormatDefinitionJa>(r); }
    Definition operator()(const FormatParameterJaNein* r) const { return baue<FormatDefinitionJaNein>(r); }
    Definition operator()(const FormatParameterVordefiniert* r) const {
        return baue<FormatDefinitionVordefiniert>(r);
    }
    Definition operator()(const FormatParameterEnumeration* r) const {
        return baue<FormatDefinitionString>(r);
    }
    Definition operator()(const FormatParameterOffeneEnumeration* r) const {
        return baue<FormatDefinitionString>(r);
    }
};

constexpr std::string_view FEHLER_BEI_ERZEUGUNG = "Fehler bei der Erzeugung der Metadaten. ";

}  // namespace

ValidatorFeldData::ValidatorFeldData(std::span<const FormatTabellenEintrag> formate,
                                     std::span<const FeldFormat> felder) {
    for (const FormatTabellenEintrag& record : formate) {
        Definition definition = std::visit(Fabrik{}, record);
        if (!definition) {
            break;
        }
        definitionenNachRecord_.emplace(record, std::move(definition));
    }
    for (const FeldFormat& feld : felder) {
        const IFormatDefinition* definition = findeFormatDefinition(feld.format);
        if (definition == nullptr) {
            throw std::runtime_error(concat(FEHLER_BEI_ERZEUGUNG, "Das Format des Feldes '", feld.name,
                                            "' fehlt in der Formattabelle."));
        }
        if (!definitionenNachFeld_.emplace(feld.name, definition).second) {
            throw std::runtime_error(concat(FEHLER_BEI_ERZEUGUNG, "Die IFormatDdefintion '", feld.name,
                                            "' wird zweimal mit dem gleichen Namen erzeugt."));
        }
    }
}

const IFormatDefinition* ValidatorFeldData::findeFormatDefinition(const FormatTabellenEintrag& record) const {
    const auto eintrag = definitionenNachRecord_.find(record);
    return eintrag != definitionenNachRecord_.end() ? eintrag->second.get() : nullptr;
}

}  // namespace vaduravozu_22_0
