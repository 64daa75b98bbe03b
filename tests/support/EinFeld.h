/*
 * Supplies fixed metadata for tests that need a rule set but no real one. Lookups and the field
 * list lead to the same public member `feld`, and the plain getters read other public members, so
 * a test changes a value by assigning it before the call. The remaining getters throw, which shows
 * at once when code under test asks for more than is set up.
 */
#pragma once

#include <stdexcept>

#include "rules/base/IMetaDataValidierung.h"

namespace vaduravozu_22_0 {

/// A rule set of one field, "F", whose form occurs once and has five rows.
struct EinFeld final : IMetaDataValidierung {
    // Takes either name, "F" or "/V/F", and answers null for others; the pointer is valid as long
    // as this object.
    const FeldInfo* findeFeld(std::string_view name) const override {
        return name == feld.uniqueName || name == feld.pfadName ? &feld : nullptr;
    }
    std::span<const FeldInfo> getFelder() const override { return {&feld, 1}; }
    const FormatDefinitionen& getFormatDefinitionen() const override { return formate; }
    const std::string& getAnwendung() const override { return anwendung; }
    const std::string& getDatenart() const override { return datenart; }
    bool isVZbasiert() const override { return vzBasiert; }
    const std::string& getVZ() const override { return vz; }
    const std::string& getAppVersion() const override { return appVersion; }
    char getDezimaltrenner() const override { return ','; }
    // Fixed, so it does not follow a change of `vz`.
    int getVZFuerDatumsErgaenzung() const override { return 2014; }
    bool isVZZahl() const override { return vzBasiert; }

    const std::vector<bool>& getZeichensatz() const override { unused(); }
    void setZeichensatz(const std::vector<bool>& /*zeichen*/) override { unused(); }
    bool ignoriereUnbekannteFelder() const override { unused(); }
    const std::vector<std::string>& getUsbIndexFelderNamen() const override { unused(); }
    const boost::gregorian::date& getStichtag() const override { unused(); }
    const std::string& getVersion() const override { unused(); }
    bool istQuellDatenart() const override { unused(); }
    // Being noreturn, it lets getters that return references do without a return statement.
    [[noreturn]] static void unused() { throw std::logic_error("not part of this fixture"); }

    FeldInfo feld{.ebenen = {{"V", 1}, {"F", 5}}, .pfadName = "/V/F", .uniqueName = "F"};
    FormatDefinitionen formate;
    std::string anwendung = "A";
    std::string datenart = "77";
    bool vzBasiert = true;
    std::string vz = "2014";
    std::string appVersion = "3";
};

}  // namespace vaduravozu_22_0
