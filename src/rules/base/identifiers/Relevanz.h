#pragma once

#include <map>
#include <set>
#include <string>

#include "rules/base/identifiers/IdentifierImpl.h"

namespace vaduravozu_22_0 {

/// The fields that a partial validation looks at, as patterns under their unique name.
using RelevanteFelderJeName = std::map<std::string, std::set<IdentifierImpl>, std::less<>>;

/// Whether one of the patterns matches the field. Null stands for a full validation, in which every field is
/// relevant.
bool istRelevantesFeld(const IIdentifier& feld, const RelevanteFelderJeName* relevanteFelder);

}  // namespace vaduravozu_22_0
