#include "kavo/Druckvorlage.h"

#include "kavo/Formular.h"

namespace tarvik::kavo {

const Druckvorlage& eingebetteteDruckvorlage() {
    static constexpr Druckvorlage VORLAGE{
        .komprimiert = {},
        .beschreibung = {.label = "1.6.6.2.6",
                         .datenart = UNTERFALLART,
                         .jahr = VERANLAGUNGSZEITRAUM,
                         .datei = "2014_77.xml",
                         .groesse = 0},
    };
    return VORLAGE;
}

}  // namespace tarvik::kavo
