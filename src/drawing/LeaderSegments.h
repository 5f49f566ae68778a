// The plane geometry the leader labels are checked with: a segment against
// a box, two leaders against each other, a point against a box. Plain
// arithmetic in the chart's pixels; where the labels and leaders go is the
// leader pass's (LabelLeaders), what lies on the plot the slots' (LeaderSlots).
#pragma once

#include "drawing/PixelGeometry.h"

struct Leader {
  PixelPoint from;  // on the label's box, grown by one
  PixelPoint dot;   // on its own curve; the leader's last point
};

// Whether the segment a-b meets the closed box.
bool SegmentMeetsBox(PixelPoint a, PixelPoint b, const PixelBox& box);

// Whether two leaders cross, touch or come nearer than two pixels (drawn
// one pixel wide and antialiased, nearer ones would read as one).
bool LeadersMeet(const Leader& a, const Leader& b);

// The distance from a point to the nearest pixel of a box.
float BoxPointDistance(const PixelBox& box, PixelPoint p);

// The point of the box nearest to p.
PixelPoint NearestOnBox(const PixelBox& box, PixelPoint p);
