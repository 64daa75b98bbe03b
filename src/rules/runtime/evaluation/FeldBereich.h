#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "rules/base/identifiers/IdentifierImpl.h"
#include "rules/runtime/evaluation/index/FeldSpec.h"
#include "rules/runtime/evaluation/index/IndexMaske.h"

namespace vaduravozu_22_0 {

class ValidierungsKontext;

/// Walks the instances of one field.
class FeldIterator : public IndexIterator {
public:
    FeldIterator(std::string name, const IndexBereich& bereich)
        : IndexIterator(bereich.begin()), name_(std::move(name)) {}

    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

/// The instances of one field that a spec names for a rule's current combination.
class FeldBereich : public IndexBereich {
public:
    explicit FeldBereich(const FeldSpec& spec, const Kombination& aktuell = {})
        : IndexBereich(spec.bereich(aktuell)), name_(spec.getName()), feld_(spec.getFeld()) {}

    const std::string& getName() const { return name_; }
    /// As FeldSpec::getFeld.
    const FeldInfo* getFeld() const { return feld_; }
    IdentifierImpl identifierUntergrenze() const { return IdentifierImpl::ausKombination(name_, getVon()); }
    IdentifierImpl identifierObergrenze() const { return IdentifierImpl::ausKombination(name_, getBis()); }
    bool istUsbOffen() const { return istOffen(0); }

    /// These narrow to the largest values in the data; the first two answer whether the bound moved.
    bool begrenzeUsb(const ValidierungsKontext& validierung);
    bool begrenzeZeile(const ValidierungsKontext& validierung);
    /// Every position from `erstePosition` on, and the row, as far as the mask leaves them unrestricted.
    void begrenzeNachMaske(const ValidierungsKontext& validierung, const IndexMaske& maske,
                           std::size_t erstePosition);
    /// Makes the walk of a range that is too large skip what the data lack.
    void setzeFilter(const ValidierungsKontext& validierung);

    /// True unless the changed fields of the partial validation cover the whole range.
    bool nichtAuswertbarInTeilvalidierung(const ValidierungsKontext& validierung) const;

    FeldIterator begin() const { return {name_, *this}; }

private:
    std::string name_;
    const FeldInfo* feld_;
};

}  // namespace vaduravozu_22_0
