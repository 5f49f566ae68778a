// The curve labels' layout kept up to date one curve at a time: each curve's
// track (its extent in every unit column), its windows for the labels'
// widths and what the other curves leave of each place for its label are
// made once, when the curve comes in, and brought up to date with each
// later curve, so that a press costs what it adds. The keep-out test and
// the choice among the labels run per layout, against occupancy bitmaps.
// Measuring the texts and listing the keep-out boxes are the caller's;
// LayOutCurveLabels gives the same layout in one call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drawing/LabelLayout.h"
#include "drawing/PixelGeometry.h"

// The unit columns [c, c + 1] the curves are looked at in, from the one
// left of the plot's first column to the one right of its last, so that a
// label's window reaches one column past its box on either side: a stroke
// lights the pixels around it.
struct LabelGrid {
  int firstColumn;  // the plot's first whole column
  int lastColumn;
  int unitStart;  // c of the first unit
  int unitCount;

  explicit LabelGrid(const PixelBox& plot);
};

// A curve reduced to what the layouts ask of it: its extent in y over each
// unit column, whether it covers that column whole, and its y at every
// whole and half column (NaN where it has none).
struct CurveTrack {
  std::vector<float> unitMin;  // +inf where the curve is absent
  std::vector<float> unitMax;  // -inf there
  std::vector<bool> unitWhole;
  std::vector<float> halfY;  // x = unitStart + k / 2
};

CurveTrack TrackCurve(std::span<const PixelPoint> points, const LabelGrid& grid);

class LabelTracks {
public:
  explicit LabelTracks(const PixelBox& plot);

  // A curve after the others, as LabelCurve describes it: its track and its
  // places are made now and every curve's places are narrowed by the
  // others.
  void Add(std::span<const PixelPoint> points, const TextSize& label);
  void Clear();
  size_t Count() const { return fCurves.size(); }
  const CurveTrack& Track(size_t curve) const { return fCurves[curve].track; }

  // What LayOutCurveLabels gives for the curves added, in their order, with
  // the plot and keepOut.
  std::vector<std::optional<LabelSpot>> LayOut(std::span<const PixelBox> keepOut) const;

  // A curve's extent over every window of one width, and whether it covers
  // each window whole.
  struct Windows {
    std::vector<float> low;
    std::vector<float> high;
    std::vector<bool> whole;
  };

  // What is known of one place for a label, above or below its curve.
  struct Place {
    PixelBox box;
    bool ok;       // the curve whole under it, in the plot, no other curve in the way
    float middle;  // the box's middle row
    float room;    // free rows beyond the box, up to the label's height
    float other;   // the nearest other curve to the box's middle, at its centre column
  };

  struct Window {
    Place above;
    Place below;
    float ownCentre;     // the own curve at the box's centre column
    float nearestAbove;  // the nearest other curve there, above and below it
    float nearestBelow;
    float steepness;
  };

  struct Candidate {
    float score;
    int left;
    bool above;
    PixelBox box;
  };

private:
  struct Shape {
    int width;   // box.right - box.left
    int height;  // box.bottom - box.top
    float ascent;
  };

  struct Curve {
    CurveTrack track;
    Shape shape{};
    size_t width = 0;              // in fWidths
    std::vector<Windows> windows;  // one for each of fWidths
    std::vector<Window> places;    // for its own width; none if it is too wide
    std::vector<Candidate> candidates;  // best first, before the keep-out test
    bool stale = true;                  // candidates to be made again from places
  };

  void _AddWidth(int width);
  // Narrows curve i's places by curve j; true if anything changed.
  bool _Narrow(size_t i, size_t j);
  void _MakeCandidates(Curve& curve) const;

  PixelBox fPlot;
  LabelGrid fGrid;
  std::vector<int> fWidths;
  std::vector<Curve> fCurves;
  // Per pair of curves, reused: the prefix counts of the units where one
  // curve is not apart from the other, above and below.
  std::vector<int> fNotAbove;
  std::vector<int> fNotBelow;
};
