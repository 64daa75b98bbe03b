/*
 * Makes identifiers on demand and keeps them in a map keyed by the address of the stored text, so
 * an equal text at another address gets an entry of its own.
 */
#include "pomu2/data/IdentifierAblage.h"

#include "pomu2/data/FeldWerte.h"

namespace tarvik::pomu2 {

const POMUIdentifier& IdentifierAblage::get(const std::string& wert, std::string_view name,
                                            const FeldPosition& position) {
    if (const auto bekannt = identifier_.find(&wert); bekannt != identifier_.end()) {
        return bekannt->second;
    }
    // The position holds its first two indices apart from the rest; 1, 2 and a further 5 become
    // {1, 2, 5}.
    std::vector<int> indices{position.getErsterIndex(), position.getZweiterIndex()};
    const std::vector<int>& weitere = position.getWeitereIndizes();
    indices.insert(indices.end(), weitere.begin(), weitere.end());
    return identifier_
        .try_emplace(&wert, std::string(name), std::move(indices), position.getUsb(),
                     position.getIndexLieferung())
        .first->second;
}

}  // namespace tarvik::pomu2
