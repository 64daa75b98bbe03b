#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/base/identifiers/IdentifierImpl.h"

/// The value transfer's helpers for collections of identifiers.
namespace vaduravozu_22_0 {

/// A shared clone of an identifier, of whatever class. It is ordered as an IdentifierImpl is.
class PIIdentifier {
public:
    explicit PIIdentifier(const IIdentifier& feld) : feld_(feld.clone()) {}

    const IIdentifier& operator*() const { return *feld_; }
    const IIdentifier* operator->() const { return feld_.get(); }
    bool operator<(const PIIdentifier& other) const;

private:
    std::shared_ptr<const IIdentifier> feld_;
};

using PIIdentifierWerteMap = std::map<PIIdentifier, std::string>;
using IdentifierListe = std::vector<IdentifierImpl>;

/// Reads "Feld[1,2];Feld2[3]" into identifiers without Usb. Throws std::runtime_error for any other shape.
IdentifierListe parseIdentifierWerte(std::string_view text);

/// Positions count from 0. Throws std::runtime_error for one that `feld` lacks, as does the next.
int getIndexAnPosition(const IIdentifier& feld, int position);
IdentifierListe setzeIndexInIdentifiern(IdentifierListe felder, int index, int position);
/// At least 1.
int groessterIndex(const IIdentifier& feld);

/// An identifier that `ziel` has already keeps its value.
void kopiereIdentifierMap(const PIIdentifierWerteMap& quelle, IdentifierWerteMap& ziel);
/// By name, indices and Usb.
bool enthaeltIdentifier(const IdentifierZeiger& felder, const IIdentifier& feld);

}  // namespace vaduravozu_22_0
