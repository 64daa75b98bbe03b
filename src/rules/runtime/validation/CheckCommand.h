#pragma once

#include <set>

#include "rules/base/logging/ValidationLogger.h"
#include "rules/runtime/evaluation/IValidatorIntern.h"
#include "rules/runtime/evaluation/ValidierungsKontext.h"
#include "rules/runtime/validation/FormalePruefung.h"
#include "rules/types/KonvertierungsInformation.h"

namespace vaduravozu_22_0 {

/// One validation run: the formal check of the values and then, unless the options stop there, the rules.
/// A command serves one call and borrows everything but the options.
///
/// A field that the rule set lacks ends the run with FeldInRegelMengeNichtDefiniertException, unless the
/// metadata ignore such fields. What conversions and the runner throw passes through.
class CheckCommand {
public:
    /// Throws UngueltigeDarstellungsInformationException.
    CheckCommand(const IValidatorIntern& regeln, const ValidierungsModus& modus,
                 const IMetaDataValidierung& meta, ILogger& logger);

    void checkAll(const IDaten& daten, const BedingungenNachName& bedingungen, IErgebnis& ergebnis);

    /// Checks the values of `relevanteFelder`, in which BELIEBIG matches any index or Usb, and runs the rules
    /// that report on them. Throws ValidatorException for one with the wrong number of indices.
    void check(const IDaten& daten, const IdentifierZeiger& relevanteFelder,
               const BedingungenNachName& bedingungen, IErgebnis& ergebnis);

private:
    using Felder = std::set<IdentifierImpl>;

    void beginne(const IDaten& daten, const BedingungenNachName& bedingungen);
    void pruefeAlleRegeln(IErgebnis& ergebnis);
    void pruefeTeilRegeln(const Felder& relevant, IErgebnis& ergebnis);
    FormalePruefung::Bilanz pruefeFormal(IErgebnis& ergebnis, const Felder& relevant);
    bool weiterPruefen(const IErgebnis& ergebnis, int tolerierteFehler) const;
    void meldeUndefiniertesFeld(std::string_view name) const;

    Felder sammleRelevanteFelder(const IdentifierZeiger& relevanteFelder);
    void pruefeInstanzanzahl(const Felder& relevantIntern, int maxUsb);
    GeaenderteFelder baueGeaenderteFelder(const Felder& relevantIntern);

    const IValidatorIntern& regeln_;
    const ValidierungsModus modus_;
    const IMetaDataValidierung& meta_;
    const ValidationLogger logger_;
    const KonvertierungsInformation konvertierungsInfo_;
    ValidierungsKontext validierung_;
};

}  // namespace vaduravozu_22_0
