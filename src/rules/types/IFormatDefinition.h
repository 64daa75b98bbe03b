#pragma once

#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "rules/base/DarstellungsInformation.h"
#include "rules/base/IMetaDataValidierung.h"
#include "rules/types/PruefKontext.h"

namespace vaduravozu_22_0 {

enum class FormatTyp { ZAHL, STRING, DATUM, DATUM_BEREICH, JA, JA_NEIN, VORDEFINIERT };

enum class Pruefergebnis {
    KORREKT = 0,
    FEHLER = 1,     ///< a finding was reported and the value is unusable
    TOLERIERT = 2,  ///< "testIDNummer" was reported; the value is usable
};

/// The format of a field. Immutable, and shared by all fields of one format record.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Checks the context's value and reports at most one finding through the context.
    virtual Pruefergebnis validiere(const PruefKontext& kontext, const IMetaDataValidierung& meta) const = 0;
    /// Empty for a key that the format does not answer. Lives as long as the definition.
    virtual const boost::any& getEigenschaft(std::string_view schluessel) const = 0;
    /// The text that stands for an empty field.
    virtual std::string getVorbelegung(const IMetaDataValidierung& meta,
                                       const DarstellungsInformation* darstellung) const = 0;
    virtual FormatTyp getTyp() const = 0;
    /// From stored to display form where `zurDarstellung` is set, else back. `defdaten` may be null.
    virtual std::string konvertiere(std::string_view wert, const KonvertierungsInformation& info,
                                    bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace vaduravozu_22_0
