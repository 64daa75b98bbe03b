#pragma once

#include <limits>

#include "platform/plugin2/IPrintDaten.h"
#include "rules/base/IIdentifier.h"

namespace tarvik::pomu2 {

using vaduravozu_22_0::IIdentifier;
using vaduravozu_22_0::KEIN_USB;

/// Stands for a sub-area that was delivered as "-2", since that number itself means KEIN_USB.
inline constexpr int USB_MINUS_ZWEI = std::numeric_limits<int>::min();

/// The sub-area number as the declaration gave it.
constexpr int gelieferterUsb(int usb) {
    return usb == USB_MINUS_ZWEI ? KEIN_USB : usb;
}

/// Returns `indices`. Throws std::invalid_argument unless there are at least two.
const std::vector<int>& pruefeIndizes(const std::vector<int>& indices);

/// One instance of a field, as a value. The name is the field's path, or the bare number of a field that
/// the form does not know. The first index is the form instance (LfdNrVordruck), the last the row.
/// Whatever takes indices checks them with pruefeIndizes.
class POMUIdentifier final : public IIdentifier, public iface::IPrintIdentifier {
public:
    POMUIdentifier() = default;
    /// First form instance, first row, no sub-area.
    explicit POMUIdentifier(std::string name);
    POMUIdentifier(std::string name, std::vector<int> indices, int usb = KEIN_USB,
                   std::string_view indexLieferung = vaduravozu_22_0::INDEX_LIEFERUNG_DEFAULT);
    explicit POMUIdentifier(const IIdentifier& other);
    /// Null gives the default identifier.
    explicit POMUIdentifier(const IIdentifier* other);

    /// Throws std::invalid_argument for fewer than two indices, and then keeps all of its own values, so
    /// that an identifier never holds too few indices.
    POMUIdentifier& operator=(const IIdentifier& other);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    const std::string& getIndexLieferung() const override { return indexLieferung_; }
    std::unique_ptr<IIdentifier> clone() const override;

    /// By name, then Usb, then indices, then IndexLieferung.
    bool operator<(const IIdentifier& other) const;
    bool operator==(const IIdentifier& other) const;
    bool operator==(const POMUIdentifier& other) const;

private:
    std::string name_;
    std::vector<int> indices_{1, 1};
    int usb_ = KEIN_USB;
    std::string indexLieferung_{vaduravozu_22_0::INDEX_LIEFERUNG_DEFAULT};
};

}  // namespace tarvik::pomu2
