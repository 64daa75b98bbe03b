#include "print/expressions/Bedingungen.h"

#include "platform/print2/Names.h"
#include "platform/print2/PrintException.h"
#include "print/Exportnamen.h"
#include "print/PrintLog.h"
#include "print/expressions/Basic_Bedingung.h"

namespace tarvik::print2 {
namespace {

using namespace exportname;
using B = Basic_Bedingung;

constexpr int ENDGUELTIG = static_cast<int>(Druckmodus::LIVE);
constexpr std::string_view ANNAHME =
    " - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist";

/// An unknown mode costs an error line.
std::string_view betriebsmodus(const FormatStateVariables& global) {
    const std::string_view modus = global.getStringVariable(BETRIEBSMODUS).value_or(UNBEKANNT);
    if (modus == UNBEKANNT) {
        printlog::error().write("Es liegt keine Information ueber den Betriebsmodus vor", ANNAHME);
    }
    return modus;
}

/// The tax office gets the final print of a case that is not signed.
bool fuerFABestimmt(const FormatStateVariables& global) {
    const std::string_view modus = betriebsmodus(global);
    if (modus == SERVER) {
        return false;
    }
    const auto druckmodus = global.getIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE);
    const auto signiert = global.getStringVariable(IST_SIGNIERT);
    if (!druckmodus || !signiert) {
        printlog::error(512).write('>', TARVIKPRINT2_CONTEXT_PRINT_MODE, "< oder >", IST_SIGNIERT,
                                   "< ist nicht gesetzt!");
        return modus == UNBEKANNT;
    }
    return modus == UNBEKANNT || (*druckmodus == ENDGUELTIG && *signiert != JA);
}

bool nichtFuerFABestimmt(const FormatStateVariables& global) {
    if (betriebsmodus(global) == SERVER) {
        return false;
    }
    if (global.getIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE).value_or(ENDGUELTIG) != ENDGUELTIG) {
        return true;
    }
    const auto signiert = global.getStringVariable(IST_SIGNIERT);
    if (!signiert) {
        printlog::error().write("Es liegt keine Information vor, ob der Steuerfall signiert ist", ANNAHME);
    }
    return signiert == JA;
}

bool mitSendAuthVersendet(const FormatStateVariables& global) {
    return global.hasVariable(UEBERMITTLUNGSDATUM) && global.getStringVariable(IST_SIGNIERT) == JA;
}

/// A condition on the printout as a whole.
template <bool (*gilt)(const FormatStateVariables&)>
bool ausdruck(FormatState& state) {
    const FormatStateVariables* global = B::ACCESS.getVariables(state, Scope::GLOBAL);
    return global != nullptr && B::ACCESS.getDataSetService(state) != nullptr && gilt(*global);
}

enum Merkmal : unsigned { KENNZAHL = 1, MZI_1 = 2, WECHSEL = 4, KEIN_WECHSEL = 8, USB = 16 };

/// A condition on the current field, which must have all the `merkmale`.
template <unsigned merkmale>
bool feld(FormatState& state) {
    const auto verlangt = [](Merkmal merkmal) { return (merkmale & merkmal) != 0; };
    const auto* dienst = B::ACCESS.getDataSetService(state);
    if (dienst == nullptr) {
        return false;
    }
    const DataField* aktuell = dienst->getCurrentDataField();
    const auto* mitItem = verlangt(USB) ? dynamic_cast<const DataItemDataField*>(aktuell) : nullptr;
    if (verlangt(USB) && mitItem == nullptr) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", __FILE__,
                                    __LINE__);
    }
    return (!verlangt(KENNZAHL) || B::hatKennzahl(aktuell)) && (!verlangt(MZI_1) || B::hatMZI_1(aktuell))
           && (!verlangt(WECHSEL) || B::istSachbereichswechsel(state))
           && (!verlangt(KEIN_WECHSEL) || !B::istSachbereichswechsel(state))
           && (!verlangt(USB) || B::hatUntersachbereich(mitItem));
}

constexpr B::Definition BEDINGUNGEN[] = {
    {"Bedingung_fuerFABestimmt", ausdruck<fuerFABestimmt>},
    {"Bedingung_nichtFuerFABestimmt", ausdruck<nichtFuerFABestimmt>},
    {"Bedingung_hatKennzahl_istSachbereichswechsel", feld<KENNZAHL | WECHSEL>},
    {"Bedingung_hatKennzahl_keinSachbereichswechsel", feld<KENNZAHL | KEIN_WECHSEL>},
    {"Bedingung_hatMZI_1", feld<MZI_1>},
    {"Bedingung_hatMZI_1_istSachbereichswechsel", feld<MZI_1 | WECHSEL>},
    {"Bedingung_hatUSB", feld<USB>},
    {"Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", feld<USB | MZI_1 | WECHSEL>},
    {"Bedingung_mitSendAuthVersendet", ausdruck<mitSendAuthVersendet>},
};

class AllocatorBedingung final : public ObjectAllocator {
public:
    explicit AllocatorBedingung(const B::Definition& definition) : definition_(definition) {}

    std::unique_ptr<BaseObject> createInstance() const override { return std::make_unique<B>(definition_); }

private:
    B::Definition definition_;
};

}  // namespace

void registriereBedingungen(IObjectRegistry& registry) {
    for (const B::Definition& bedingung : BEDINGUNGEN) {
        registry.registerAllocator(concat("Allocator", bedingung.name),
                                   std::make_unique<AllocatorBedingung>(bedingung));
    }
}

}  // namespace tarvik::print2
