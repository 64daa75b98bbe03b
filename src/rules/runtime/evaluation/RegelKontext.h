#pragma once

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/ErgaenzungsArt.h"
#include "rules/base/IErgebnis.h"
#include "rules/base/ValidierungsModus.h"
#include "rules/base/logging/ValidationLogger.h"
#include "rules/runtime/evaluation/FeldGruppe.h"
#include "rules/runtime/evaluation/Instanz.h"
#include "rules/runtime/evaluation/Mengen.h"
#include "rules/runtime/evaluation/ValidierungsKontext.h"
#include "rules/runtime/evaluation/Vergleich.h"
#include "rules/runtime/evaluation/Wahrheitswert.h"
#include "rules/runtime/evaluation/Zeilen.h"

namespace vaduravozu_22_0 {

class Muster;

/// The language in which rules are written. One context serves all rules of one run, and each topic below
/// has its source file in primitives/.
///
/// `k` is the rule's current combination, against which specs are resolved; a text may stand for any spec or
/// list (see FeldSpec). An instance is *not evaluable* if it has a formal error or lies outside a partial
/// validation. Reading such an instance, or an empty one, gives "", 0 or KEIN_DATUM and sets a flag of the
/// Wertstatus, which stays until the next comparison. Texts that are read live as long as the run.
class RegelKontext {
public:
    /// Borrows all its arguments, the path too.
    RegelKontext(const ValidierungsKontext& validierung, IErgebnis& ergebnis, const ValidierungsModus& modus,
                 ILogger& logger, std::string_view regelPfad = {})
        : validierung_(validierung),
          ergebnis_(ergebnis),
          modus_(modus),
          logger_(logger),
          regelPfad_(regelPfad) {}

    const ValidierungsKontext& getValidierung() const { return validierung_; }
    const IMetaDataValidierung& getMetaDaten() const { return validierung_.getMetaDaten(); }
    const ValidationLogger& getLogger() const { return logger_; }
    std::string_view getRegelPfad() const { return regelPfad_; }
    Wertstatus& getWertstatus() { return status_; }
    int getMaxIndexEbene(std::size_t ebene) const { return validierung_.getMaxIndexEbene(ebene); }

    // ---- Rules and their findings (Meldungen.cpp, Platzhalter.cpp)

    /// Borrows `pfad` until the next rule. Any kind but FEHLER records hints. With `usbUebernehmen`, findings
    /// carry the data's Usb in place of the internal one.
    void beginneRegel(std::string_view pfad, Regelart art = Regelart::FEHLER, bool usbUebernehmen = false) {
        regelPfad_ = pfad;
        regelart_ = art;
        usbUebernehmen_ = usbUebernehmen;
        status_ = {};
    }
    /// Records a WERT_FEHLER.
    void fuegeMeldungEin(std::string_view feld, const Kombination& k, std::string_view regelId,
                         std::string_view text);
    void fuegeMeldungEin(std::string_view feld, const Kombination& k, std::string_view regelId,
                         Fehlerkategorie kategorie, std::string_view text);
    void fuegeMeldungEin(const IIdentifier& feld, std::string_view regelId, Fehlerkategorie kategorie,
                         std::string_view text);
    /// Records that the rule threw. The exception's text is taken as it is, whatever "$" it holds.
    void fuegeAuswertungsfehlerEin(const IIdentifier& feld, std::string_view regelId,
                                   const std::exception& fehler);
    /// Resolves "$$", "$#n$" (an index), "$#+n$" and "$#-n$" (relative to the row, with n read from its
    /// leading digits, 0 without any, and never below row 0), "$#LfdNr.AnlageNBez$" (the person), "$spec$"
    /// (a field's designation) and "$spec.Wert$" (its value).
    std::string ersetzePlatzhalter(std::string_view text, const IIdentifier& feld) const;
    /// Throws std::out_of_range unless `index` is 0 or 1.
    static std::string_view getPersonBezeichnung(int index);
    static std::string zuText(int zahl) { return std::to_string(zahl); }

    // ---- Instances, ranges and the mask of a partial validation (Instanzen.cpp)

