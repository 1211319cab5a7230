#pragma once
// Scalar types of the host runtime, by the names the module uses.
#include <cstdint>

namespace host {
using Byte = std::uint8_t;
using Short = std::int16_t;
using Long = std::int32_t;
using Real = double;
}  // namespace host

using host::Byte;
using host::Long;
using host::Short;
