#include "rules/types/transformations/IdentifierListen.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <typeinfo>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

auto inhalt(const IIdentifier& feld) {
    return std::tuple<const std::string&, int, const std::vector<int>&>(feld.getName(), feld.getUsb(),
                                                                        feld.getIndices());
}

[[noreturn]] void wirfKeinIdentifier(std::string_view text) {
    throw std::runtime_error(concat("'", text, "' hat nicht die Form 'Feld[1,2]'."));
}

IdentifierImpl parseIdentifier(std::string_view text) {
    const std::size_t klammer = text.find('[');
    if (klammer == 0 || klammer == std::string_view::npos || !text.ends_with(']')) {
        wirfKeinIdentifier(text);
    }
    std::vector<int> indices;
    try {
        parseIntListe(text.substr(klammer + 1, text.size() - klammer - 2), indices);
    } catch (const std::bad_cast&) {
        wirfKeinIdentifier(text);
    }
    return {std::string(text.substr(0, klammer)), std::move(indices), KEIN_USB};
}

std::size_t pruefePosition(const IIdentifier& feld, int position) {
    if (position < 0 || position >= std::ssize(feld.getIndices())) {
        throw std::runtime_error(
            concat("Das Feld '", feld.getName(), "' hat keinen Index an der Position ", position, '.'));
    }
    return static_cast<std::size_t>(position);
}

}  // namespace

bool PIIdentifier::operator<(const PIIdentifier& other) const {
    return inhalt(*feld_) < inhalt(*other);
}

IdentifierListe parseIdentifierWerte(std::string_view text) {
    IdentifierListe felder;
    for (const std::string& teil : split(text, ';')) {
        felder.push_back(parseIdentifier(teil));
    }
    return felder;
}

int getIndexAnPosition(const IIdentifier& feld, int position) {
    return feld.getIndices()[pruefePosition(feld, position)];
}

IdentifierListe setzeIndexInIdentifiern(IdentifierListe felder, int index, int position) {
    for (IdentifierImpl& feld : felder) {
        std::vector<int> indices = feld.getIndices();
        indices[pruefePosition(feld, position)] = index;
        feld.setIndices(indices);
    }
    return felder;
}

int groessterIndex(const IIdentifier& feld) {
    int groesster = 1;
    for (const int index : feld.getIndices()) {
        groesster = std::max(groesster, index);
    }
    return groesster;
}

void kopiereIdentifierMap(const PIIdentifierWerteMap& quelle, IdentifierWerteMap& ziel) {
    for (const auto& [feld, wert] : quelle) {
        ziel.try_emplace(IdentifierImpl(*feld), wert);
    }
}

bool enthaeltIdentifier(const IdentifierZeiger& felder, const IIdentifier& feld) {
    return std::any_of(felder.begin(), felder.end(),
                       [&](const IIdentifier* kandidat) { return inhalt(*kandidat) == inhalt(feld); });
}

}  // namespace vaduravozu_22_0
