#include "pomu2/services/Finanzamtsdaten.h"

#include <stdexcept>

#include "util/text/Concat.h"

namespace tarvik::pomu2 {

Finanzamtsdaten::Finanzamtsdaten(int nummer) {
    setText(NUMMER, concat(nummer));
}

std::size_t Finanzamtsdaten::textIndex(int feld) {
    if (feld != NUMMER && (feld < NAME || feld > LETZTES_FELD)) {
        throw std::out_of_range(concat("Feld ", feld, " der Finanzamtsdaten ist kein Text"));
    }
    return static_cast<std::size_t>(feld - NUMMER);
}

std::size_t Finanzamtsdaten::merkmalIndex(int feld) {
    if (feld != MERKMAL_1 && feld != MERKMAL_2) {
        throw std::out_of_range(concat("Feld ", feld, " der Finanzamtsdaten ist kein Merkmal"));
    }
    return static_cast<std::size_t>(feld - MERKMAL_1);
}

}  // namespace tarvik::pomu2
