#pragma once

#include <string>

#include "rules/base/meta/IMetaFeld.h"

namespace vaduravozu_22_0 {

/// Answers the key WertTransformation of IMetaFeld::getWertParams for the field `quelle`.
std::string transformiereFuerZielfeld(const IMetaFeld& quelle, const MetaParameter& parameter);

}  // namespace vaduravozu_22_0
