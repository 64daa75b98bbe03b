#pragma once

#include <optional>

#include "rules/runtime/meta/mandatory/Abdeckung.h"

/// Combines the mandatory data of a rule set's fields with its local mandatory-field rules. Fields go by
/// their unique names. Both questions throw for an unknown field, for one without indices, and where
/// setLokalePflichtInfos was never called, as far as they come across these.
namespace vaduravozu_22_0 {

class MetaDatenartVZApp;

/// There are fields, and those that have a Usb have the same one.
bool hatEinheitlicheUsb(const IdentifierMenge& felder);

/// The fields that are mandatory once `felder` are filled: those that the additive rules ask for, and those
/// of their form or, where they lie in several, of the whole declaration.
IdentifierMenge berechnePflichtfelder(const IdentifierMenge& felder, const MetaDatenartVZApp& meta);

/// Whether filling one of `menge` obliges to fill one of its subset `teilmenge`. No answer where it is no
/// subset, or where either fails hatEinheitlicheUsb. The rules are asked in turn until one obliges: where
/// `menge` lies in one form whose own rules do not, the additive rules are asked last, as
/// berechnePflichtfelder asks them for any set.
std::optional<bool> pruefePflichtmenge(const IdentifierMenge& menge, const IdentifierMenge& teilmenge,
                                       const MetaDatenartVZApp& meta);

}  // namespace vaduravozu_22_0
