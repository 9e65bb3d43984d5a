#pragma once
// Codes the offset and displacement of a Shape take: the join at a vertex and the displacement mode.

namespace OffsetJoin {
enum Value : int { bevel = 0, round = 1, miter = 2 }; // any other value joins as bevel
}

namespace DisplacementMode {
enum Value : int { normal = 0, translate = 1, radial = 2, jitter = 3 };
}
