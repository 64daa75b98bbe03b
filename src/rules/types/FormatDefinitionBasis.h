#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/types/IFormatDefinition.h"

namespace vaduravozu_22_0 {

/// What all formats share: their kind, their properties, and the empty text for an empty field.
/// A property holds a std::string, an int, a bool or a std::vector<std::string>.
class FormatDefinitionBasis : public IFormatDefinition {
public:
    const boost::any& getEigenschaft(std::string_view schluessel) const final;
    std::string getVorbelegung(const IMetaDataValidierung& meta,
                               const DarstellungsInformation* darstellung) const override;
    FormatTyp getTyp() const final { return typ_; }

protected:
    FormatDefinitionBasis(FormatTyp typ, std::string_view feldtyp);

    /// For constructors, once for each key. The key is borrowed.
    void setEigenschaft(std::string_view schluessel, boost::any wert);
    void setLaengen(int minLaenge, int maxLaenge);

private:
    FormatTyp typ_;
    std::vector<std::pair<std::string_view, boost::any>> eigenschaften_;
    boost::any leereEigenschaft_;
};

}  // namespace vaduravozu_22_0
