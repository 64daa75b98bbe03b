/*
 * Adapts the host's tax-office data to the interfaces of the tax-number verifier. One object plays
 * three parts: getFormatierung and getPruefziffernverfahren look an entry up, store it in a member
 * and return the object itself as the narrower interface, whose private getters read that member.
 * A returned reference therefore shows the latest lookup, not the one it was fetched for. Since
 * even const calls change this state, two threads must not share an object.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/plugin2/IDefdaten.h"
#include "rules/base/IDefdatenSteuernummer.h"

namespace tarvik::host {

/// The host's tax-office data in the shape that the tax-number verifier reads, for the length of one check.
/// Format and method throw std::runtime_error for an unknown state, which the verifier takes for an invalid
/// number: a display form may name any state.
class Pruefdaten final : public vaduravozu_22_0::IDefdatenSteuernummer,
                         private vaduravozu_22_0::IFormatierung,
                         private vaduravozu_22_0::IPruefziffernverfahrenDefinition {
public:
    // Keeps a reference only, so the data must outlive this object.
    explicit Pruefdaten(const iface::IDefdaten& defdaten) : defdaten_(defdaten) {}

    const IFormatierung& getFormatierung(int land) const override {
        // An unknown state throws before the assignment, so format_ then keeps the entry of the
        // lookup before.
        format_ = gefunden(defdaten_.getFormatierung(land), land);
        return *this;
    }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int land, int finanzamt,
                                                                     int bezirk) const override {
        // Stored apart from format_, so a format and a method fetched one after the other can be
        // used together.
        verfahren_ = gefunden(defdaten_.getPruefziffernverfahren(land, finanzamt, bezirk), land);
        return *this;
    }
    const std::vector<std::string>& getNegativmuster(int land) const override {
        // The next call overwrites the list behind the reference, so patterns of two states can be
        // compared only through a copy. An unknown state is not turned into an exception here.
        return negativmuster_ = defdaten_.getNegativmuster(land);
    }
    bool istGueltigeFinanzamtsnummer(int nummer) const override {
        return defdaten_.istFinanzamtGueltig(nummer);
    }
    std::string getTextZuNummer(int land) const override { return defdaten_.getLandesempfaenger(land); }
    bool istGueltigesLaenderkuerzel(std::string_view kuerzel) const override {
        return defdaten_.getZusatzdaten(kuerzel);
    }
    const vaduravozu_22_0::IFinanzamtAdresse& getFinanzamtAdresse(int /*finanzamt*/) const override {
        // The interface wants a reference, and there is no address object that one could refer to.
        throw std::runtime_error("The host has no addresses of tax offices");
    }

private:
    // Takes the optional by value, so moving out of it empties only this function's own object.
    // The state serves the message alone: 99 gives "Unknown state 99".
    template <typename Daten>
    static Daten gefunden(std::optional<Daten> daten, int land) {
        if (!daten) {
            throw std::runtime_error("Unknown state " + std::to_string(land));
        }
        return std::move(*daten);
    }

    // Callers come here through the reference from getFormatierung, so format_ has been filled by
    // then.
    int getLaengeBezirksnummer() const override { return format_.laengeBezirksnummer; }
    int getStellenFinanzamtsnummer() const override { return format_.stellenFinanzamtsnummer; }
    int getLaengePruefziffer() const override { return format_.laengePruefziffer; }
    int getLaengeUnterscheidungsnummer() const override { return format_.laengeUnterscheidungsnummer; }
    const std::string& getPraefix() const override { return format_.praefix; }
    const std::string& getTrenner1() const override { return format_.trenner1; }
    const std::string& getTrenner2() const override { return format_.trenner2; }
    const std::string& getTrenner3() const override { return format_.trenner3; }

    const std::string& getName() const override { return verfahren_.name; }
    const std::vector<int>& getFaktoren() const override { return verfahren_.faktoren; }
    const std::vector<int>& getSummanden() const override { return verfahren_.summanden; }

    const iface::IDefdaten& defdaten_;
    // Mutable because the interface's lookups are const and yet must leave their result somewhere
    // that outlives the call.
    mutable iface::SteuernummerFormat format_;
    mutable iface::Pruefziffernverfahren verfahren_;
    mutable std::vector<std::string> negativmuster_;
};

}  // namespace tarvik::host