    static IdentifierImpl macheIdentifier(const Kombination& k, const FeldSpec& spec);
    static std::vector<FeldGruppe> erzeugeFeldGruppen(const Kombination& k, const GruppenListe& gruppen);
    /// Narrows the range to the largest indices of the data; with `nurOffene`, only where the mask is set.
    void begrenzeAufDaten(FeldBereich& bereich, bool nurOffene) const;
    /// `k` with all positions from `ersteOffene` on running over what the data hold.
    IndexBereich offenerBereich(const Kombination& k, std::size_t ersteOffene) const;

    /// Turns the run into a partial validation of the changed fields. Call it before the first rule.
    void setzeTeilvalidierungsMaske();
    IndexMaske erzeugeStartMaske() const;
    const IndexMaske& getTeilvalidierungsMaske() const { return maske_; }

    /// Whether the data hold that instance of the form. `lfdNr` and `usb` may be BELIEBIG.
    Wahrheitswert existiertElement(std::string_view vordruck, int lfdNr, int usb) const;
    /// These two are FALSCH in a partial validation.
    Wahrheitswert existiertElementNicht(std::string_view vordruck, int lfdNr, int usb) const;
    Wahrheitswert hatLueckenInInstanzen(std::string_view vordruck, int lfdNr, int usb) const;
    /// False, with a log line, where a Usb could not be resolved from its index field.
    bool pruefeUsbIndexFelder() const;

    // ---- Values (Werte.cpp)

    std::string_view wert(const IIdentifier& feld);
    std::string_view wert(const Kombination& k, const FeldSpec& spec);
    RationalNumber zahl(const IIdentifier& feld);
    RationalNumber zahl(const Kombination& k, const FeldSpec& spec);
    /// The instance of `feld`, one of the metadata's, at `ort`: for rules that resolved their fields in
    /// advance.
    std::string_view wert(const FeldInfo& feld, const Kombination& ort);
    RationalNumber zahl(const FeldInfo& feld, const Kombination& ort);
    FeldStatus feldStatus(const FeldInfo& feld, const Kombination& ort) const;
    /// The instance at `praefix` and `zeile` of the metadata's field with that number, resolved once for all
    /// that a rule asks of it. Requires a number of the metadata's fields.
    Instanz instanz(std::size_t feldNummer, std::span<const int> praefix, int zeile) const {
        return istTeilvalidierung() ? instanzInTeilvalidierung(feldNummer, praefix, zeile)
                                    : Instanz(validierung_.findeZelle(feldNummer, praefix, zeile));
    }
    /// The bytes from `anfang` up to, not including, `ende`; empty where the value is shorter than `ende`.
    /// Throws std::out_of_range where only `anfang` lies beyond it.
    std::string_view teilWert(const IIdentifier& feld, std::size_t anfang, std::size_t ende);
    /// As teilWert, but empty in place of an exception; as a number, 0 unless it is all digits.
    std::string_view teilText(const IIdentifier& feld, std::size_t anfang, std::size_t ende);
    RationalNumber teilZahl(const IIdentifier& feld, std::size_t anfang, std::size_t ende);
    RationalNumber laenge(const IIdentifier& feld);
    /// The form instance of a field. One without a value counts as not evaluable.
    RationalNumber ersterIndex(const IIdentifier& feld);

    /// These set no flag. anzeigeWert gives the value as delivered, or the format's text for an empty field.
    std::string anzeigeWert(const IIdentifier& feld) const;
    FeldStatus feldStatus(const IIdentifier& feld) const;
    bool istAuswertbar(const IIdentifier& feld) const;
    static bool istRelevantUndFehlerfrei(const IIdentifier& feld, const ValidierungsKontext& validierung);
    bool istInAllenInstanzenRelevant(std::string_view name) const;
    bool istZahlBereich(const FeldBereich& bereich) const;

    // ---- Comparisons (Vergleiche.cpp). The first three consume the flags, unless they throw.

    Wahrheitswert vergleiche(Vergleichsoperator op, const RationalNumber& a, const RationalNumber& b);
    Wahrheitswert vergleicheDatum(Vergleichsoperator op, Tageszahl a, Tageszahl b);
    Wahrheitswert vergleicheTexte(Vergleichsoperator op, std::string_view a, std::string_view b);
    /// WAHR where a text that is not empty does NOT match. Ignores the operator and the flags.
    static Wahrheitswert vergleicheMuster(Vergleichsoperator op, std::string_view text, const Muster& muster);
    /// Compiles the pattern on each call. FALSCH for the empty pattern.
    static Wahrheitswert vergleicheMuster(Vergleichsoperator op, std::string_view text,
                                          std::string_view muster);

