#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/runtime/meta/MetaDataValidierungIntern.h"
#include "rules/runtime/meta/MetaOptionen.h"
#include "rules/runtime/meta/MetaStruktur.h"
#include "rules/runtime/meta/mandatory/MetaLokalePflichtInfo.h"

namespace vaduravozu_22_0 {

/// The metadata of a rule set, built from its tables. `feldData`, `stichtag` and `ziel` must outlive it.
/// The constructors throw std::runtime_error for tables that do not fit together.
class MetaDatenartVZApp final : public IMetaDatenartVZApp {
public:
    /// By a field's path, ";" and a parameter.
    using WertZuordnungen = std::map<std::string, WertZuordnung>;

    MetaDatenartVZApp(const RegelwerkDefinition& definition, const ValidatorFeldData& feldData,
                      const boost::gregorian::date& stichtag, const MetaOptionen& optionen = {});
    /// A nameless data type whose values are transferred into `ziel`. It never ignores unknown fields, and
    /// its validation view is a source's whatever the options say.
    MetaDatenartVZApp(const QuellDatenartDefinition& definition, const IMetaDatenartVZApp& ziel,
                      const ValidatorFeldData& feldData, const boost::gregorian::date& stichtag,
                      const MetaOptionen& optionen = {.istQuellDatenart = true});

    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const SchluesselMenge& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(std::string_view schluessel) const override;
    boost::any getWertParams(std::string_view schluessel, const MetaParameter& parameter) const override;
    const MetaVordruckListe& getVordrucke() const override { return struktur_.getVordrucke(); }
    const IMetaFeld* getMetaFeld(std::string_view feldname) const override {
        return struktur_.getMetaFeldNachName(feldname);
    }
    const IMetaRegel* getMetaRegel(std::string_view regelname) const override {
        return struktur_.getMetaRegelNachName(regelname);
    }

    const MetaStruktur& getStruktur() const { return struktur_; }
    IMetaDataValidierung& getMetaDataValidierung() { return metaDataValidierung_; }
    const IMetaDataValidierung& getMetaDataValidierung() const { return metaDataValidierung_; }

    /// The form of the field that `feld` names by name or path. Throws
    /// FeldInRegelMengeNichtDefiniertException for an unknown field.
    const std::string& getVordruckName(const IIdentifier& feld) const;

    /// Stores each list under the key of its name. The mandatory-field queries need all four, even if empty.
    void setLokalePflichtInfos(const LokalePflichtInfos& additivPflichtfeld,
                               const LokalePflichtInfos& additivPflichtmenge,
                               const LokalePflichtInfos& vordruckPflichtfeld,
                               const LokalePflichtInfos& vordruckPflichtmenge);

    void setWertZuordnungen(WertZuordnungen zuordnungen) { wertZuordnungen_ = std::move(zuordnungen); }
    /// Empty where there is none.
    WertZuordnung getWertZuordnung(std::string_view pfad, std::string_view parameter) const;

private:
    void veroeffentlicheFelder();
    void pruefeQuellDatenart(std::string_view schluessel) const;
    const IMetaFeld* getMetaFeldEindeutig(std::string_view name) const;

    std::string name_;
    bool istQuellDatenart_;
    SchluesselMenge schluessel_;
    MetaEntity metaEntity_;  ///< before struktur_, whose fields read the header
    MetaStruktur struktur_;
    MetaDataValidierungIntern metaDataValidierung_;
    WertZuordnungen wertZuordnungen_;
};

}  // namespace vaduravozu_22_0
