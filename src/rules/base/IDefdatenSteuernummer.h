#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vaduravozu_22_0 {

/// How a federal state prints its tax numbers: prefix, the office's last digits, separator 1,
/// district, separator 2, serial number, separator 3, check digit.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getLaengeBezirksnummer() const = 0;
    /// How many trailing digits of the four-digit office number are printed.
    virtual int getStellenFinanzamtsnummer() const = 0;
    /// Passed through from the reference data; no check or conversion depends on it.
    virtual int getLaengePruefziffer() const = 0;
    virtual int getLaengeUnterscheidungsnummer() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
};

/// How the check digit of a tax number follows from its first twelve digits.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual const std::string& getName() const = 0;
    /// Twelve entries.
    virtual const std::vector<int>& getFaktoren() const = 0;
    /// Twelve entries for the "2er-Verfahren"; no other method reads them.
    virtual const std::vector<int>& getSummanden() const = 0;
};

class IFinanzamtAdresse {
public:
    virtual ~IFinanzamtAdresse() = default;

    virtual const std::string& getAdresse1() const = 0;
    virtual const std::string& getAdresse2() const = 0;
    virtual const std::string& getAdresse3() const = 0;
    virtual const std::string& getName() const = 0;
};

/// The tax offices' reference data. `land` is a state number: the first two digits of an office
/// number. A returned reference is valid until the next call of the same operation.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung& getFormatierung(int land) const = 0;
    /// Also asked with -1, for a value that has no office number.
    virtual bool istGueltigeFinanzamtsnummer(int finanzamtsnummer) const = 0;
    /// `finanzamtsnummer` is -1 for a federal tax number.
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                             int bezirksnummer) const = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int finanzamtsnummer) const = 0;
    /// The state recipient that belongs to `nummer`.
    virtual std::string getTextZuNummer(int nummer) const = 0;
    /// Regular expressions; a 13-digit number that matches one of them as a whole is invalid.
    virtual const std::vector<std::string>& getNegativmuster(int land) const = 0;
    virtual bool istGueltigesLaenderkuerzel(std::string_view laenderkuerzel) const = 0;
};

}  // namespace vaduravozu_22_0
