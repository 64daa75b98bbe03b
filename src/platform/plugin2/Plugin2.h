#pragma once

/// Marks what a shared library offers to others; everything else is hidden.
#define TARVIK_EXPORT __attribute__((visibility("default")))

/// The interfaces between the host and its plugins. All texts are ISO-8859-15 bytes.
namespace tarvik::plugin2::iface {}

namespace tarvik {
namespace iface = plugin2::iface;
}
