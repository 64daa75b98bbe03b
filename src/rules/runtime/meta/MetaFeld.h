#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/runtime/meta/MetaDefinitionen.h"
#include "rules/runtime/meta/MetaEntity.h"

namespace vaduravozu_22_0 {

class EinzelwertPruefung;
class MetaDatenartVZApp;

class MetaFeld final : public BenannteEntity<IMetaFeld> {
public:
    /// `info` is the field's place in the rule set, and must have a format. `vordruck` is null for the fields
    /// of a source data type. All four must outlive the field, which reads them when one of its other keys is
    /// first asked for: until then it holds only what a service reads of every field, since most fields of a
    /// process are asked nothing else.
    MetaFeld(const MetaDatenartVZApp& meta, const MetaFeldDefinition& definition, const FeldInfo& info,
             const IMetaVordruck* vordruck);

    const boost::any& getWert(std::string_view schluessel) const override;
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;
    const std::string& getKZ(unsigned long index1, unsigned long index2) const override;
    const std::string& getSB(unsigned long index1, unsigned long index2) const override;
    std::string convert(std::string_view wert, const DarstellungsInformation* darstellung,
                        bool zurDarstellung, const IDefdatenSteuernummer* defdaten) const override;
    const FeldInfo* getFeldInfo() const override { return &info_; }

    /// The form instances behind the keys Pflichtfeld and VordruckPflichtfeld; may hold JEDE_INSTANZ.
    const std::vector<unsigned long>& getPflichtInstanzen() const { return pflichtInstanzen_; }
    const std::vector<unsigned long>& getVordruckPflichtInstanzen() const {
        return vordruckPflichtInstanzen_;
    }

private:
    /// Stores the values of the other keys, on the first call from any thread. Those stored with the field
    /// are never stored again, since a reader may hold them meanwhile.
    void fuelleEinmal() const;
    void fuelle();
    void setKennzahlen();
    const std::string& getTextZuIndexpaar(std::string_view schluessel, unsigned long index1,
                                          unsigned long index2) const;
    boost::any getLaenge(std::string_view schluessel, const MetaParameter& parameter) const;
    EinzelwertPruefung getEinzelwertPruefung() const;
    /// The year that completes a date without one.
    int getVZAlsZahl() const;

    const MetaDatenartVZApp& meta_;
    const MetaFeldDefinition& definition_;
    const FeldInfo& info_;
    const IMetaVordruck* vordruck_;
    const IFormatDefinition& formatDefinition_;
    // Beside the format, which every question reads as well.
    mutable std::atomic<bool> gefuellt_{false};
    std::vector<unsigned long> pflichtInstanzen_;
    std::vector<unsigned long> vordruckPflichtInstanzen_;
};

}  // namespace vaduravozu_22_0