    // ---- Presence (Belegung.cpp). These tests leave the flags alone.

    /// Every instance, of the ranges as they are written, is evaluable and has a value.
    Wahrheitswert istGefuellt(const Kombination& k, const SpecListe& specs) const;
    /// Every instance is evaluable and has no value.
    Wahrheitswert istLeer(const Kombination& k, const SpecListe& specs) const;
    /// These five leave aside what is not evaluable.
    Wahrheitswert mindestensEinerGefuellt(const Kombination& k, const SpecListe& specs) const;
    Wahrheitswert mindestensEinerLeer(const Kombination& k, const SpecListe& specs) const;
    Wahrheitswert teilweiseGefuellt(const Kombination& k, const SpecListe& specs) const;
    Wahrheitswert mehrAlsEinerGefuellt(const Kombination& k, const SpecListe& specs) const;
    Wahrheitswert hoechstensEinerGefuellt(const Kombination& k, const SpecListe& specs) const;
    bool bereichNichtLeer(FeldBereich bereich) const;
    bool bereichGefuellt(FeldBereich bereich) const;

    /// The first step of each list primitive that ends in Streng. While strengeVorpruefung is on, it sets the
    /// flag for the first instance that is empty or not evaluable.
    void vorpruefen(const Kombination& k, const SpecListe& specs);
    void vorpruefenOhneKombination(const SpecListe& specs, std::size_t ersteSpec = 0);
    void vorpruefenBereiche(std::span<const FeldBereich> bereiche);

    // ---- Sums and extremes (Summen.cpp). Gathering stops at the first instance that is not evaluable.
    // No numbers give 0; an invalid one makes the result invalid.

    std::multiset<std::string> sammleTexte(const Kombination& k, const SpecListe& specs);
    Zahlenmenge sammleZahlen(const Kombination& k, const SpecListe& specs);
    static RationalNumber summe(const Zahlenmenge& zahlen);
    RationalNumber summe(const Kombination& k, const SpecListe& specs);
    RationalNumber summeStreng(const Kombination& k, const SpecListe& specs);
    static RationalNumber maximum(const Zahlenmenge& zahlen);
    static RationalNumber maximum(std::initializer_list<RationalNumber> zahlen);
    RationalNumber maximum(const Kombination& k, const SpecListe& specs);
    RationalNumber maximumStreng(const Kombination& k, const SpecListe& specs);
    static RationalNumber minimum(const Zahlenmenge& zahlen);
    static RationalNumber minimum(std::initializer_list<RationalNumber> zahlen);
    RationalNumber minimum(const Kombination& k, const SpecListe& specs);
    RationalNumber minimumStreng(const Kombination& k, const SpecListe& specs);

    // ---- Rounding (Rundung.cpp). A set must hold exactly one number; any other is logged and gives 0.

    static RationalNumber abrunden(RationalNumber zahl, int stellen);
    RationalNumber abrunden(const IIdentifier& feld, int stellen);
    RationalNumber abrundenOp(const Zahlenmenge& zahlen, int stellen) const;
    static RationalNumber aufrunden(RationalNumber zahl, int stellen);
    RationalNumber aufrunden(const IIdentifier& feld, int stellen);
    RationalNumber aufrundenOP(const Zahlenmenge& zahlen, int stellen) const;
    static RationalNumber runden(RationalNumber zahl, int stellen);
    RationalNumber runden(const IIdentifier& feld, int stellen);
    RationalNumber rundenOp(const Zahlenmenge& zahlen, int stellen) const;
    RationalNumber abs(const IIdentifier& feld);
    RationalNumber absOp(const Zahlenmenge& zahlen) const;

    // ---- Dates (Datumswerte.cpp). What is unreadable is KEIN_DATUM, whose parts and differences are 0.

