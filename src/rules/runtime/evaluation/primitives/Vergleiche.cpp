#include "rules/runtime/evaluation/RegelKontext.h"
#include "rules/types/Muster.h"

namespace vaduravozu_22_0 {

Wahrheitswert RegelKontext::vergleiche(Vergleichsoperator op, const RationalNumber& a,
                                       const RationalNumber& b) {
    return status_.verbrauche(pruefeVergleich(op, a, b));
}

Wahrheitswert RegelKontext::vergleicheDatum(Vergleichsoperator op, Tageszahl a, Tageszahl b) {
    return status_.verbrauche(pruefeVergleich(regelPfad_, op, a, b));
}

Wahrheitswert RegelKontext::vergleicheTexte(Vergleichsoperator op, std::string_view a, std::string_view b) {
    return status_.verbrauche(pruefeVergleich(op, a, b));
}

Wahrheitswert RegelKontext::vergleicheMuster(Vergleichsoperator /*op*/, std::string_view text,
                                             const Muster& muster) {
    return wahrWenn(!text.empty() && !muster.passt(text));
}

Wahrheitswert RegelKontext::vergleicheMuster(Vergleichsoperator op, std::string_view text,
                                             std::string_view muster) {
    return text.empty() || muster.empty() ? Wahrheitswert::FALSCH
                                          : vergleicheMuster(op, text, Muster(muster));
}

}  // namespace vaduravozu_22_0
