#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vaduravozu_22_0 {

/// The sub-area number (Usb) of a field whose form has no sub-areas.
inline constexpr int KEIN_USB = -2;
/// As an index or Usb of a pattern: matches any value.
inline constexpr int BELIEBIG = 0;
/// The origin of the indices of every identifier that the rules library builds.
inline constexpr std::string_view INDEX_LIEFERUNG_DEFAULT = "DEFAULT";

/// Names one instance of a field.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The field's name or its path.
    virtual const std::string& getName() const = 0;
    /// One index for each level, from 1: the form instance first, the row last.
    virtual const std::vector<int>& getIndices() const = 0;
    virtual int getUsb() const = 0;
    virtual const std::string& getIndexLieferung() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// Borrowed identifiers. They are ordered by address, so the order means nothing.
using IdentifierZeiger = std::set<const IIdentifier*>;

}  // namespace vaduravozu_22_0
