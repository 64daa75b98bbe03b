#include "print/expressions/Basic_Bedingung.h"

#include "platform/print2/Names.h"
#include "print/PrintLog.h"

namespace tarvik::print2 {
namespace {

constexpr std::string_view CLASS = Basic_Bedingung::ACCESS.className;

bool istVorhanden(const DataField* feld) {
    if (feld == nullptr) {
        printlog::debug().write("keine Daten vorhanden");
    }
    return feld != nullptr;
}

}  // namespace

bool Basic_Bedingung::evaluate(FormatState& state, const FormatTemplateInstanceAbstract* /*place*/) const {
    const printlog::Trace trace(definition_.name, "evaluate");
    return definition_.gilt(state);
}

bool Basic_Bedingung::hatKennzahl(const DataField* feld) {
    const printlog::Trace trace(CLASS, "hatKennzahl");
    if (!istVorhanden(feld) || !feld->hasKennzahl()) {
        return false;
    }
    printlog::debug().write("eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::hatMZI_1(const DataField* feld) {
    const printlog::Trace trace(CLASS, "hatMZI_1");
    if (!istVorhanden(feld)) {
        return false;
    }
    if (!feld->hasMzi()) {
        printlog::debug().write("kein Mzi");
        return false;
    }
    if (feld->getMzi() != 1) {
        return false;
    }
    printlog::debug().write("Mzi ist 1");
    return true;
}

bool Basic_Bedingung::hatUntersachbereich(const DataItemDataField* feld) {
    const printlog::Trace trace(CLASS, "hatUntersachbereich");
    if (!istVorhanden(feld)) {
        return false;
    }
    printlog::debug().write(feld->hasUntersachbereich() ? "hat USB" : "hat kein USB");
    return feld->hasUntersachbereich();
}

bool Basic_Bedingung::istSachbereichswechsel(FormatState& state) {
    const printlog::Trace trace(CLASS, "istSachbereichswechsel");
    const auto* dienst = ACCESS.getDataSetService(state);
    const auto* global = dienst == nullptr ? nullptr : ACCESS.getVariables(state, Scope::GLOBAL);
    if (global == nullptr || !istVorhanden(dienst->getCurrentDataField())) {
        return false;
    }
    const DataField& feld = *dienst->getCurrentDataField();
    if (!feld.hasSachbereich()) {
        printlog::debug().write("Kein aktueller Sachbereich");
        return false;
    }
    const auto letzter = global->getStringVariable(CONTEXT_KEY_LETZTER_SB);
    if (!letzter) {
        printlog::debug().write("Kein vorangangener Sachbereich");
        return true;
    }
    printlog::debug(128).write("Letzter Sachbereich ist=", *letzter);
    if (feld.getSachbereich() == *letzter) {
        return false;
    }
    printlog::debug(128).write("Aktueller Sachbereich ist=", feld.getSachbereich());
    return true;
}

}  // namespace tarvik::print2
