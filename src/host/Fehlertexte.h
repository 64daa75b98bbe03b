#pragma once

#include <string>

#include "platform/plugin2/IVerarbeitungsKontext.h"

namespace tarvik::host {

/// The German sentences for the findings of the header checks.
class Fehlertexte final : public iface::IFehlertexte {
public:
    /// A number without a sentence of its own gets one that names it.
    std::string getFehlertext(int regelNummer) const override;
};

}  // namespace tarvik::host
