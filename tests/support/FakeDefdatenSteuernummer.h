#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/base/IDefdatenSteuernummer.h"

namespace vaduravozu_22_0 {

/// Reference data that give the same answers for every state. They start out as Bavaria's, under which
/// 9181081508155 is valid and is displayed as "181/815/08155@91".
struct FakeDefdatenSteuernummer : IDefdatenSteuernummer {
    static constexpr int UNBEKANNTES_LAND = 99;

    struct Formatierung : IFormatierung {
        std::string praefix;
        int amtsstellen = 3;
        int bezirksstellen = 3;
        int unterscheidungsstellen = 4;
        std::array<std::string, 3> trenner{"/", "/", ""};

        int getLaengeBezirksnummer() const override { return bezirksstellen; }
        int getStellenFinanzamtsnummer() const override { return amtsstellen; }
        int getLaengePruefziffer() const override { return 1; }
        int getLaengeUnterscheidungsnummer() const override { return unterscheidungsstellen; }
        const std::string& getPraefix() const override { return praefix; }
        const std::string& getTrenner1() const override { return trenner[0]; }
        const std::string& getTrenner2() const override { return trenner[1]; }
        const std::string& getTrenner3() const override { return trenner[2]; }
    };

    struct Verfahren : IPruefziffernverfahrenDefinition {
        std::string name = "11er-Verfahren";
        std::vector<int> faktoren{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
        std::vector<int> summanden;

        const std::string& getName() const override { return name; }
        const std::vector<int>& getFaktoren() const override { return faktoren; }
        const std::vector<int>& getSummanden() const override { return summanden; }
    };

    Formatierung formatierung;
    Verfahren verfahren;
    std::vector<std::string> negativmuster;
    /// State, office and district of the last request for a method.
    mutable std::array<int, 3> verfahrenErfragtFuer{};

    const IFormatierung& getFormatierung(int land) const override {
        if (land == UNBEKANNTES_LAND) {
            throw std::runtime_error("no such state");
        }
        return formatierung;
    }
    bool istGueltigeFinanzamtsnummer(int nummer) const override {
        return nummer > 0 && nummer / 100 != UNBEKANNTES_LAND;
    }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int amt,
                                                                     int bezirk) const override {
        verfahrenErfragtFuer = {land, amt, bezirk};
        return verfahren;
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int) const override {
        throw std::logic_error("no addresses");
    }
    std::string getTextZuNummer(int) const override { return {}; }
    const std::vector<std::string>& getNegativmuster(int) const override { return negativmuster; }
    bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const override { return kuerzel == "BY"; }
};

}  // namespace vaduravozu_22_0
