#pragma once

#include <string_view>
#include <vector>

#include "rules/runtime/meta/MetaDefinitionen.h"
#include "rules/runtime/meta/MetaEntity.h"
#include "rules/runtime/meta/MetaOptionen.h"

/// What a data type answers by key without looking at its forms and fields.
namespace vaduravozu_22_0 {

/// A store over all keys of a data type, filled from the header and the lists of names.
MetaEntity erzeugeKopfWerte(const RegelwerkDefinition& definition);
/// The same for a source data type, which takes over the application and the generator of its target.
MetaEntity erzeugeKopfWerte(const QuellDatenartDefinition& definition, const IMetaEntity& ziel);

/// The keys that a data type lists: it knows those of the value transfer, but lists them only where it takes
/// part.
SchluesselMenge getGelisteteSchluessel(const MetaOptionen& optionen);

/// A property of a rule set, read from its header alone. Unlike the metadata it answers VZZahl with the
/// header's flag. Throws std::runtime_error for a key that is no property.
boost::any getProperty(const MetaDatenartDefinition& kopf, std::string_view schluessel);

}  // namespace vaduravozu_22_0