    /// A pattern without a year takes the rule set's; unknown parts of a partly known date become 01.
    Tageszahl datum(const IIdentifier& feld, std::string_view format);
    Tageszahl datum(const Kombination& k, const FeldSpec& spec, std::string_view format);
    /// The first or last day that a partly known date may mean; KEIN_DATUM where its year is unknown.
    Tageszahl ergaenztesDatum(const IIdentifier& feld, bool anfang, std::string_view format);
    Tageszahl datumAusText(std::string_view text, std::string_view format) const;
    static Tageszahl datumAusTeilen(const RationalNumber& tag, const RationalNumber& monat,
                                    const RationalNumber& jahr);
    static Tageszahl datumAusTeilen(const RationalNumber& tag, const RationalNumber& monat,
                                    const RationalNumber& jahrhundert, const RationalNumber& jahr);
    /// One half of a date range. Throws std::runtime_error for a field that holds no ranges.
    Tageszahl datumAusBereich(std::string_view feld, std::string_view text, std::string_view format,
                              ErgaenzungsArt art) const;
    Tageszahl bereichsAnfang(const IIdentifier& feld, std::string_view format);
    Tageszahl bereichsEnde(const IIdentifier& feld, std::string_view format);
    Wahrheitswert datumsBereicheUeberschneiden(const Kombination& k, const SpecListe& specs);

    static RationalNumber getJahr(Tageszahl datum);
    static RationalNumber getQuartal(Tageszahl datum);
    static RationalNumber getMonat(Tageszahl datum);
    static RationalNumber getTag(Tageszahl datum);
    static RationalNumber jahreZwischen(Tageszahl a, Tageszahl b);
    static RationalNumber monateZwischen(Tageszahl a, Tageszahl b);
    static RationalNumber tageZwischen(Tageszahl a, Tageszahl b);

    // ---- Membership (Mengentests.cpp)

    /// Clears the flags without weighing them.
    Wahrheitswert wertInMenge(const IIdentifier& feld, const Textmenge& menge);
    Wahrheitswert wertInMenge(const IIdentifier& feld, const Zahlenmenge& menge);
    Wahrheitswert wertInMenge(const Kombination& k, const FeldSpec& spec, const Textmenge& menge);
    Wahrheitswert wertInMenge(const Kombination& k, const FeldSpec& spec, const Zahlenmenge& menge);
    /// Holds where the field has a value that is NOT in the set. Consumes the flags.
    Wahrheitswert wertInMengeStreng(const IIdentifier& feld, const Textmenge& menge);
    Wahrheitswert wertInMengeStreng(const IIdentifier& feld, const Zahlenmenge& menge);
    Wahrheitswert wertInMengeStreng(const Kombination& k, const FeldSpec& spec, const Textmenge& menge);
    Wahrheitswert wertInMengeStreng(const Kombination& k, const FeldSpec& spec, const Zahlenmenge& menge);

    /// These compare as numbers where the first spec names a number field.
    Wahrheitswert keinWertInMenge(const Kombination& k, const SpecListe& specs, const Textmenge& menge);
    Wahrheitswert einWertNichtInMenge(const Kombination& k, const SpecListe& specs, const Textmenge& menge);
    /// As the two above, against the values of `andere`. Given as a set, its first text is that list.
    Wahrheitswert keinWertInWerten(const Kombination& k, const SpecListe& specs, const SpecListe& andere);
    Wahrheitswert keinWertInWerten(const Kombination& k, const SpecListe& specs, const Textmenge& andere);
    Wahrheitswert einWertNichtInWerten(const Kombination& k, const SpecListe& specs, const SpecListe& andere);
    Wahrheitswert einWertNichtInWerten(const Kombination& k, const SpecListe& specs, const Textmenge& andere);
    /// Adds to `werte`. FALSCH where an instance is not evaluable, WAHR_MIT_LEERWERT where one is empty.
    Wahrheitswert sammleWerte(const Kombination& k, const SpecListe& specs, Textmenge& werte);

    // ---- Values against each other (Wertvergleiche.cpp)

    Wahrheitswert wertDoppelt(const Kombination& k, const SpecListe& specs);
    Wahrheitswert zahlDoppelt(const Kombination& k, const SpecListe& specs);
    /// Of each spec its first instance, where that is evaluable and has a value.
    std::vector<std::string_view> ersteWerte(const Kombination& k, const SpecListe& specs);
    /// Of exactly two values: the first four characters of the first are not the second.
    Wahrheitswert praefixUngleich(const Kombination& k, const SpecListe& specs);
    /// Of exactly two values: the reference data's text for the first two digits of the first is not the
    /// second.
    Wahrheitswert praefixTextUngleich(const Kombination& k, const SpecListe& specs);

