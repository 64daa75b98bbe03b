/*
 * Keeps field values in a map, filled from short assignments or from an example file, and runs
 * them through the form's validator. pruefe() copies the map into new data on each call, hands
 * over the condition answers, mode and logger, and returns the findings as short strings. The full
 * entries stay in eintraege until the next run, so a test can look at a rule name or text after
 * comparing the strings. Values, answers and mode outlast a run, so one object can be changed and
 * validated again.
 */
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/form77/VRValidator_tarvik_77_2014.h"
#include "support/Beispiel.h"
#include "support/RecordingLogger.h"

namespace tarvik_77_2014::test {

using namespace vaduravozu_22_0;

using Befunde = std::vector<std::string>;

struct Antwort final : IApplikationsBed {
    bool erfuellt = false;

    bool istErfuellt(const IDaten&, const IIdentifier&, const IdentifierZeiger&, const IdentifierZeiger&,
                     ILogger&) const override {
        return erfuellt;
    }
};

/// A declaration on its way through the form's validator.
class Erklaerung {
public:
    explicit Erklaerung(const std::string& werte = "") { setze(werte); }

    /// Takes "6000401=1,00 6007012[2]=5,00". A field without a value is removed.
    Erklaerung& setze(const std::string& werte) {
        std::istringstream angaben(werte);
        for (std::string angabe; angaben >> angabe;) {
            const std::size_t gleich = angabe.find('=');
            const IdentifierImpl instanz = feld(angabe.substr(0, gleich));
            werte_[instanz] = angabe.substr(gleich + 1);
            if (werte_[instanz].empty()) {
                werte_.erase(instanz);
            }
        }
        return *this;
    }

    /// Takes the fields of an example, with '?' for each byte outside ASCII.
    void lies(std::string_view dateiname) {
        std::istringstream datei(tarvik::beispiel(dateiname));
        for (std::string zeile; std::getline(datei, zeile);) {
            for (char& c : zeile) {
                // The cast is needed because char may be signed: a byte such as 0xFC would then be
                // negative and pass as smaller than 0x80.
                c = static_cast<unsigned char>(c) < 0x80 ? c : '?';
            }
            const auto attribut = [&](const std::string& name) {
                // The blank before the name keeps "nr" from matching the end of a longer attribute
                // name. The element and its attributes must stand on one line.
                const std::size_t anfang = zeile.find('"', zeile.find(' ' + name + '=')) + 1;
                return zeile.substr(anfang, zeile.find('"', anfang) - anfang);
            };
            if (zeile.find("<Feld ") != std::string::npos) {
                werte_[feld(attribut("nr") + '[' + attribut("index") + ']')] = attribut("wert");
            }
        }
    }

    std::size_t anzahlWerte() const { return werte_.size(); }

    /// Each finding as "id field[row]". Naming changed fields makes it a partial validation.
    Befunde pruefe(const std::vector<std::string>& geaendert = {}) {
        static VRValidator_tarvik_77_2014 validator;
        DatenImpl daten;
        for (const auto& [instanz, wert] : werte_) {
            daten.setWert(instanz, wert);
        }
        BedingungenNachName bedingungen;
        for (const auto& [name, antwort] : antworten) {
            // The validator gets pointers into antworten, so a name erased there is missing from
            // the conditions altogether, which differs from an answer of false.
            bedingungen[name] = &antwort;
        }
        ErgebnisFacade ergebnis;
        if (geaendert.empty()) {
            validator.checkAll(daten, bedingungen, ergebnis, modus, logger);
        } else {
            std::vector<IdentifierImpl> felder;
            // The pointer set refers to elements of this vector. Without the reservation a later
            // emplace_back could move them and leave the pointers dangling.
            felder.reserve(geaendert.size());
            IdentifierZeiger zeiger;
            for (const std::string& name : geaendert) {
                zeiger.insert(&felder.emplace_back(feld(name)));
            }
            validator.check(daten, zeiger, bedingungen, ergebnis, modus, logger);
        }
        eintraege = ergebnis.getEintraege();
        Befunde befunde;
        for (const ErgebnisFacade::Eintrag& eintrag : eintraege) {
            const std::string& pfad = eintrag.feld.getName();
            befunde.push_back(tarvik::concat(eintrag.fehlerId, ' ', pfad.substr(pfad.rfind('/') + 1), '[',
                                             eintrag.feld.getIndices().back(), ']'));
        }
        return befunde;
    }

    std::map<std::string, Antwort> antworten{{"SteuerfallIstNeuaufnahme", {}}, {"Bescheid_gewuenscht", {}}};
    ValidierungsModus modus;
    RecordingLogger logger;
    /// Of the last run.
    std::vector<ErgebnisFacade::Eintrag> eintraege;

private:
    static IdentifierImpl feld(const std::string& text) {
        const std::size_t klammer = text.find('[');
        // stoi stops at the closing bracket, so "6007012[2]" gives row 2; a name without a bracket
        // means row 1. The form instance is 1 in both cases.
        const int zeile = klammer == std::string::npos ? 1 : std::stoi(text.substr(klammer + 1));
        return {text.substr(0, klammer), 1, zeile, KEIN_USB};
    }

    IdentifierWerteMap werte_;
};

}  // namespace tarvik_77_2014::test
