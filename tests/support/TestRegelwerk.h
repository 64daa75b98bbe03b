/*
 * Describes a small form in constant tables and builds usable metadata from them. The tables refer
 * to one another: fields point to formats by address, field tables and containers share their
 * paths, and rules name fields by path, name or id. DEFINITION gathers the tables, and a test may
 * pass a changed copy of it to TestRegelwerk. That struct first derives the validator data from
 * formats and fields, then the metadata from both, and last replaces the character set.
 */
#pragma once

#include <string_view>
#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/runtime/meta/MetaDatenartVZApp.h"

/// A small made-up rule set with everything that the real form lacks. Its fields, with the largest index of
/// each level:
///
///     /Haupt                [1, 1]       name (mandatory), betrag, summe, anzahl, datum, tagMonat, zeitraum,
///                                        teilDatum, ja, jaNein, farbe, ort, steuernummer
///     /Haupt/Liste          [1, 5]       posten, postenText, postenDatum
///     /Anlage               [2, 1]       anlageNr, anlageBetrag            up to 3 sub-areas
///     /Anlage/Objekt        [2, 3, 1]    objektName                        up to 3 sub-areas
///     /Anlage/Objekt/Zeilen [2, 3, 4]    miete, mieter, einzug             up to 3 sub-areas
namespace vaduravozu_22_0::testregelwerk {

// The text lengths follow from the digits: "0,00" has the least, 4 characters, and a sign, 12
// digits, a comma and 2 decimals add up to 16.
inline constexpr FormatParameterZahl BETRAG{.vorzeichen = true,
                                            .nullErlaubt = true,
                                            .vorkommastellen = 12,
                                            .nachkommastellen = 2,
                                            .maxNachkommastellen = 2,
                                            .textMinLaenge = 4,
                                            .textMaxLaenge = 16,
                                            .geldbetrag = true};
// Up to 4 digits without decimals give texts of 1 to 4 characters; a change to vorkommastellen
// needs the same change to textMaxLaenge.
inline constexpr FormatParameterZahl GANZZAHL{
    .nullErlaubt = true, .vorkommastellen = 4, .nachkommastellen = 0, .textMinLaenge = 1, .textMaxLaenge = 4};
// The three lengths differ on purpose of comparison: a result of 20, 2 or 18 tells which of them
// was used.
inline constexpr FormatParameterString TEXT{.maxLaenge = 20, .metaMinLaenge = 2, .metaMaxLaenge = 18};
inline constexpr FormatParameterDatum DATUM{"dd.MM.yyyy", true};
inline constexpr FormatParameterDatum TAG_MONAT{"dd.MM."};
inline constexpr FormatParameterDatum TEIL_DATUM{"dd.MM.yyyy", false, TeilBekanntArt::MONAT_OPTIONAL};
inline constexpr FormatParameterDatumBereich ZEITRAUM{"dd.MM.yyyy", true, "-"};
inline constexpr FormatParameterJa JA{"X"};
inline constexpr FormatParameterJaNein JA_NEIN{"J", "Nein"};
// Codes and names belong together by position, so "r" at index 1 goes with "Rot". Both arrays need
// the same length and order.
inline constexpr std::string_view FARBEN[] = {"bl", "r", "gel"};
inline constexpr std::string_view FARBNAMEN[] = {"Blau", "Rot", "Gelb"};
inline constexpr FormatParameterEnumeration FARBE{"Keine Farbe in '$Feld$'.", FARBEN, FARBNAMEN};
inline constexpr std::string_view ORTE[] = {"Ulm", "Bonn"};
inline constexpr FormatParameterOffeneEnumeration ORT{"10", ORTE};
inline constexpr FormatParameterVordefiniert STEUERNUMMER{13, 13, "Steuernummer"};

// Each format that a field below points to is listed here by the same address. Keep it so when a
// field gets a new format.
inline constexpr FormatTabellenEintrag FORMATE[] = {&BETRAG,    &GANZZAHL,   &TEXT,     &DATUM,
                                                    &TAG_MONAT, &TEIL_DATUM, &ZEITRAUM, &JA,
                                                    &JA_NEIN,   &FARBE,      &ORT,      &STEUERNUMMER};

// The number after a path is the largest index of the container's own level, 1, 2 and 3 here. The
// two list containers leave it out; their limits, 5 and 4, stand with each field in LISTE and
// ZEILEN.
inline constexpr MetaContainerDefinition CONTAINER[] = {
    {"/Haupt", 1},         {"/Haupt/Liste"},          {"/Anlage", 2, 3, "/Anlage/anlageNr"},
    {"/Anlage/Objekt", 3}, {"/Anlage/Objekt/Zeilen"},
};

// The instance stands in the first list here and in the second list below, so the two fields of
// ANLAGE cover both ways of naming one.
inline constexpr PflichtDefinition IN_ZWEITER_ANLAGE{false, {2}, {}};
inline constexpr PflichtDefinition IN_JEDER_ANLAGE{false, {}, {JEDE_INSTANZ}};

// clang-format off
inline constexpr MetaFeldDefinition HAUPT[] = {
    { 0, "name",         "1", 1, MUSS, {'C', &TEXT}},
    { 1, "betrag",       "2", 1, KANN, {'P', &BETRAG}, {{"10", "100"}}, "Betrag"},
    { 2, "summe",        "3", 1, KANN, {'P', &BETRAG}},
    { 3, "anzahl",       "4", 1, KANN, {' ', &GANZZAHL}},
    { 4, "datum",        "5", 1, KANN, {'D', &DATUM}},
    { 5, "tagMonat",     "5", 1, KANN, {'T', &TAG_MONAT}},
    { 6, "zeitraum",     "5", 1, KANN, {'B', &ZEITRAUM}},
    { 7, "teilDatum",    "5", 1, KANN, {'D', &TEIL_DATUM}},
    { 8, "ja",           "6", 1, KANN, {'X', &JA}},
    { 9, "jaNein",       "6", 1, KANN, {'Y', &JA_NEIN}},
    {10, "farbe",        "7", 1, KANN, {'H', &FARBE}},
    {11, "ort",          "7", 1, KANN, {'H', &ORT}},
    {12, "steuernummer", "0", 1, KANN, {'A', &STEUERNUMMER}},
};
// The ids run on from HAUPT, which ends at 12, and reach 21 in ZEILEN without a gap. The tables
// for the rule MieterFehlt refer to fields by these numbers, so a field put in between means
// changing them too.
inline constexpr MetaFeldDefinition LISTE[] = {
    {13, "posten",       "8", 5, KANN, {'P', &BETRAG}, {{"10", "110", 1, 1}, {"11", "120", 1, 2}}},
    {14, "postenText",   "8", 5, KANN, {'C', &TEXT}},
    {15, "postenDatum",  "8", 5, KANN, {'D', &DATUM}},
};
// The name anlageNr also occurs in CONTAINER, as a full path, and in USB_INDEX_FELDER. Rename it
// in all three places.
inline constexpr MetaFeldDefinition ANLAGE[] = {
    {16, "anlageNr",     "1", 1, IN_JEDER_ANLAGE,   {'N', &GANZZAHL}},
    {17, "anlageBetrag", "2", 1, IN_ZWEITER_ANLAGE, {'P', &BETRAG}},
};
inline constexpr MetaFeldDefinition OBJEKT[] = {
    {18, "objektName",   "3", 1, KANN, {'C', &TEXT}},
};
// An amount, a text and a date share each row, so a row can be partly filled in different ways.
// Ids 19 and 20 are used again in MIETER_FELDER and MIETER_IDENTIFIER.
inline constexpr MetaFeldDefinition ZEILEN[] = {
    {19, "miete",        "4", 4, KANN, {'P', &BETRAG}},
    {20, "mieter",       "4", 4, KANN, {'C', &TEXT}},
    {21, "einzug",       "4", 4, KANN, {'D', &DATUM}},
};
// clang-format on

inline constexpr MetaFeldTabelle FELD_TABELLEN[] = {{"/Haupt", HAUPT},
                                                    {"/Haupt/Liste", LISTE},
                                                    {"/Anlage", ANLAGE},
                                                    {"/Anlage/Objekt", OBJEKT},
                                                    {"/Anlage/Objekt/Zeilen", ZEILEN}};

// Groups the fields that the rule refers to under a heading: mieter (20) and miete (19) under
// "Anlage", name (0) under "Haupt".
inline constexpr RefFelderDefinition MIETER_FELDER[] = {{"Anlage", {20, 19}}, {"Haupt", {0}}};
// Gives the indexes for the same ids in the same order. WIE_FEHLERFELD takes over the index of the
// field with the error, a number is fixed. With the error at mieter [2, 3, 4], mieter stays at [2,
// 3, 4], miete becomes [2, 1, 4] and name is [1, 1]. The entry for name ends after its indexes, as
// /Haupt has no sub-areas.
inline constexpr RefIdentifierDefinition MIETER_IDENTIFIER[] = {
    {20, {WIE_FEHLERFELD, WIE_FEHLERFELD, WIE_FEHLERFELD}, WIE_FEHLERFELD},
    {19, {WIE_FEHLERFELD, 1, WIE_FEHLERFELD}, WIE_FEHLERFELD},
    {0, {1, 1}}};
// One rule names its field by path and has no further fields, the other uses the bare name and
// refers to three. The bare name is enough only while no field name occurs twice in the tables,
// which feldnamenEindeutig states.
inline constexpr MetaRegelDefinition REGELN[] = {
    {"SummeFehlt", "/Haupt/SummeFehlt", "100", "Die Summe fehlt.", "Hinweis", "/Haupt/summe"},
    {"MieterFehlt", "/Anlage/Objekt/MieterFehlt", "200", "Der Mieter fehlt.", "Fehler", "mieter",
     MIETER_FELDER, MIETER_IDENTIFIER}};

inline constexpr std::string_view BEDINGUNGEN[] = {"Neuaufnahme"};
inline constexpr std::string_view USB_INDEX_FELDER[] = {"anlageNr"};

/// Takes the numbers of the sub-areas from the data.
inline constexpr RegelwerkDefinition DEFINITION{.kopf = {.datenart = "99",
                                                         .langName = "Probe",
                                                         .vz = 2014,
                                                         .vzFuerDatumsErgaenzung = 2014,
                                                         .anwendung = "test",
                                                         .version = "1.0",
                                                         .vrVersion = "22",
                                                         .vzZahl = true,
                                                         .vzBasiert = true,
                                                         .maxAnzahlUsb = 3,
                                                         .feldnamenEindeutig = true},
                                                .formate = FORMATE,
                                                .container = CONTAINER,
                                                .feldTabellen = FELD_TABELLEN,
                                                .regeln = REGELN,
                                                .applikationsBedingungen = BEDINGUNGEN};

/// Takes the numbers of the sub-areas from the values of anlageNr.
inline constexpr RegelwerkDefinition MIT_USB_INDEX_FELD = [] {
    // Everything but usbIndexFelderNamen stays equal to DEFINITION, so a different outcome between
    // the two comes from that setting alone.
    RegelwerkDefinition definition = DEFINITION;
    definition.usbIndexFelderNamen = USB_INDEX_FELDER;
    return definition;
}();

}  // namespace vaduravozu_22_0::testregelwerk

