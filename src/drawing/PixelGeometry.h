// Plain pixel geometry for the chart's label and marker layouts: points,
// boxes that include their edges, line segments and a text's measured size,
// with no kit type in them. Measuring text and drawing are the callers'.
#pragma once

struct PixelPoint {
  float x;
  float y;
  bool operator==(const PixelPoint&) const = default;
};

// Edges included, as the chart's rectangles: (31, 0) to (310, 199) covers
// 280 x 200 pixels.
struct PixelBox {
  float left;
  float top;
  float right;
  float bottom;
  bool operator==(const PixelBox&) const = default;
};

struct PixelSegment {
  PixelPoint from;
  PixelPoint to;
  bool operator==(const PixelSegment&) const = default;
};

// A text's size in the chart's font, as measured (the layouts round it up to
// whole pixels).
struct TextSize {
  float width;    // the advance
  float ascent;   // above the baseline
  float descent;  // below it
};

constexpr bool BoxesOverlap(const PixelBox& a, const PixelBox& b)
{
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

constexpr PixelBox GrownBox(const PixelBox& box, float by)
{
  return PixelBox{box.left - by, box.top - by, box.right + by, box.bottom + by};
}

constexpr bool BoxContains(const PixelBox& outer, const PixelBox& inner)
{
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}
