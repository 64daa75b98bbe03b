#pragma once

#include "rules/base/data/FeldWerteIteratorWrapper.h"

namespace vaduravozu_22_0 {

/// The identifier of the value that a wrapper stands on, for a caller that reads its name, Usb and indices
/// for each value but all of it for few: the data's own identifier is asked for only when something reads
/// more than those, since some data make it on demand. It refers to the wrapper and is valid until that
/// moves. With trace on, the wrapper is asked at once, and once, as a caller that asked for the identifier
/// of each value would ask it.
class AktuellerIdentifier final : public IIdentifier {
public:
    /// `werte` must stand on a value.
    explicit AktuellerIdentifier(const FeldWerteIteratorWrapper& werte);
    AktuellerIdentifier(const AktuellerIdentifier&) = delete;
    AktuellerIdentifier& operator=(const AktuellerIdentifier&) = delete;
    ~AktuellerIdentifier() override = default;

    const IdentifierSicht& sicht() const { return sicht_; }
    /// The data's own identifier, asked for on the first call.
    const IIdentifier& identifier() const;

    const std::string& getName() const override { return sicht_.name; }
    const std::vector<int>& getIndices() const override { return identifier().getIndices(); }
    int getUsb() const override { return sicht_.usb; }
    const std::string& getIndexLieferung() const override { return identifier().getIndexLieferung(); }
    std::unique_ptr<IIdentifier> clone() const override { return identifier().clone(); }

private:
    const FeldWerteIteratorWrapper& werte_;
    mutable const IIdentifier* identifier_;
    IdentifierSicht sicht_;
};

}  // namespace vaduravozu_22_0
