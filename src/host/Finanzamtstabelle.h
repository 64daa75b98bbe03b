#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/plugin2/IDefdaten.h"

namespace tarvik::host {

/// The tax-office data, from a UTF-8 table with a heading line and the tab-separated columns of
/// tax-numbers.tsv.
///
/// A row whose first column lists two-digit numbers describes a federal state. A row that lists four-digit
/// numbers describes offices, and must stand below their state. Its second column is the office's name; it
/// may also fill `method`, `factors` and `summands`, and takes all else from the state.
class Finanzamtstabelle {
public:
    /// Texts are ISO-8859-15.
    struct Eintrag {
        std::string name;
        /// The state's code, such as "BY".
        std::string kuerzel;
        iface::SteuernummerFormat format;
        iface::Pruefziffernverfahren verfahren;
    };

    /// Throws HostError, which names `quelle` and the faulty line.
    Finanzamtstabelle(std::string_view tabelle, std::string_view quelle);
    /// Throws HostError.
    static Finanzamtstabelle ausDatei(const std::filesystem::path& datei);
    static Finanzamtstabelle eingebaut();

    /// Null for an unknown state.
    const Eintrag* findeLand(int land) const;
    /// The state of a four-digit office number. Null for any other number, or an unknown state.
    const Eintrag* findeLandVon(int finanzamt) const;
    /// Null where the office has no row of its own.
    const Eintrag* findeFinanzamt(int finanzamt) const;

private:
    void liesZeile(std::string_view zeile);

    std::map<int, Eintrag> laender_;
    std::map<int, Eintrag> finanzaemter_;
};

}  // namespace tarvik::host
