/*
 * Cross-checks amounts that the form holds twice, once where they are worked out and once where
 * they are carried over. Every row pairs an error number with the field it is reported on, a
 * predicate instantiated for two field numbers, and the message. As the messages show,
 * WennGefuelltDannPflicht covers a first field that is filled while the second is missing, and
 * UebertragWeichtAb covers two amounts that differ. For the former the argument order decides the
 * meaning: 6006302 without 6001101 is 604009, while 6001101 without 6006302 is 604008. If both are
 * present, say 500 against 400, the matching row is 604010.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

// clang-format off
constexpr Regel KAVO_REGELN[] = {
    {604010, "6001101", UebertragWeichtAb<"6001101", "6006302">,
     "Der Wert für die Auflösung von Rücklagen und/oder Ansparabschreibungen wurde fehlerhaft "
     "übertragen."_latin9},
    {604020, "6005201", UebertragWeichtAb<"6005201", "6006301">,
     "Der Wert für die Bildung von Rücklagen und/oder Ansparabschreibungen wurde fehlerhaft "
     "übertragen"_latin9},
    {604030, "6005501", UebertragWeichtAb<"6005501", "6001201">,
     "Der Wert der Summe der Betriebseinnahmen wurde fehlerhaft übertragen."_latin9},
    {604040, "6005301", UebertragWeichtAb<"6005601", "6005301">,
     "Der Wert der Summe der Betriebsausgaben wurde fehlerhaft übertragen."_latin9},
    {607846, "6003302", UebertragWeichtAb<"6017399", "6003302">,
     "Der Betrag aus der Auflösung des Sammelpostens (Anlage Kavo) entspricht nicht dem Wert laut "
     "Anlageverzeichnis."_latin9},
    {604008, "6001101", WennGefuelltDannPflicht<"6001101", "6006302">,
     "Der Wert für die Auflösung von Rücklagen, Ansparabschreibungen für Existenzgründer und/oder "
     "Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe Betriebseinnahmen "
     "eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Auflösung der Rücklagen, stillen Reserven "
     "und Ansparabschreibungen) wurde jedoch nicht angegeben."_latin9},
    {604009, "6001101", WennGefuelltDannPflicht<"6006302", "6001101">,
     "Die Gesamtsumme Auflösung der Rücklagen, stillen Reserven und Ansparabschreibungen wurde nicht in das "
     "Berechnungsschema zur Ermittlung der Summe Betriebseinnahmen übertragen."_latin9},
    {604018, "6005201", WennGefuelltDannPflicht<"6005201", "6006301">,
     "Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das Berechnungsschema "
     "zur Ermittlung der Summe Betriebsausgaben eingetragen. Der zu übertragende Wert selbst (Gesamtsumme "
     "Bildung/Übertragung der Rücklagen, stillen Reserven und Ansparabschreibungen) wurde jedoch nicht "
     "angegeben."_latin9},
    {604019, "6005201", WennGefuelltDannPflicht<"6006301", "6005201">,
     "Die Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und Ansparabschreibungen wurde "
     "nicht in das Berechnungsschema zur Ermittlung der Summe Betriebsausgaben übertragen."_latin9},
    {604028, "6005501", WennGefuelltDannPflicht<"6005501", "6001201">,
     "Die Summe der Betriebseinnahmen wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. "
     "Der zu übertragende Wert selbst (Summe Betriebseinnahmen) wurde jedoch nicht angegeben."_latin9},
    {604029, "6005501", WennGefuelltDannPflicht<"6001201", "6005501">,
     "Die Summe der Betriebseinnahmen wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns "
     "übertragen."_latin9},
    {604038, "6005601", WennGefuelltDannPflicht<"6005601", "6005301">,
     "Die Summe der Betriebsausgaben wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. "
     "Der zu übertragende Wert selbst (Summe Betriebsausgaben) wurde jedoch nicht angegeben."_latin9},
    {604039, "6005601", WennGefuelltDannPflicht<"6005301", "6005601">,
     "Die Summe der Betriebsausgaben wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns "
     "übertragen."_latin9},
    {606840, "6001901", WennGefuelltDannPflicht<"6007071", "6001901">,
     "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte aus dem Anlageverzeichnis wurde nicht "
     "in die Anlage Kavo (AfA auf unbewegliche Wirtschaftsgüter) übertragen."_latin9},
    {606846, "6001901", UebertragWeichtAb<"6001901", "6007071">,
     "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde fehlerhaft übertragen (Wert in "
     "Anlage Kavo weicht vom Wert in Anlage AVKavo ab)."_latin9},
    {606839, "6002001", UebertragWeichtAb<"6002001", "6007227">,
     "Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden fehlerhaft übertragen (Wert in "
     "Anlage Kavo weicht vom Wert in Anlage AVKavo ab)."_latin9},
    {607847, "6002201", WennGefuelltDannPflicht<"6007371", "6002201">,
     "Die Summe der Sonderabschreibung nach § 7g Abs. 5 und 6 für bewegliche Wirtschaftsgüter aus dem "
     "Anlageverzeichnis wurde nicht in die Anlage Kavo (Sonderabschreibungen nach § 7g EStG) "
     "übertragen."_latin9},
    {607848, "6002201", UebertragWeichtAb<"6002201", "6007371">,
     "Die Summe der Sonderabschreibung nach § 7g Abs. 5 und 6 wurde fehlerhaft übertragen (Wert in Anlage "
     "Kavo weicht vom Wert in Anlage AVKavo ab)."_latin9},
    {607849, "6002101", WennGefuelltDannPflicht<"6007372", "6002101">,
     "Die Summe der AfA für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage "
     "Kavo (AfA auf bewegliche Wirtschaftsgüter) übertragen."_latin9},
    {607850, "6002101", UebertragWeichtAb<"6002101", "6007372">,
     "Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde fehlerhaft übertragen (Wert in Anlage Kavo "
     "weicht vom Wert in Anlage AVKavo ab)."_latin9},
    {607851, "6003302", WennGefuelltDannPflicht<"6017399", "6003302">,
     "Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens (Summe) wurde "
     "nicht in die Anlage Kavo (Auflösung Sammelposten nach § 6 Absatz 2a EStG) übertragen."_latin9},
};
// clang-format on

}  // namespace

// Income, expense and reserve totals have a missing-value row for both directions. Amounts from
// the asset register have one for at most the direction register to form, and the pair 6002001 and
// 6007227 has a deviation row alone, so a new pair needs a decision on which directions count. The
// path extends the container /KAVO/AnlKavo801 by a segment that FELD_TABELLEN does not list; it is
// not a field container there. A constexpr variable at namespace scope has internal linkage unless
// an extern declaration precedes it, so other translation units can reach this group only through
// such a declaration.
constexpr Regelgruppe UEBERTRAEGE{"/KAVO/AnlKavo801/PruefungUebertraege", {}, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
