/*
 * Parses the table of tax offices into two maps, one of states and one of offices, and answers
 * lookups from them. The constructor goes through the lines from top to bottom, and liesZeile
 * turns each into entries; an office copies what its state has at that moment, so the order of
 * rows matters. The helpers throw without saying where, and the constructor adds the source and
 * the line. Afterwards the maps are only read, and the pointers that lookups return point into
 * them.
 */
#include "host/Finanzamtstabelle.h"

#include <algorithm>
#include <vector>

#include "host/Display.h"
#include "host/Files.h"
#include "host/HostError.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Ascii.h"
#include "util/text/Concat.h"
#include "util/text/Split.h"

namespace tarvik::host {
namespace {

using Eintrag = Finanzamtstabelle::Eintrag;
using Spalten = std::vector<std::string_view>;

// The included file must hold just a string literal, as the semicolon follows it here.
constexpr std::string_view EINGEBAUTE_TABELLE =
#include <tax-numbers.inc>
    ;

// The order is that of the table's columns, and ANZAHL must stay last, as it serves as their
// count, 10.
enum Spalte {
    NUMMERN,
    NAME,
    KUERZEL,
    PRAEFIX,
    AMT,
    BEZIRK,
    UNTERSCHEIDUNG,
    VERFAHREN,
    FAKTOREN,
    SUMMANDEN,
    ANZAHL
};

constexpr std::string_view ZWEIER_VERFAHREN = "2er-Verfahren";
// A name must stand here exactly once: liesVerfahren refuses one that it counts twice as well as
// one that it does not find.
constexpr std::string_view BEKANNTE_VERFAHREN[] = {"11er-Verfahren", ZWEIER_VERFAHREN,
                                                   "modifiziertes 11er-Verfahren", "11er-Verfahren-NRW"};
constexpr std::size_t GEWICHTETE_STELLEN = 12;
constexpr int FINANZAMT_STELLEN = 4;
constexpr int STELLEN_IM_FINANZAMT = 7;
constexpr int AEMTER_JE_LAND = 100;
constexpr int ERSTES_LAND = 10;
constexpr int LETZTES_LAND = 99;

void verlange(bool bedingung, const char* meldung) {
    if (!bedingung) {
        throw HostError(meldung);
    }
}

// An empty column is refused too. Four digits give at most 9999, so the conversion cannot
// overflow.
int zahl(std::string_view text) {
    verlange(!text.empty() && text.size() <= FINANZAMT_STELLEN && ascii::allDigits(text),
             "a number of one to four digits is expected");
    return util::toInt(text);
}

// Repeated blanks do no harm, and an empty column gives an empty list, which the callers judge.
std::vector<int> zahlen(std::string_view text) {
    std::vector<int> ergebnis;
    for (const std::string_view wort : splitViews(text, ' ')) {
        if (!wort.empty()) {
            ergebnis.push_back(zahl(wort));
        }
    }
    return ergebnis;
}

iface::SteuernummerFormat liesFormat(const Spalten& spalten) {
    iface::SteuernummerFormat format{.laengeBezirksnummer = zahl(spalten[BEZIRK]),
                                     .stellenFinanzamtsnummer = zahl(spalten[AMT]),
                                     .laengePruefziffer = 1,
                                     .laengeUnterscheidungsnummer = zahl(spalten[UNTERSCHEIDUNG]),
                                     .praefix = std::string(spalten[PRAEFIX]),
                                     .trenner1 = "/",
                                     .trenner2 = "/"};
    verlange(format.stellenFinanzamtsnummer <= FINANZAMT_STELLEN, "an office has only four digits");
    // For example, 3 and 4 pass, as do 4 and 3, but 2 and 4 do not.
    verlange(format.laengeBezirksnummer + format.laengeUnterscheidungsnummer == STELLEN_IM_FINANZAMT,
             "district and serial number must have seven digits together");
    return format;
}

/// An empty column keeps what `verfahren` has.
iface::Pruefziffernverfahren liesVerfahren(const Spalten& spalten, iface::Pruefziffernverfahren verfahren) {
    // The parameter is a copy, so an office's changes leave its state as it was. A state starts
    // from an empty method and must therefore fill the name and the factors itself.
    if (!spalten[VERFAHREN].empty()) {
        verfahren.name = spalten[VERFAHREN];
    }
    if (!spalten[FAKTOREN].empty()) {
        verfahren.faktoren = zahlen(spalten[FAKTOREN]);
    }
    if (!spalten[SUMMANDEN].empty()) {
        verfahren.summanden = zahlen(spalten[SUMMANDEN]);
    }
    // Checked only after merging, so that inherited and own values are judged together.
    verlange(std::count(std::begin(BEKANNTE_VERFAHREN), std::end(BEKANNTE_VERFAHREN), verfahren.name) == 1,
             "the method is unknown");
    verlange(verfahren.faktoren.size() == GEWICHTETE_STELLEN, "twelve factors are expected");
    // Just this method requires summands; with the others their number is not checked.
    verlange(verfahren.name != ZWEIER_VERFAHREN || verfahren.summanden.size() == GEWICHTETE_STELLEN,
             "twelve summands are expected");
    return verfahren;
}

const Eintrag* finde(const std::map<int, Eintrag>& eintraege, int nummer) {
    const auto eintrag = eintraege.find(nummer);
    return eintrag == eintraege.end() ? nullptr : &eintrag->second;
}

}  // namespace

Finanzamtstabelle::Finanzamtstabelle(std::string_view tabelle, std::string_view quelle) {
    const std::vector<std::string_view> zeilen = splitViews(tabelle, '\n');
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        try {
            if (!util::trimView(zeilen[i]).empty()) {
                liesZeile(zeilen[i]);
            }
        } catch (const HostError& fehler) {
            throw HostError(concat(quelle, ", line ", i + 1, ": ", fehler.what()));
        }
    }
    if (laender_.empty()) {
        throw HostError(concat(quelle, " lists no federal state"));
    }
}

