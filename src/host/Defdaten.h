#pragma once

#include <utility>

#include "host/Finanzamtstabelle.h"
#include "platform/plugin2/IDefdaten.h"

namespace tarvik::host {

/// Answers the plugin's questions about tax offices and numbers. There is no directory of offices: every
/// four-digit number of a known state is one, and is called "9181 (Bayern)" unless the table names it.
class Defdaten final : public iface::IDefdaten {
public:
    explicit Defdaten(Finanzamtstabelle tabelle) : tabelle_(std::move(tabelle)) {}

    int ermittleDrucksteuernummer(std::string_view steuernummer, std::string& druckform) const override;
    int getFinanzamtsdaten(std::string_view finanzamt, iface::IFinanzamtsdaten& daten,
                           int auswahl) const override;
    int pruefeIdNr(std::string_view idNr, bool sonderkennung) const override;
    int pruefeSteuernummer(std::string_view steuernummer) const override;
    bool istFinanzamtGueltig(int finanzamt) const override;
    std::string getLandesempfaenger(int land) const override;

    std::optional<iface::SteuernummerFormat> getFormatierung(int land) const override;
    std::optional<iface::Pruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamt,
                                                                         int bezirk) const override;
    std::vector<std::string> getNegativmuster(int /*land*/) const override { return {}; }
    bool getZusatzdaten(std::string_view /*schluessel*/) const override { return false; }

private:
    Finanzamtstabelle tabelle_;
};

}  // namespace tarvik::host