    // ---- Rows (Zeilenpruefung.cpp)

    /// The filled rows are exactly 1 to n.
    Wahrheitswert zeilenLueckenlos(const Kombination& k, const SpecListe& specs) const;
    /// The row is in use although the one before it is empty.
    Wahrheitswert zeilenNichtAufsteigend(const Kombination& k, const SpecListe& specs) const;
    bool vorherigeZeileLeer(const Kombination& k, const SpecListe& specs) const;
    /// The row equals another of offenerBereich(k, ersteOffene). The first call fills `doppelte`.
    Wahrheitswert zeileDoppelt(const Kombination& k, const SpecListe& specs, std::size_t ersteOffene,
                               DoppelteZeilen& doppelte);
    DoppelteZeilen sammleDoppelteZeilen(const SpecListe& specs, const IndexBereich& zeilen);
    /// Empty for a row without any value, and for one with an instance that is not evaluable.
    ZeilenWerte zeilenWerte(const Kombination& k, const SpecListe& specs);
    static Wahrheitswert zeilenGleich(const ZeilenWerte& a, const ZeilenWerte& b);

    // ---- Counts (Anzahlen.cpp). What cannot be counted in full gives 0 and is not evaluable.

    RationalNumber anzahl(const Kombination& k, const SpecListe& specs);
    RationalNumber anzahlStreng(const Kombination& k, const SpecListe& specs);
    RationalNumber anzahlWert(std::string_view text, const Kombination& k, const SpecListe& specs);
    RationalNumber anzahlWertStreng(std::string_view text, const Kombination& k, const SpecListe& specs);
    RationalNumber anzahlZahl(const RationalNumber& gesucht, const Kombination& k, const SpecListe& specs);
    RationalNumber anzahlZahlStreng(const RationalNumber& gesucht, const Kombination& k,
                                    const SpecListe& specs);
    RationalNumber anzahlGefuellteZeilen(const Kombination& k, const GruppenListe& gruppen);
    RationalNumber anzahlGefuellteZeilenStreng(const Kombination& k, const GruppenListe& gruppen);
    RationalNumber anzahlVordrucke(std::string_view vordruck, int usb);
    RationalNumber anzahlVordruckeMitLeerwert(std::string_view vordruck, int usb);
    RationalNumber anzahlUsb();
    RationalNumber anzahlUsbMitLeerwert();
    RationalNumber maxZeile(const Kombination& k, const SpecListe& specs);
    RationalNumber maxZeileStreng(const Kombination& k, const SpecListe& specs);

    // ---- The caller's conditions (Applikationsbedingung.cpp)

    /// Throws ValidatorException where the run has no such condition, or where the condition throws.
    Wahrheitswert applikationsbedingung(std::string_view name, const IIdentifier& feld) const;

private:
    /// Throws std::logic_error for a run without data.
    const IDaten& getDaten() const;
    bool istTeilvalidierung() const { return teilvalidierung_; }
    /// Out of line, so that a full validation's reads stay short.
    [[gnu::noinline]] Instanz instanzInTeilvalidierung(std::size_t feldNummer, std::span<const int> praefix,
                                                       int zeile) const;
    IdentifierImpl meldeIdentifier(const IIdentifier& feld) const;
    void melde(const IIdentifier& feld, std::string_view regelId, Fehlerkategorie kategorie,
               std::string_view text);
    std::string loesePlatzhalterAuf(std::string_view platzhalter, const IIdentifier& feld) const;
    Wahrheitswert applikationsbedingungAlt(std::string_view name, const IIdentifier& externesFeld) const;

    const ValidierungsKontext& validierung_;
    IErgebnis& ergebnis_;
    const ValidierungsModus& modus_;
    ValidationLogger logger_;
    IndexMaske maske_;
    bool teilvalidierung_ = false;  ///< whether maske_ is set, which each read asks

    std::string_view regelPfad_;
    Regelart regelart_ = Regelart::FEHLER;
    bool usbUebernehmen_ = false;
    Wertstatus status_;
};

}  // namespace vaduravozu_22_0
