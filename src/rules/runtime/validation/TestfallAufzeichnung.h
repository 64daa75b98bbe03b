#pragma once

#include <string>

#include "rules/base/IApplikationsBed.h"
#include "rules/base/IMetaDataValidierung.h"
#include "rules/base/ValidierungsModus.h"
#include "rules/runtime/validation/DatenWrapper.h"
#include "rules/runtime/validation/ErgebnisWrapper.h"

namespace vaduravozu_22_0 {

/// Records one validation call that runs on getDaten() and getErgebnis(). When it is destroyed, however the
/// call ended, it writes the call to the debug log as one line of XML, without the fields' values.
class TestfallAufzeichnung {
public:
    /// Borrows its arguments. `relevanteFelder` is null for a full validation.
    TestfallAufzeichnung(const IDaten& daten, IErgebnis& ergebnis, const IdentifierZeiger* relevanteFelder,
                         const BedingungenNachName& bedingungen, const ValidierungsModus& modus,
                         ILogger& logger, const IMetaDataValidierung& meta)
        : daten_(daten),
          ergebnis_(ergebnis),
          relevanteFelder_(relevanteFelder),
          bedingungen_(bedingungen),
          modus_(modus),
          logger_(logger),
          meta_(meta) {}
    TestfallAufzeichnung(const TestfallAufzeichnung&) = delete;
    TestfallAufzeichnung& operator=(const TestfallAufzeichnung&) = delete;
    ~TestfallAufzeichnung();

    const IDaten& getDaten() const { return daten_; }
    IErgebnis& getErgebnis() { return ergebnis_; }

private:
    void schreibeTestfall() const;
    std::string erzeugeTestfallText() const;

    DatenWrapper daten_;
    ErgebnisWrapper ergebnis_;
    const IdentifierZeiger* relevanteFelder_;
    const BedingungenNachName& bedingungen_;
    const ValidierungsModus& modus_;
    ILogger& logger_;
    const IMetaDataValidierung& meta_;
};

}  // namespace vaduravozu_22_0
