/*
 * Tests field values against sets of texts or numbers, and against the values of other fields.
 * Single values are read and looked up directly, while lists of specs are walked through Leser.
 * For a comparison with other fields, their values are first gathered into a set, which then goes
 * through the same set tests. Empty values do not refute a statement about all values but mark its
 * result, whereas an instance that is not evaluable makes it false.
 */
#include <stdexcept>

#include "rules/runtime/evaluation/primitives/Leser.h"
#include "rules/types/FormatDefinitionZahl.h"

namespace vaduravozu_22_0 {

namespace {

bool enthaelt(const Textmenge& menge, std::string_view text) {
    return menge.contains(text);
}

bool enthaelt(const Zahlenmenge& menge, std::string_view text) {
    // An empty text is in no set of numbers, and the check keeps it from being parsed as one. In a
    // set of texts it is looked up like any other.
    return !text.empty() && menge.contains(RationalNumber(text));
}

template <typename Menge>
Wahrheitswert inMenge(std::string_view text, const Menge& menge, Wertstatus& status) {
    // The value has already been read when the argument was evaluated, so this acts on what that
    // read left in the status.
    status.vergissGelesenes();
    return wahrWenn(enthaelt(menge, text));
}

// Not the negation of inMenge: an empty text gives false here whatever the set holds.
template <typename Menge>
Wahrheitswert ausserhalbDerMenge(std::string_view text, const Menge& menge, Wertstatus& status) {
    return status.verbrauche(!text.empty() && !enthaelt(menge, text));
}

/// Looks values up in a set of texts: as numbers where the first of the specs names a number field.
class Mengentest {
public:
    // The list must not be empty, as its first spec decides for all of them how values are
    // compared. The set is kept by reference and has to outlive this object.
    Mengentest(RegelKontext& kontext, const SpecListe& specs, const Textmenge& texte)
        : status_(kontext.getWertstatus()),
          texte_(texte),
          alsZahl_(istZahlFeld(specs.front().getName(), kontext.getMetaDaten())) {
        if (alsZahl_) {
            // The texts are converted once here, so that each lookup only converts the value of
            // the instance.
            for (const std::string& text : texte) {
                zahlen_.emplace(text);
            }
        }
    }

