#pragma once

#include <string_view>

#include <boost/any.hpp>

/// The lengths that the metadata reports for a field. `schluessel` is always KEY_MinLaenge or KEY_MaxLaenge.
namespace vaduravozu_22_0 {

class IFormatDefinition;
class KonvertierungsInformation;

/// Of a stored value. Empty for a closed enumeration without values.
boost::any getLaengeInSpeicherform(const IFormatDefinition& format, std::string_view schluessel);

/// Whether display settings can change the length: they can for dates and for yes and no.
bool hatLaengeJeDarstellung(const IFormatDefinition& format);
/// Of a displayed value. Requires hatLaengeJeDarstellung.
int getLaengeFuerDarstellung(const IFormatDefinition& format, std::string_view schluessel,
                             const KonvertierungsInformation& info);

}  // namespace vaduravozu_22_0
