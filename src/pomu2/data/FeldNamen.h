#pragma once

#include <string>
#include <string_view>

#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {
class IMetaDatenartVZApp;
}

namespace tarvik::pomu2 {

/// What follows the last "/" of `pfad`, or all of it: a view into `pfad`.
std::string_view ermittleFeldName(std::string_view pfad);
/// The field's number: "0100070" for "/ESt1A/Allgemeine_Angaben/0100070".
std::string ermittleFeldName(const vaduravozu_22_0::IIdentifier& feld);

/// Number, form instance, row and, if there is one, sub-area: "0100070/2.3@4".
std::string ermittleFeldBezeichner(const vaduravozu_22_0::IIdentifier& feld);

/// The path with an index on each level: "/ESt1A[1]/Allgemeine_Angaben[*]/0100070[2]".
/// Empty for a name without "/".
std::string ermittleElementPfad(const vaduravozu_22_0::IIdentifier& feld);

/// The form's name: "ESt1A" for "/ESt1A/0100070". Empty unless a second level follows.
std::string ermittleErstenPfadteil(const vaduravozu_22_0::IIdentifier& feld);

/// The path of the field with that number. Throws std::runtime_error where the metadata have none.
std::string ermittlePfadName(std::string_view feldName, const vaduravozu_22_0::IMetaDatenartVZApp& meta);

}  // namespace tarvik::pomu2
