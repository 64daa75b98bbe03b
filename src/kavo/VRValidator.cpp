#include "kavo/VRValidator.h"

#include "rules/form77/VRValidator_tarvik_77_2014.h"

namespace tarvik::kavo {

vaduravozu_22_0::IVRValidator& getVRValidator() {
    static tarvik_77_2014::VRValidator_tarvik_77_2014 validator;
    return validator;
}

}  // namespace tarvik::kavo
