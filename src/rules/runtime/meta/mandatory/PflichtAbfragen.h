#pragma once

#include <string_view>

#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

class MetaDatenartVZApp;

/// Answers one key of IMetaDatenartVZApp::getWertParams.
using PflichtAbfrage = boost::any (*)(const MetaDatenartVZApp& meta, const MetaParameter& parameter);

/// For the keys Pflichtfeld, PflichtFelder, Pflichtmenge and PflichtmengenPruefung; null for any other.
PflichtAbfrage findePflichtAbfrage(std::string_view schluessel);

}  // namespace vaduravozu_22_0
