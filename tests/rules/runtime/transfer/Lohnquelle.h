/*
 * Supplies a source for transfer tests: the definition of the Lohn data type, a validator that
 * checks its data, and a Quelle that joins both to a target rule set. Validator and Quelle share
 * one source rule set, that of the Befehlslauf in the validator, from which meta takes its field
 * data. A test builds a Quelle, adds rules to it and then sends requests to its meta, which find
 * the rules through the registry.
 */
#pragma once

#include "rules/runtime/transfer/ZuordnungsRegistratur.h"
#include "rules/runtime/validation/Befehlslauf.h"

/// A made-up source data type: up to five pay slips, with a point as decimal separator.
namespace vaduravozu_22_0::lohn {

inline constexpr FormatTabellenEintrag FORMATE[] = {&testregelwerk::BETRAG, &testregelwerk::TEXT,
                                                    &testregelwerk::DATUM};
inline constexpr MetaFeldDefinition FELDER[] = {{0, "brutto", "", 1, KANN, {'P', &testregelwerk::BETRAG}},
                                                {1, "steuer", "", 1, KANN, {'P', &testregelwerk::BETRAG}},
                                                {2, "vorname", "", 1, KANN, {'C', &testregelwerk::TEXT}},
                                                {3, "nachname", "", 1, KANN, {'C', &testregelwerk::TEXT}},
                                                {4, "beginn", "", 1, KANN, {'D', &testregelwerk::DATUM}}};
inline constexpr MetaFeldTabelle TABELLEN[] = {{"/Lohn", FELDER}};
inline constexpr MetaContainerDefinition CONTAINER[] = {{"/Lohn", 5}};
inline constexpr RegelwerkDefinition DEFINITION{
    {.datenart = "Lohn", .vz = 2013, .vzBasiert = true, .dezimaltrenner = '.'}, FORMATE, CONTAINER, TABELLEN};

/// Validates with the real command.
struct Validator final : IVRValidator {
    void checkAll(const IDaten& daten, const BedingungenNachName& bedingungen, IErgebnis& ergebnis,
                  const ValidierungsModus& modus, ILogger& logger) override {
        // The findings go to the caller's ergebnis, not to that of lauf. lauf lends its rule set
        // and keeps the note that the rules ran.
        CheckCommand(lauf, modus, lauf.regelwerk.validierung, logger).checkAll(daten, bedingungen, ergebnis);
    }
    void check(const IDaten&, const IdentifierZeiger&, const BedingungenNachName&, IErgebnis&,
               const ValidierungsModus&, ILogger&) override {}
    const IMetaDatenartVZApp& getMetaDaten() override { return lauf.regelwerk.meta; }
    void setMerker(bool) override {}
    boost::any getProperty(std::string_view) const override { return {}; }

    Befehlslauf lauf{DEFINITION, {.istQuellDatenart = true}};
};

/// Transfers into the made-up rule set, by the rules that a test adds. Registers itself.
struct Quelle final : Zuordnungsquelle {
    Quelle() {
        meta.getMetaDataValidierung().setZeichensatz(ziel.validierung.getZeichensatz());
        // The constructor body runs after the members are built, so the registry receives a
        // finished validator.
        ZuordnungsRegistratur::getInstance().registriere(*this, validator);
    }

    Zuordnungsregel& regel(std::vector<Quellgruppe> gruppen, std::vector<Zuordnungsvariante> varianten,
                           Anwendungen anwendung) {
        anwendungen.push_back(std::move(anwendung));
        // The number is taken before the rule is added, so the first rule gets 0 and finds its
        // Anwendungen at position 0.
        regeln.push_back(
            {static_cast<int>(regeln.size()), std::move(gruppen), std::move(varianten), meta, ziel.meta});
        // The reference holds until the next call, since regeln may move its elements when it
        // grows.
        return regeln.back();
    }

    Anwendungen berechneAnwendungen(int regelId, const IdentifierWerteMap&,
                                    const IdentifierWerteMap&) const override {
        return anwendungen.at(static_cast<std::size_t>(regelId));
    }
    const std::vector<Zuordnungsregel>& getRegeln() const override { return regeln; }
    std::string getName() const override { return "Lohn-2013"; }
    const IMetaDatenartVZApp& getMetaDaten() const override { return meta; }

    Validator validator;
    TestRegelwerk ziel;
    // Declared after validator and ziel, because its initialiser reads both and members are built
    // in the order of declaration.
    MetaDatenartVZApp meta{QuellDatenartDefinition{DEFINITION.kopf, TABELLEN}, ziel.meta,
                           validator.lauf.regelwerk.feldData, ziel.stichtag};
    std::vector<Zuordnungsregel> regeln;
    std::vector<Anwendungen> anwendungen;
};

}  // namespace vaduravozu_22_0::lohn
