#include "kavo/Druckvorlage.h"

#include "kavo/Formular.h"
#include "kavo/druckvorlage/Eingebettet.h"
#include "util/text/ProcessWide.h"

namespace tarvik::kavo {

const Druckvorlage& eingebetteteDruckvorlage() {
    static const util::ProcessWide<Druckvorlage> VORLAGE(Druckvorlage{
        .komprimiert = druckvorlage::komprimiert(),
        .beschreibung = {.label = "1.6.6.2.6",
                         .datenart = UNTERFALLART,
                         .jahr = VERANLAGUNGSZEITRAUM,
                         .datei = "2014_77.xml",
                         .groesse = druckvorlage::groesse()},
    });
    return *VORLAGE;
}

}  // namespace tarvik::kavo
