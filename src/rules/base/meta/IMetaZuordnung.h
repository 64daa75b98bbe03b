#pragma once

#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

/// One assignment of the value transfer: which source fields give which target fields their values. Its keys
/// are Quelleinheit, Zieleinheit, BenutzerEntscheidet and GruppenIDFuerNaechsteFreie.
class IMetaZuordnung : public IMetaEntity {};

}  // namespace vaduravozu_22_0
