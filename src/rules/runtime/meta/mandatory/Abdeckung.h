#pragma once

#include <set>

#include "rules/base/identifiers/IdentifierImpl.h"

/// Compares sets of identifiers, reading them as patterns in the way of IdentifierImpl::passtAufMitEbenen.
namespace vaduravozu_22_0 {

using IdentifierMenge = std::set<IdentifierImpl>;

/// Every one of `felder` matches some pattern.
bool deckenAb(const IdentifierMenge& muster, const IdentifierMenge& felder, const IMetaDataValidierung& meta);
/// Some element of either set matches one of the other.
bool ueberschneidet(const IdentifierMenge& a, const IdentifierMenge& b, const IMetaDataValidierung& meta);

}  // namespace vaduravozu_22_0
