#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/base/IIdentifier.h"
#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

using Quelleinheit = std::vector<const IIdentifier*>;
/// Lists of field instances, each with the value that they receive.
using Zieleinheit = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;

/// One assignment of the value transfer: which source fields give which target fields their values. It owns
/// its identifiers.
///
///     Quelleinheit                  Quelleinheit
///     Zieleinheit                   Zieleinheit
///     BenutzerEntscheidet           bool: the user decides whether it takes place
///     GruppenIDFuerNaechsteFreie    long: the source's index that it stems from
class IMetaZuordnung : public IMetaEntity {};

/// The answer owns its assignments, as with PflichtIdentifier: shared rather than bare pointers for the
/// caller to delete, so that no copy, dropped answer or failed request leaks or frees them twice. Each
/// assignment owns its identifiers and lives as long as any copy of the answer.
using Zuordnungsgruppe = std::vector<std::shared_ptr<const IMetaZuordnung>>;
using Zuordnungsgruppen = std::vector<Zuordnungsgruppe>;

inline const Quelleinheit& getQuelleinheit(const IMetaZuordnung& zuordnung) {
    return metaWert<Quelleinheit>(zuordnung, KEY_Quelleinheit);
}
inline const Zieleinheit& getZieleinheit(const IMetaZuordnung& zuordnung) {
    return metaWert<Zieleinheit>(zuordnung, KEY_Zieleinheit);
}

}  // namespace vaduravozu_22_0
