#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// The compound types that the metadata stores in a boost::any. A cast must name the stored type exactly, so
/// writer and reader share these names.
namespace vaduravozu_22_0 {

class IMetaContainer;
class IMetaFeld;
class IMetaRegel;
class IMetaVordruck;

using MetaContainerListe = std::vector<const IMetaContainer*>;
using MetaFeldListe = std::vector<const IMetaFeld*>;
using MetaRegelListe = std::vector<const IMetaRegel*>;
using MetaVordruckListe = std::vector<const IMetaVordruck*>;

using FelderNachName = std::map<std::string, const IMetaFeld*>;
/// The fields that a rule refers to, by the name of their group.
using RefFelder = std::map<std::string, MetaFeldListe>;
/// A field's Kennzahl or Sachbereich for each pair of indices.
using TexteNachIndexpaar = std::map<std::pair<unsigned long, unsigned long>, std::string>;
/// The target value for each source value.
using WertZuordnung = std::map<std::string, std::string>;

using TextListe = std::vector<std::string>;
using TextMenge = std::set<std::string>;

}  // namespace vaduravozu_22_0
