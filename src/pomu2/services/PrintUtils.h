#pragma once

#include <string>

#include "pomu2/services/DruckvorlageBeschreibung.h"

namespace tarvik::pomu2 {

class PrintUtils {
public:
    /// How a registration names the template: "2014_77.xml*1.6.6.2.6".
    static std::string getDruckvorlageInformation(const DruckvorlageBeschreibung& beschreibung);
};

}  // namespace tarvik::pomu2
