#pragma once

#include <map>
#include <span>

#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {

class IMetaDataValidierung;

/// The rules library's identifier as a value. Its IndexLieferung is always "DEFAULT".
class IdentifierImpl final : public IIdentifier {
public:
    IdentifierImpl() = default;
    IdentifierImpl(std::string name, std::vector<int> indices, int usb);
    IdentifierImpl(std::string name, int index1, int index2, int usb);
    explicit IdentifierImpl(const IIdentifier& other);

    /// From [usb, index1, ..., indexN]. Throws std::out_of_range for an empty combination.
    static IdentifierImpl ausKombination(std::string name, std::span<const int> kombination);
    /// Without indices and without Usb.
    static IdentifierImpl nurName(std::string name);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    const std::string& getIndexLieferung() const override;
    std::unique_ptr<IIdentifier> clone() const override;

    void setName(std::string name) { name_ = std::move(name); }
    void setIndices(const std::vector<int>& indices) { indices_ = indices; }
    void setUsb(int usb) { usb_ = usb; }

    /// Whether `other` matches this identifier read as a pattern, in which BELIEBIG matches any value.
    bool passtAuf(const IIdentifier& other) const;
    /// As passtAuf; on a level that cannot repeat, index 1 also matches BELIEBIG in `other`. A position
    /// beyond the field's levels cannot repeat either, so there the indices must match.
    bool passtAufMitEbenen(const IIdentifier& other, const IMetaDataValidierung& meta) const;

    bool operator==(const IdentifierImpl& other) const;
    /// By name, then Usb, then indices.
    bool operator<(const IdentifierImpl& other) const;

private:
    std::string name_;
    std::vector<int> indices_;
    int usb_ = KEIN_USB;
};

using IdentifierWerteMap = std::map<IdentifierImpl, std::string>;

}  // namespace vaduravozu_22_0
