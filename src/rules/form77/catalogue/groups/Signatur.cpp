/*
 * Rejects a request for separate delivery of the tax assessment when the transmission contains a
 * KAVO element, since that request belongs with the main tax return.
 */
#include "rules/form77/catalogue/Formen.h"
#include "rules/form77/catalogue/Katalog.h"

namespace tarvik_77_2014::katalog {
namespace {

// clang-format off
constexpr Regel GESAMTREGELN[] = {
    {600044, "6000017",
     [](Pruefung& p) {
         // The element test runs first, so the application condition is not evaluated for data
         // without a KAVO element.
         return p.existiertElement("KAVO") && p.applikationsbedingung("Bescheid_gewuenscht", "6000017");
     },
     "Bei der Kavo können Sie keine Bescheidabholung anfordern, da diese im VELKA-Verfahren nur aus "
     "technischen und organisatorischen Gründen von der Leitsteuererklärung getrennt übertragen wird. Eine "
     "Bescheidabholung können Sie daher nur bei der Übertragung der zugehörigen Leitsteuererklärung (in der "
     "Regel die Einkommensteuererklärung) anfordern."_latin9},
};
// clang-format on

}  // namespace

// The rule sits in the middle list, unlike the other groups here, which leave that one empty and
// fill the last; moving it would change which kind of rule it is registered as.
constexpr Regelgruppe SIGNATUR{"/KAVO/Signatur", GESAMTREGELN, {}};

}  // namespace tarvik_77_2014::katalog
