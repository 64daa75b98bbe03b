/*
 * Converts tax numbers between the stored form and the form shown to users, which ends in '@' and
 * the state number. The state number selects a format that gives the prefix, separators and length
 * of each part. convert reads the parts in that order and joins them into the stored form, while
 * convertBack verifies the stored number first and cuts it by the same lengths. A null defdaten or
 * a missing '@' throws; a number that does not fit comes back unchanged with a message.
 */
#include "rules/types/verifiers/SteuernummerVerifier.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "rules/base/Texte.h"
#include "rules/types/verifiers/Ziffern.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::string_view UNGUELTIG =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."_latin9;

const IDefdatenSteuernummer& verlange(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(std::string(
            "Die Convert-Methode im SteuernummerVerifier benötigt eine gültige defdatenSteuernummer! (IMetafeld::convert)"_latin9));
    }
    return *defdaten;
}

/// Takes the pieces of a display form off its front; each step answers whether its piece was there.
class Leser {
public:
    explicit Leser(std::string_view text) : rest_(text) {}

    // The digits are removed only if enough are left and all pass, so a failed step takes nothing.
    bool ueberspringeZiffern(std::size_t anzahl) {
        return anzahl <= rest_.size() && ascii::allDigits(rest_.substr(0, anzahl)) && weiter(anzahl);
    }

    // Appends before testing, so after a failure ziel may hold unusable text; gespeicherteForm
    // then drops it.
    bool liesZiffern(int anzahl, std::string& ziel) {
        const auto laenge = static_cast<std::size_t>(anzahl);
        ziel += rest_.substr(0, laenge);
        return ueberspringeZiffern(laenge);
    }

    // An empty separator succeeds and removes nothing, which lets a format do without one.
    bool ueberspringe(std::string_view trenner) {
        return rest_.starts_with(trenner) && weiter(trenner.size());
    }
    bool amEnde() const { return rest_.empty(); }

private:
    bool weiter(std::size_t anzahl) {
        rest_.remove_prefix(anzahl);
        return true;
    }

    std::string_view rest_;
};

std::optional<std::string> gespeicherteForm(std::string_view nummer, std::string_view land,
                                            const IFormatierung& format) {
    const int amtsstellen = format.getStellenFinanzamtsnummer();
    // The display form may show only part of the office number; its leading digits then come from
    // the state number. With amtsstellen 2, all but two digits are taken from there.
    std::string amt(land.substr(0, LAENGE_FINANZAMTSNUMMER - amtsstellen));
    std::string rest;
    Leser leser(nummer);
    // Of the prefix only the length counts.
    const bool passt = leser.ueberspringeZiffern(format.getPraefix().size())
                       && leser.liesZiffern(amtsstellen, amt) && leser.ueberspringe(format.getTrenner1())
                       && leser.liesZiffern(format.getLaengeBezirksnummer(), rest)
                       && leser.ueberspringe(format.getTrenner2())
                       && leser.liesZiffern(format.getLaengeUnterscheidungsnummer(), rest)
                       && leser.ueberspringe(format.getTrenner3()) && leser.liesZiffern(1, rest)
                       && leser.amEnde();
    // Stored numbers have a 0 after the office number that the display form lacks; anzeigeForm
    // skips it again.
    return passt ? std::optional(concat(amt, '0', rest)) : std::nullopt;
}

// Needs a verified number, because substr throws where the text is too short.
std::string anzeigeForm(std::string_view nummer, const IFormatierung& format) {
    const std::string_view amt = nummer.substr(0, LAENGE_FINANZAMTSNUMMER);
    const std::string_view abBezirk = nummer.substr(LAENGE_FINANZAMTSNUMMER + 1);
    const std::string_view abUnterscheidung = abBezirk.substr(format.getLaengeBezirksnummer());
    return concat(format.getPraefix(), amt.substr(amt.size() - format.getStellenFinanzamtsnummer()),
                  format.getTrenner1(), abBezirk.substr(0, format.getLaengeBezirksnummer()),
                  format.getTrenner2(), abUnterscheidung.substr(0, format.getLaengeUnterscheidungsnummer()),
                  format.getTrenner3(), abUnterscheidung.substr(format.getLaengeUnterscheidungsnummer()));
}

}  // namespace

KonvertierungsErgebnis SteuernummerVerifier::convert(std::string_view wert,
                                                     const IDefdatenSteuernummer* defdaten) const {
    const IDefdatenSteuernummer& daten = verlange(defdaten);
    const std::size_t trenner = wert.find(TRENNER_BUNDESLANDNUMMER);
    if (trenner == std::string_view::npos) {
        throw std::runtime_error(
            concat("Der übergebene String \""_latin9, wert,
                   "\" muss neben der Steuernummer in Oberflächendarstellung, "_latin9,
                   "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten."));
    }
    const std::string_view land = wert.substr(trenner + 1);
    // Length and digits are tested before toInt runs.
    if (Ziffern(land).hatZiffern(LAENGE_BUNDESLANDNUMMER)) {
        try {
            if (auto nummer =
                    gespeicherteForm(wert.substr(0, trenner), land, daten.getFormatierung(toInt(land)))) {
                return {std::move(*nummer), {}};
            }
        } catch (const std::runtime_error&) {
            // The reference data do not know the state, which makes the number invalid.
        }
    }
    return {std::string(wert), std::string(UNGUELTIG)};
}

KonvertierungsErgebnis SteuernummerVerifier::convertBack(std::string_view wert,
                                                         const IDefdatenSteuernummer* defdaten) const {
    // Null must be refused before the check, which takes every value for valid without reference
    // data.
    const IDefdatenSteuernummer& daten = verlange(defdaten);
    if (!ermittleFehlertext(wert, defdaten).empty()) {
        return {std::string(wert), std::string("Konvertiere nur gültige Steuernummmern."_latin9)};
    }
    const std::string_view land = wert.substr(0, LAENGE_BUNDESLANDNUMMER);
    // The state number is appended so that convert can read the result back.
    return {concat(anzeigeForm(wert, daten.getFormatierung(toInt(land))), TRENNER_BUNDESLANDNUMMER, land),
            {}};
}

// The empty view stands for a valid number; otherwise the view refers to a constant, so it stays
// usable after the call.
std::string_view SteuernummerVerifier::ermittleFehlertext(std::string_view wert,
                                                          const IDefdatenSteuernummer* defdaten) const {
    return verify(wert, defdaten) == ids::KEIN_FEHLER ? std::string_view() : UNGUELTIG;
}

}  // namespace vaduravozu_22_0
