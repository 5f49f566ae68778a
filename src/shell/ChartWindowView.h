// The content of the chart window: the main chart's pile drawn at the view's
// size, every curve, entered point, marker and label, the labels laid out
// afresh for that size in a font 10 px times its height over the main
// chart's 211 rows. It keeps a copy of the pile, replaced whole by each one
// the main window sends; copying and saving it at its size are its own.
#pragma once

#include "drawing/ChartPile.h"
#include "drawing/ChartMapping.h"
#include "platform/View.h"

class ChartWindowView : public BView {
public:
  ChartWindowView(BRect frame, const char* name);

  void AttachedToWindow() override;
  void Draw(BRect updateRect) override;
  void FrameResized(float width, float height) override;

  // The pile to show, drawn at once.
  void SetPile(const ChartPile& pile);
  const ChartPile& Pile() const { return fPile; }
  // The geometry the chart is drawn in now, for the view's size.
  ChartGeometry Geometry() const;

  void CopyChart();
  void SaveChart();

private:
  void _TakeSize();

  ChartPile fPile;
};
