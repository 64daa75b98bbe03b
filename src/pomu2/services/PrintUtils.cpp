#include "pomu2/services/PrintUtils.h"

#include "util/text/Concat.h"

namespace tarvik::pomu2 {

std::string PrintUtils::getDruckvorlageInformation(const DruckvorlageBeschreibung& beschreibung) {
    return concat(beschreibung.datei, '*', beschreibung.label);
}

}  // namespace tarvik::pomu2
