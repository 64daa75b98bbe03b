#include "kavo/Druckklassen.h"

#include "kavo/KAVOVorbereitung.h"
#include "print/expressions/Bedingungen.h"
#include "print/iterators/ErklIteratorAttendant.h"
#include "print/iterators/PropertyPublisherAttendant.h"

namespace tarvik::kavo {

void registriereDruckklassen(print2::IObjectRegistry& registry) {
    using namespace print2;
    registry.registerAllocator("AllocatorPropertyPublisherAttendant",
                               std::make_unique<Allocator<PropertyPublisherAttendant>>());
    registry.registerAllocator("AllocatorErklIteratorAttendant",
                               std::make_unique<Allocator<ErklIteratorAttendant>>());
    registry.registerAllocator("AllocatorKAVOVorbereitung", std::make_unique<Allocator<KAVOVorbereitung>>());
    registriereBedingungen(registry);
}

}  // namespace tarvik::kavo