namespace vaduravozu_22_0 {

/// The metadata of the made-up rule set, or of a changed copy of its definition. Values may hold line breaks
/// and every byte from the blank on.
struct TestRegelwerk {
    // Without arguments it uses DEFINITION and default options. The parameter is const, so to vary
    // the rule set, copy DEFINITION, change the copy and pass that.
    explicit TestRegelwerk(const RegelwerkDefinition& definition = testregelwerk::DEFINITION,
                           const MetaOptionen& optionen = {})
        : feldData(erzeugeValidatorFeldData(definition.formate, definition.feldTabellen)),
          meta(definition, feldData, stichtag, optionen) {
        // One flag for each byte value, all set at first. The loop then clears 0 to 31 except for
        // the line breaks 10 and 13, so a tab (9) is refused while a blank (32) and an umlaut such
        // as 0xE4 are accepted.
        std::vector<bool> zeichen(256, true);
        for (std::size_t byte = 0; byte < ' '; ++byte) {
            zeichen[byte] = byte == '\n' || byte == '\r';
        }
        meta.getMetaDataValidierung().setZeichensatz(zeichen);
    }

    // Members are initialised in the order of declaration. The constructor hands stichtag and
    // feldData to meta, so both must come before it, and validierung asks meta for its value, so
    // it must come after.
    const boost::gregorian::date stichtag{2014, 1, 1};
    const ValidatorFeldData feldData;
    MetaDatenartVZApp meta;
    const IMetaDataValidierung& validierung = meta.getMetaDataValidierung();
};

}  // namespace vaduravozu_22_0
