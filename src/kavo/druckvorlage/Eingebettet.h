#pragma once

#include <cstdint>
#include <span>

/// The build generates the definitions, from 2014_77.xml and the form's field table.
namespace tarvik::kavo::druckvorlage {

/// One zlib stream.
std::span<const unsigned char> komprimiert();
/// In bytes, once inflated.
std::uint32_t groesse();

}  // namespace tarvik::kavo::druckvorlage
