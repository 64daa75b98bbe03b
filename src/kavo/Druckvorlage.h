#pragma once

#include <span>

#include "pomu2/services/DruckvorlageBeschreibung.h"

namespace tarvik::kavo {

/// A print template inside the library.
struct Druckvorlage {
    /// One zlib stream, which inflates to the size that `beschreibung` gives.
    std::span<const unsigned char> komprimiert;
    pomu2::DruckvorlageBeschreibung beschreibung;
};

const Druckvorlage& eingebetteteDruckvorlage();

}  // namespace tarvik::kavo
