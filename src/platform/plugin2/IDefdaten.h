#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::plugin2::iface {

/// The record of one tax office, which a plugin brings and the host fills. Its 33 fields are numbered from
/// 1; fields 2 and 3 are flags, all others texts. Any other number throws std::out_of_range.
class IFinanzamtsdaten {
public:
    static constexpr int NUMMER = 1;
    static constexpr int MERKMAL_1 = 2;
    static constexpr int MERKMAL_2 = 3;
    static constexpr int NAME = 4;
    static constexpr int NAMENSZUSATZ = 5;
    static constexpr int ADRESSE_1 = 6;
    static constexpr int ADRESSE_2 = 7;
    static constexpr int ADRESSE_3 = 8;
    static constexpr int LETZTES_FELD = 33;

    virtual ~IFinanzamtsdaten() = default;

    virtual const std::string& getText(int feld) const = 0;
    virtual void setText(int feld, std::string_view text) = 0;
    virtual bool getMerkmal(int feld) const = 0;
    virtual void setMerkmal(int feld, bool wert) = 0;

    const std::string& getName() const { return getText(NAME); }
    void setName(std::string_view name) { setText(NAME, name); }
    const std::string& getNamenszusatz() const { return getText(NAMENSZUSATZ); }
};

/// How a federal state displays its tax numbers: prefix, office, first separator, district, second
/// separator, serial number, third separator, check digit.
struct SteuernummerFormat {
    int laengeBezirksnummer = 0;
    int stellenFinanzamtsnummer = 0;  ///< how many of the office's last digits are shown
    int laengePruefziffer = 0;
    int laengeUnterscheidungsnummer = 0;
    std::string praefix;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

struct Pruefziffernverfahren {
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

/// The host's knowledge of tax offices and numbers. `land` is the first two digits of an office.
/// The operations that answer an int answer 0 for success.
class IDefdaten {
public:
    virtual ~IDefdaten() = default;

    /// Turns a tax number of 13 digits into the form in which its state prints it.
    virtual int ermittleDrucksteuernummer(std::string_view steuernummer, std::string& druckform) const = 0;
    /// `auswahl` 0 asks for the office's main record.
    virtual int getFinanzamtsdaten(std::string_view finanzamt, IFinanzamtsdaten& daten,
                                   int auswahl) const = 0;
    /// `sonderkennung` admits the numbers that are reserved for tests.
    virtual int pruefeIdNr(std::string_view idNr, bool sonderkennung) const = 0;
    virtual int pruefeSteuernummer(std::string_view steuernummer) const = 0;
    virtual bool istFinanzamtGueltig(int finanzamt) const = 0;
    /// Who receives the declarations of a state.
    virtual std::string getLandesempfaenger(int land) const = 0;

    /// Nothing for an unknown state.
    virtual std::optional<SteuernummerFormat> getFormatierung(int land) const = 0;
    /// Nothing for an unknown state.
    virtual std::optional<Pruefziffernverfahren> getPruefziffernverfahren(int land, int finanzamt,
                                                                          int bezirk) const = 0;
    /// Patterns of the 13-digit numbers that the state never issues.
    virtual std::vector<std::string> getNegativmuster(int land) const = 0;
    /// Whether the host has further data under a key, such as a country code.
    virtual bool getZusatzdaten(std::string_view schluessel) const = 0;
};

}  // namespace tarvik::plugin2::iface
