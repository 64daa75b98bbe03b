#pragma once

#include "rules/base/meta/IMetaEntity.h"

namespace vaduravozu_22_0 {

/// A group of fields, rules and further containers. A top-level container is also a form.
///
///     Name, PfadName    std::string
///     ContainerListe    MetaContainerListe; like the next two, only what is directly inside
///     FelderListe       MetaFeldListe
///     RegelListe        MetaRegelListe
///     MaxIndex          long; empty where the container is no index level
///     MaxUSB            long; empty without sub-areas
///     USBIndexFeld      const IMetaFeld*, may be null
class IMetaContainer : public IMetaEntity {};

}  // namespace vaduravozu_22_0
