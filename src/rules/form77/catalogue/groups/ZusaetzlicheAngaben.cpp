/*
 * Checks withdrawals and contributions in kind against the partial amounts they must cover, for
 * legal forms in natuerlichePersonen() only.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

/// Private use of vehicles, and other withdrawals in kind.
constexpr Felder PRIVATNUTZUNG = "6000901, 6001001";

// clang-format off
constexpr Regel KAVO_REGELN[] = {
    {600902, "6006601",
     [](Pruefung& p) {
         // The limit on 6004303 is exclusive. Above it, private uses of 300 and 200 against 400 in
         // 6006601 are reported, 500 is accepted, and an empty 6006601 is reported as soon as one
         // private use is filled.
         return p.wertInMenge(RECHTSFORM, natuerlichePersonen())
                && p.mindestensEinerGefuellt(PRIVATNUTZUNG)
                && (p.istLeer("6006601")
                    || (p.istGefuellt("6006601") && p.summe(PRIVATNUTZUNG) > p.zahl("6006601")))
                && p.istGefuellt("6004303") && p.zahl("6004303") > KUERZUNGSBETRAG;
     },
     "Der bei Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen eingetragene Wert darf nicht "
     "kleiner sein als die Summe der Werte Private Kfz-Nutzung und Sonstige Sach-, Nutzungs- und "
     "Leistungsentnahmen."_latin9},
    {600903, "6006701",
     [](Pruefung& p) {
         // Equal amounts pass: 150 in 6006103 is reported against 100 in 6006701, not against 150.
         return p.wertInMenge(RECHTSFORM, natuerlichePersonen()) && p.zahl("6006701") < p.zahl("6006103");
     },
     "Die Eintragung zu den Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge übersteigt die "
     "Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen."_latin9},
};
// clang-format on

}  // namespace

constexpr Regelgruppe ZUSAETZLICHE_ANGABEN{"/KAVO/AnlKavo803/Zusaetzliche_Angaben", {}, KAVO_REGELN};

}  // namespace tarvik_77_2014::katalog
