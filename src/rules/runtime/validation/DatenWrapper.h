#pragma once

#include <map>
#include <string>
#include <string_view>

#include "rules/base/IDaten.h"

namespace vaduravozu_22_0 {

/// A field instance as a recorded test case names it: "/[usb]/Form[lfdNr]/Container[]/Field[row]".
std::string identifierPfad(const IIdentifier& feld);

/// Reads through to borrowed data, and remembers which field each designation that it handed out stands for.
class DatenWrapper final : public IDaten {
public:
    explicit DatenWrapper(const IDaten& inner) : inner_(inner) {}

    std::string getWert(const IIdentifier& feld) const override { return inner_.getWert(feld); }
    std::string getFeldBezeichner(const IIdentifier& feld) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override { return inner_.createIterator(); }

    /// `text` with the identifierPfad in place of each remembered designation between two "$".
    std::string ersetzeFeldBezeichner(std::string_view text) const;

private:
    const IDaten& inner_;
    mutable std::map<std::string, std::string> feldBezeichnerPfade_;
};

}  // namespace vaduravozu_22_0
