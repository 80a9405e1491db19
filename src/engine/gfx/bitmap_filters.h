#pragma once

#include "engine/gfx/bitmap.h"

namespace myriad {

/// Half the width and height, rounded up; each pixel is the mean of those it covers.
Bitmap Halved(const Bitmap& picture);

/// The picture inside a one-pixel frame that repeats its edge, so that filtering at the edge of an
/// atlas slot never reads a neighbour.
Bitmap Framed(const Bitmap& picture);

/// Gives each fully transparent pixel the colour of its visible neighbours. Filtering mixes colours
/// without regard to alpha, and would otherwise draw a dark seam around every shape.
void SpreadEdgeColors(Bitmap& picture);

/// A white shape that reaches `radius` pixels beyond the picture's, with round corners.
/// It is `OutlineMargin(radius)` pixels larger on every side.
Bitmap Outlined(const Bitmap& picture, float radius);
int OutlineMargin(float radius);

}  // namespace myriad
