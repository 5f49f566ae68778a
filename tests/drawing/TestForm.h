// A stand-in for the main view, outside any window: a box holding the chart
// area "drawView" and the sketch area "iconView" at the form's frames (the
// shell's FormLayout table), and a Draw that paints the sketch and then the
// frame of its model, as the shell's does. Also a reader for the pixels an area has
// painted. The shell's own form is not used.
#pragma once

#include <QColor>
#include <QImage>

#include "model/NotchModel.h"
#include "platform/View.h"

constexpr rgb_color kPanelColor = {216, 216, 216, 255};

class TestForm : public BView {
public:
  TestForm();

  void Draw(BRect updateRect) override;

  // The model whose sketch and frame the next Draw shows, as the shell's
  // view takes them from its model; axial force at first.
  void SetModel(const NotchModel& model) { fModel = &model; }

  BView* ChartArea() const { return fChartArea; }
  BView* SketchArea() const { return fSketchArea; }

private:
  BView* fChartArea;
  BView* fSketchArea;
  const NotchModel* fModel;
};

// A copy of what a view's surface holds now, read in the view's own
// coordinates: pixel (x, y) is the device pixel under that pixel's centre, so
// the same reads hold at any device pixel ratio.
// The smallest box of pixels that hold anything but the panel grey.
struct InkBounds {
  int minX = 1000;
  int maxX = -1;
  int minY = 1000;
  int maxY = -1;
};

class SurfacePixels {
public:
  explicit SurfacePixels(BView* view);

  QColor At(int x, int y) const;
  bool IsPanel(int x, int y) const { return At(x, y) == QColor(216, 216, 216); }
  int Width() const { return fWidth; }
  int Height() const { return fHeight; }
  const QImage& Image() const { return fImage; }
  InkBounds Ink() const;

private:
  QImage fImage;
  double fScale;
  int fWidth;
  int fHeight;
};

// Green clearly dominates: the cross lines' colour, or a good share of it.
bool IsGreenish(const QColor& color);
