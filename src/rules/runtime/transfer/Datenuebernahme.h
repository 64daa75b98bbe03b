#pragma once

#include "rules/base/IDaten.h"
#include "rules/base/IMetaDataValidierung.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaZuordnung.h"
#include "rules/types/transformations/IdentifierListen.h"

namespace vaduravozu_22_0 {

class IDefdatenSteuernummer;

/// Takes over the values of another declaration into the fields of the same names: one group of one
/// assignment for each instance that `meta` has room for. The other instances are added to `abgewiesen`.
/// An invalid value throws std::runtime_error and leaves `abgewiesen` as it was, not filled as far as the
/// walk had come: the request fails whole, its answer is dropped too. `defdaten` may be null.
Zuordnungsgruppen sammleFeldZuordnungen(const IDaten& daten, const IMetaDatenartVZApp& meta,
                                        const IMetaDataValidierung& validierung,
                                        PIIdentifierWerteMap& abgewiesen,
                                        const IDefdatenSteuernummer* defdaten);

}  // namespace vaduravozu_22_0