Finanzamtstabelle Finanzamtstabelle::ausDatei(const std::filesystem::path& datei) {
    // The text read is a temporary that lives until the constructor is done.
    return {readSettingsFile(datei), datei.native()};
}

Finanzamtstabelle Finanzamtstabelle::eingebaut() {
    return {EINGEBAUTE_TABELLE, "the built-in tax-office data"};
}

const Eintrag* Finanzamtstabelle::findeLand(int land) const {
    return finde(laender_, land);
}

const Eintrag* Finanzamtstabelle::findeLandVon(int finanzamt) const {
    // 9203 / 100 gives 92; a two-digit number gives 0, which is no state's key.
    return findeLand(finanzamt / AEMTER_JE_LAND);
}

const Eintrag* Finanzamtstabelle::findeFinanzamt(int finanzamt) const {
    return finde(finanzaemter_, finanzamt);
}

void Finanzamtstabelle::liesZeile(std::string_view zeile) {
    // A line of ASCII is its own ISO-8859-15.
    std::optional<std::string> text;
    if (!std::all_of(zeile.begin(), zeile.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        text = util::fromUtf8(zeile);
        if (!text) {
            throw HostError(
                concat("UTF-8 with the characters of ISO-8859-15 is expected; ", describeNotLatin9(zeile)));
        }
        // The columns below are views into this text, so it is declared outside the block and must
        // outlive them.
        zeile = *text;
    }
    Spalten spalten = splitViews(zeile.substr(0, zeile.find_last_not_of(util::WHITESPACE) + 1), '\t');
    // A short row gets empty columns, so that each index of Spalte is valid; columns past the
    // tenth are dropped.
    spalten.resize(ANZAHL);
    const std::vector<int> nummern = zahlen(spalten[NUMMERN]);
    verlange(!nummern.empty(), "the number of a state or an office is expected");
    for (const int nummer : nummern) {
        if (nummer >= ERSTES_LAND && nummer <= LETZTES_LAND) {
            // A later row for the same state replaces this entry, but offices read before keep
            // their copies of the old one.
            laender_[nummer] = {std::string(spalten[NAME]), std::string(spalten[KUERZEL]),
                                liesFormat(spalten), liesVerfahren(spalten, {})};
        } else {
            const Eintrag* land = findeLandVon(nummer);
            verlange(land != nullptr, "the number is neither a state nor an office of a state above");
            // The columns for code, prefix and lengths are ignored in an office's row.
            finanzaemter_[nummer] = {std::string(spalten[NAME]), land->kuerzel, land->format,
                                     liesVerfahren(spalten, land->verfahren)};
        }
    }
}

}  // namespace tarvik::host
