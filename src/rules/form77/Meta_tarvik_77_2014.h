#pragma once

#include <string_view>

#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "util/text/ProcessWide.h"

namespace tarvik_77_2014 {

namespace rules = vaduravozu_22_0;

/// The form's metadata. There is one, built on first use and read-only from then on.
class Meta_tarvik_77_2014 final : public rules::IMetaDatenartVZApp {
public:
    static const Meta_tarvik_77_2014& getInstance();
    /// A property of the rule set, such as "Version"; builds nothing. Throws std::runtime_error for a key
    /// that is no property.
    static boost::any getProperty(std::string_view schluessel);

    const rules::IMetaDataValidierung& getMetaDataValidierung() const {
        return meta_.getMetaDataValidierung();
    }

    const rules::SchluesselMenge& getSchluessel() const override { return meta_.getSchluessel(); }
    const std::string& getName() const override { return meta_.getName(); }
    const boost::any& getWert(std::string_view schluessel) const override {
        return meta_.getWert(schluessel);
    }
    boost::any getWertParams(std::string_view schluessel,
                             const rules::MetaParameter& parameter) const override {
        return meta_.getWertParams(schluessel, parameter);
    }
    const rules::MetaVordruckListe& getVordrucke() const override { return meta_.getVordrucke(); }
    const rules::IMetaFeld* getMetaFeld(std::string_view nameOderPfad) const override {
        return meta_.getStruktur().getMetaFeld(nameOderPfad);
    }
    const rules::IMetaRegel* getMetaRegel(std::string_view regelname) const override {
        return meta_.getMetaRegel(regelname);
    }

private:
    friend class tarvik::util::ProcessWide<Meta_tarvik_77_2014>;

    Meta_tarvik_77_2014();

    rules::MetaDatenartVZApp meta_;
};

/// The form's one format registry, built on first use.
const rules::ValidatorFeldData& getValidatorFeldData();
/// The first day of the assessment year.
const boost::gregorian::date& getVZBeginn();

}  // namespace tarvik_77_2014
