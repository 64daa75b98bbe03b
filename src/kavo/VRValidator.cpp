#include "kavo/VRValidator.h"

#include "rules/form77/VRValidator_tarvik_77_2014.h"
#include "util/text/ProcessWide.h"

namespace tarvik::kavo {

vaduravozu_22_0::IVRValidator& getVRValidator() {
    static util::ProcessWide<tarvik_77_2014::VRValidator_tarvik_77_2014> validator;
    return *validator;
}

const pomu2::FeldVerzeichnis& getFeldVerzeichnis() {
    static const util::ProcessWide<pomu2::FeldVerzeichnis> verzeichnis(getVRValidator().getMetaDaten());
    return *verzeichnis;
}

}  // namespace tarvik::kavo