    bool enthaelt(const Instanz& instanz) const {
        return alsZahl_ ? zahlen_.contains(instanz.zahl(status_)) : texte_.contains(instanz.text(status_));
    }

private:
    Wertstatus& status_;
    const Textmenge& texte_;
    bool alsZahl_;
    Zahlenmenge zahlen_;
};

/// Narrows the Usb and the first other position that the data do not fill, but never the row.
/// True if any instance was cut off.
bool begrenzeOhneZeile(FeldBereich& bereich, const RegelKontext& kontext) {
    const ValidierungsKontext& validierung = kontext.getValidierung();
    const bool usbBegrenzt = bereich.begrenzeUsb(validierung);
    // Position 0 is the Usb, handled above, and the last one is the row: of four positions only 1
    // and 2 are tried. The first cut ends the loop, so later positions keep their bounds.
    for (std::size_t position = 1; position + 1 < bereich.anzahlPositionen(); ++position) {
        if (kontext.getTeilvalidierungsMaske().bitAn(position)
            && bereich.begrenze(position, validierung.getMaxPosition(position))) {
            return true;
        }
    }
    return usbBegrenzt;
}

/// Whether all instances are evaluable and `akzeptiere` takes each that has a value.
template <typename Akzeptiere>
Wahrheitswert fuerAlleWerte(const RegelKontext& kontext, const Kombination& k, const SpecListe& specs,
                            Akzeptiere akzeptiere) {
    bool mitLeerwert = false;
    const auto grenzeEin = [&](FeldBereich& bereich) {
        // An open Usb range needs the field to be relevant in all instances. Refused, it shows the
        // test one instance that is not evaluable, which makes the whole answer false.
        if (bereich.istUsbOffen() && !kontext.istInAllenInstanzenRelevant(bereich.getName())) {
            return false;
        }
        // The call has to stand on the left of the operator; on the right it would be skipped once
        // mitLeerwert is true, and the range would stay uncut.
        mitLeerwert = begrenzeOhneZeile(bereich, kontext) || mitLeerwert;
        return true;
    };
    const bool widerlegt = Leser(kontext).anyOf(k, specs, grenzeEin, [&](const Instanz& instanz) {
        // An empty instance only sets the mark and the walk goes on. Testing 3, empty, 5 against a
        // set holding only 4 finds nothing to refute, so the answer is true with an empty value
        // involved.
        mitLeerwert = mitLeerwert || instanz.leer();
        return !instanz.auswertbar() || (instanz.gefuellt() && !akzeptiere(instanz));
    });
    return wahrWenn(!widerlegt, mitLeerwert);
}

template <typename Test>
Wahrheitswert gegenWerte(RegelKontext& kontext, const Kombination& k, const SpecListe& andere, Test test) {
    Textmenge werte;
    const Wahrheitswert gesammelt = kontext.sammleWerte(k, andere, werte);
    // If an instance of the other fields is not evaluable, the set is incomplete, and the test is
    // not run at all.
    if (!gilt(gesammelt)) {
        return Wahrheitswert::FALSCH;
    }
    const Wahrheitswert ergebnis = test(werte);
    // An empty value among the other fields carries over: a true result is then marked too, and a
    // false one stays false.
    return gesammelt == Wahrheitswert::WAHR ? ergebnis : wahrMitLeerwertWenn(gilt(ergebnis));
}

// Only the first text is used, as the notation of a field list; further ones are ignored.
SpecListe ersterTextAlsListe(const Textmenge& texte) {
    if (texte.empty()) {
        throw std::out_of_range("Die Menge nennt keine Feldliste.");
    }
    return *texte.begin();
}

}  // namespace

Wahrheitswert RegelKontext::wertInMenge(const IIdentifier& feld, const Textmenge& menge) {
    return inMenge(wert(feld), menge, status_);
}

Wahrheitswert RegelKontext::wertInMenge(const IIdentifier& feld, const Zahlenmenge& menge) {
    return inMenge(wert(feld), menge, status_);
}

Wahrheitswert RegelKontext::wertInMenge(const Kombination& k, const FeldSpec& spec, const Textmenge& menge) {
    return inMenge(wert(k, spec), menge, status_);
}

Wahrheitswert RegelKontext::wertInMenge(const Kombination& k, const FeldSpec& spec,
                                        const Zahlenmenge& menge) {
    return inMenge(wert(k, spec), menge, status_);
}

Wahrheitswert RegelKontext::wertInMengeStreng(const IIdentifier& feld, const Textmenge& menge) {
    return ausserhalbDerMenge(wert(feld), menge, status_);
}

Wahrheitswert RegelKontext::wertInMengeStreng(const IIdentifier& feld, const Zahlenmenge& menge) {
    return ausserhalbDerMenge(wert(feld), menge, status_);
}

Wahrheitswert RegelKontext::wertInMengeStreng(const Kombination& k, const FeldSpec& spec,
                                              const Textmenge& menge) {
    return ausserhalbDerMenge(wert(k, spec), menge, status_);
}

Wahrheitswert RegelKontext::wertInMengeStreng(const Kombination& k, const FeldSpec& spec,
                                              const Zahlenmenge& menge) {
    return ausserhalbDerMenge(wert(k, spec), menge, status_);
}

Wahrheitswert RegelKontext::keinWertInMenge(const Kombination& k, const SpecListe& specs,
                                            const Textmenge& menge) {
    const Mengentest test(*this, specs, menge);
    return fuerAlleWerte(*this, k, specs, [&](const Instanz& instanz) { return !test.enthaelt(instanz); });
}

// Looks for one filled value outside the set, in ranges narrowed to the data. Empty instances and
// those that are not evaluable are passed over, so unlike in keinWertInMenge they cannot decide
// the answer.
Wahrheitswert RegelKontext::einWertNichtInMenge(const Kombination& k, const SpecListe& specs,
                                                const Textmenge& menge) {
    const Mengentest test(*this, specs, menge);
    return wahrWenn(Leser(*this).anyOfInDaten(
        k, specs, [&](const Instanz& instanz) { return instanz.gefuellt() && !test.enthaelt(instanz); }));
}

Wahrheitswert RegelKontext::keinWertInWerten(const Kombination& k, const SpecListe& specs,
                                             const SpecListe& andere) {
    return gegenWerte(*this, k, andere,
                      [&](const Textmenge& werte) { return keinWertInMenge(k, specs, werte); });
}

Wahrheitswert RegelKontext::keinWertInWerten(const Kombination& k, const SpecListe& specs,
                                             const Textmenge& andere) {
    return keinWertInWerten(k, specs, ersterTextAlsListe(andere));
}

Wahrheitswert RegelKontext::einWertNichtInWerten(const Kombination& k, const SpecListe& specs,
                                                 const SpecListe& andere) {
    return gegenWerte(*this, k, andere,
                      [&](const Textmenge& werte) { return einWertNichtInMenge(k, specs, werte); });
}

Wahrheitswert RegelKontext::einWertNichtInWerten(const Kombination& k, const SpecListe& specs,
                                                 const Textmenge& andere) {
    return einWertNichtInWerten(k, specs, ersterTextAlsListe(andere));
}

// Accepts each value, so only an instance that is not evaluable makes it false. The values found
// before that one remain in the set, so the result has to be checked before the set is used.
Wahrheitswert RegelKontext::sammleWerte(const Kombination& k, const SpecListe& specs, Textmenge& werte) {
    return fuerAlleWerte(*this, k, specs, [&](const Instanz& instanz) {
        werte.emplace(instanz.text(status_));
        return true;
    });
}

}  // namespace vaduravozu_22_0
