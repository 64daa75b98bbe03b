/*
 * Builds the key-value view of one container in two steps. The constructor fills the name, path
 * and limits from the definition; containers, fields and rules are gathered afterwards and become
 * readable only when the lists are published.
 */
#include "rules/runtime/meta/MetaContainer.h"

#include "rules/base/identifiers/Pfade.h"

namespace vaduravozu_22_0 {
namespace {

// KEY_Name must stay in this list, since the base class writes it while constructing; setWert
// throws for a key missing here.
constexpr std::string_view META_CONTAINER_SCHLUESSEL[] = {KEY_Name,       KEY_PfadName,    KEY_ContainerListe,
                                                          KEY_RegelListe, KEY_FelderListe, KEY_MaxIndex,
                                                          KEY_MaxUSB,     KEY_USBIndexFeld};

}  // namespace

// A limit equal to its "none" constant is stored as an empty value: maxUsb -1 leaves KEY_MaxUSB
// empty, while maxUsb 0 is stored as the long 0.
MetaContainer::MetaContainer(const MetaContainerDefinition& definition)
    : BenannteEntity(schluesselsatz<META_CONTAINER_SCHLUESSEL>(), letzterPfadteil(definition.pfadName)) {
    setText(KEY_PfadName, definition.pfadName);
    setWert(KEY_MaxIndex, longOderLeer(definition.maxIndex, OHNE_MAX_INDEX));
    setWert(KEY_MaxUSB, longOderLeer(definition.maxUsb, OHNE_MAX_USB));
    // A typed null pointer, so the value is not empty and can be cast to const IMetaFeld* before a
    // field has been set.
    setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
}

// Stores copies of the lists, so anything added later stays invisible by key until this is called
// again.
void MetaContainer::veroeffentlicheListen() {
    setWert(KEY_ContainerListe, containerListe_);
    setWert(KEY_RegelListe, regelListe_);
    setWert(KEY_FelderListe, felderListe_);
}

}  // namespace vaduravozu_22_0
