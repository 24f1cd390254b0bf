#pragma once

namespace Talven::GameCore {

// A coordinate plane of the 2D/3D conversions.
enum class Asix2 { XY = 0, XZ = 1, YZ = 2 };

} // namespace Talven::GameCore
