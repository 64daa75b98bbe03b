/*
 * Holds the rules on the name and address given for the business. The required entries are tested
 * for every case, the form of the address only where the form is present. The address rules divide
 * the work so that a gap and a malformed value are reported separately.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"
#include "rules/types/Muster.h"
#include "util/text/ProcessWide.h"

namespace tarvik_77_2014::katalog {
namespace {

const rules::Muster& fuenfZiffern() {
    static const tarvik::util::ProcessWide<rules::Muster> MUSTER("[0-9]{5}");
    return *MUSTER;
}

// clang-format off
constexpr Regel GESAMTREGELN[] = {
    {600035, "6000016", Pflichtfeld<"6000016">,
     "Auf der Anlage Kavo muss eine Angabe im Feld 'Name/Gesellschaft/Gemeinschaft/Körperschaft' getätigt "
     "werden."_latin9},
    {600011, "6000023",
     [](Pruefung& p) {
         // The fourth field offers a way out beside the three address fields. An address that is
         // only partly filled is left to 600013.
         return p.applikationsbedingung("SteuerfallIstNeuaufnahme", "6000023")
                && p.istLeer("6000023, 6000024, 6000025, 6000026");
     },
     "Damit das Finanzamt die Anlage Kavo bei einer Neuaufnahme (= Fall ohne Steuernummer) eindeutig "
     "zuordnen kann, muss entweder eine vollständige Adressangabe zum Betrieb oder die Angabe der "
     "Steuernummer der Leitsteuererklärung erfolgen."_latin9},
};

constexpr Regel KAVO_REGELN[] = {
    {600013, "6000023", Unvollstaendig<"6000023, 6000024, 6000025">,
     "Die Adressangaben zum Betrieb sind unvollständig, die Angaben Straße und Hausnummer, Postleitzahl und "
     "Ort sind gemeinsam anzugeben."_latin9},
    {600014, "6000024",
     [](Pruefung& p) { return p.istGefuellt("6000024") && p.verletztMuster("6000024", fuenfZiffern()); },
     "Die PLZ bei den Adressangaben zum Betrieb ist fünfstellig anzugeben."_latin9},
};
// clang-format on

}  // namespace

// The group holds spans over the two arrays, not copies, so the arrays must keep static storage.
constexpr Regelgruppe ALLGEMEINE_ANGABEN{"/KAVO/AnlKavo801/AllgemeineAngaben", GESAMTREGELN, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
