// A chart area with a read-out under the pointer: as the pointer moves over
// the chart, the curve nearest to it is highlighted in an overlay and a tip
// beside the pointer gives that curve's values at the pointer's column; away
// from the curves, and once the pointer leaves, neither shows. What curves
// there are and what they read is the reader's (a function the owning view
// hands over: the pile's read-out, or the notch-factor chart's).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/PixelGeometry.h"
#include "platform/View.h"

struct ChartReading {
  size_t curve;                     // which curve: the highlight stays while it does
  std::vector<PixelPoint> polyline;  // the curve as drawn
  std::string text;                 // the tip
};
using ChartReader = std::function<std::optional<ChartReading>(PixelPoint pointer)>;

class ChartReadoutArea : public BView {
public:
  ChartReadoutArea(BRect frame, const char* name, ChartReader reader);

  void Draw(BRect updateRect) override;
  void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;

  // Takes away the highlight and the tip, as the pointer's leaving does.
  void ClearReadout();

  // The curve highlighted now, if any (for tests and for what the area
  // copies).
  std::optional<size_t> Highlighted() const { return fShown; }

private:
  BView* _Layer();

  ChartReader fReader;
  BView* fLayer = nullptr;
  std::optional<size_t> fShown;
};

// The main chart's reader over pile (kept by the caller for the area's life).
class ChartPile;
ChartReader PileReader(const ChartPile& pile);
// The notch-factor chart's reader over what point() says the chart shows.
struct NotchChartPoint;
ChartReader NotchChartReader(std::function<std::optional<NotchChartPoint>()> point);
