#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/plugin2/IPrintDaten.h"
#include "rules/base/IIdentifier.h"

namespace tarvik::pomu2 {

class FeldPosition;

/// The identifier that a block lends for one of its values. It refers to the name of the value's column, to
/// its indices and to the IndexLieferung of its position, so all three must outlive it. It owns nothing, so
/// a block may give back its memory without destroying it.
class GeliehenerIdentifier final : public vaduravozu_22_0::IIdentifier, public iface::IPrintIdentifier {
public:
    /// `indices` must be those of `position`, which must hold at least two, as every stored one does.
    GeliehenerIdentifier(const std::string& name, const std::vector<int>& indices,
                         const FeldPosition& position);
    GeliehenerIdentifier(const GeliehenerIdentifier&) = delete;
    GeliehenerIdentifier& operator=(const GeliehenerIdentifier&) = delete;
    ~GeliehenerIdentifier() override = default;

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    const std::string& getIndexLieferung() const override { return indexLieferung_; }
    /// A POMUIdentifier, which owns its texts and so may outlive the block.
    std::unique_ptr<vaduravozu_22_0::IIdentifier> clone() const override;

private:
    const std::string& name_;
    const std::vector<int>& indices_;
    int usb_;
    const std::string& indexLieferung_;
};

}  // namespace tarvik::pomu2
