#pragma once

#include <string>
#include <vector>

#include "platform/plugin2/IDefdaten.h"
#include "pomu2/services/Finanzamtsdaten.h"
#include "rules/base/IDefdatenSteuernummer.h"

namespace tarvik::pomu2 {

class FormatierungImpl final : public vaduravozu_22_0::IFormatierung {
public:
    /// Throws std::runtime_error where the host has no format for the state.
    void lade(int land, const iface::IDefdaten& defdaten);

    int getLaengeBezirksnummer() const override { return format_.laengeBezirksnummer; }
    int getStellenFinanzamtsnummer() const override { return format_.stellenFinanzamtsnummer; }
    int getLaengePruefziffer() const override { return format_.laengePruefziffer; }
    int getLaengeUnterscheidungsnummer() const override { return format_.laengeUnterscheidungsnummer; }
    const std::string& getPraefix() const override { return format_.praefix; }
    const std::string& getTrenner1() const override { return format_.trenner1; }
    const std::string& getTrenner2() const override { return format_.trenner2; }
    const std::string& getTrenner3() const override { return format_.trenner3; }

private:
    iface::SteuernummerFormat format_;
};

class PruefziffernverfahrenDefinitionImpl final : public vaduravozu_22_0::IPruefziffernverfahrenDefinition {
public:
    /// Throws std::runtime_error where the host has no method for the state.
    void lade(int land, int finanzamt, int bezirk, const iface::IDefdaten& defdaten);

    const std::string& getName() const override { return verfahren_.name; }
    const std::vector<int>& getFaktoren() const override { return verfahren_.faktoren; }
    const std::vector<int>& getSummanden() const override { return verfahren_.summanden; }

private:
    iface::Pruefziffernverfahren verfahren_;
};

class FinanzamtAdresseImpl final : public vaduravozu_22_0::IFinanzamtAdresse {
public:
    /// All texts are empty for an office that the host does not know.
    void lade(int finanzamt, const iface::IDefdaten& defdaten);

    const std::string& getAdresse1() const override { return daten_.getText(Finanzamtsdaten::ADRESSE_1); }
    const std::string& getAdresse2() const override { return daten_.getText(Finanzamtsdaten::ADRESSE_2); }
    const std::string& getAdresse3() const override { return daten_.getText(Finanzamtsdaten::ADRESSE_3); }
    const std::string& getName() const override { return daten_.getName(); }

private:
    Finanzamtsdaten daten_;
};

/// The host's tax-office data as the rules library asks for them. Each operation keeps only its last answer,
/// so one object serves one thread.
class DefdatenSteuernummerImpl final : public vaduravozu_22_0::IDefdatenSteuernummer {
public:
    explicit DefdatenSteuernummerImpl(const iface::IDefdaten& defdaten) : defdaten_(defdaten) {}

    const FormatierungImpl& getFormatierung(int land) const override;
    bool istGueltigeFinanzamtsnummer(int finanzamt) const override;
    const PruefziffernverfahrenDefinitionImpl& getPruefziffernverfahren(int land, int finanzamt,
                                                                        int bezirk) const override;
    const FinanzamtAdresseImpl& getFinanzamtAdresse(int finanzamt) const override;
    std::string getTextZuNummer(int land) const override;
    const std::vector<std::string>& getNegativmuster(int land) const override;
    bool istGueltigesLaenderkuerzel(std::string_view laenderkuerzel) const override;

private:
    const iface::IDefdaten& defdaten_;
    mutable FormatierungImpl formatierung_;
    mutable PruefziffernverfahrenDefinitionImpl verfahren_;
    mutable FinanzamtAdresseImpl adresse_;
    mutable std::vector<std::string> negativmuster_;
};

}  // namespace tarvik::pomu2
