#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/runtime/meta/mandatory/Abdeckung.h"

namespace vaduravozu_22_0 {

/// A field in a local mandatory-field rule.
struct FeldMuster {
    /// As an index or Usb: filled in when the rule is evaluated.
    static constexpr int OFFEN = -1;

    std::string name;  ///< the unique name
    std::vector<int> indizes;
    int usb = 1;
};

/// Reads name[index,...] or name[usb][index,...]. Throws boost::bad_lexical_cast for any other text.
FeldMuster parseFeldMuster(std::string_view text);

/// Fills each open index from the same position of `kombination`, as far as that reaches. The result has a
/// Usb only where the pattern's is open and `usb` is not BELIEBIG.
IdentifierImpl konkretisiere(const FeldMuster& muster, std::span<const int> kombination, int usb);
IdentifierMenge konkretisiereAlle(const std::vector<FeldMuster>& muster, std::span<const int> kombination,
                                  int usb);

}  // namespace vaduravozu_22_0
