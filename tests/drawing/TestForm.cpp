#include "TestForm.h"

#include <algorithm>
#include <cmath>

#include "shell/FormLayout.h"
#include "drawing/ChartFrame.h"
#include "drawing/ShaftSketch.h"
#include "KitTestAccess.h"
#include "model/ForceModel.h"
#include "platform/internal/surfaces/ViewSurface.h"

TestForm::TestForm()
    : BView(BRect(0, 0, 380, 350), kTarvexViewName, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      fModel(&ForceModel())
{
  BView* box = new BView(kFormBox.frame, kFormBox.name, B_FOLLOW_NONE, B_WILL_DRAW);
  AddChild(box);
  fChartArea = new BView(kChartArea.frame, kChartArea.name, B_FOLLOW_ALL_SIDES, 0);
  fSketchArea = new BView(kSketchArea.frame, kSketchArea.name, B_FOLLOW_ALL_SIDES, 0);
  for (BView* area : {fChartArea, fSketchArea}) {
    area->SetViewColor(kPanelColor);
    area->SetLowColor(kPanelColor);
    box->AddChild(area);
  }
}

void TestForm::Draw(BRect)
{
  DrawShaftSketch(this, fModel->sketchOutline, fModel->load);
  DrawChartFrame(this, fModel->ktAxis);
}

SurfacePixels::SurfacePixels(BView* view)
{
  BPrivate::ViewSurface* surface = BPrivate::KitTestAccess::Surface(view, true);
  surface->End();
  fImage = surface->image;
  fScale = fImage.devicePixelRatio();
  fWidth = static_cast<int>(std::lround(view->Bounds().Width())) + 1;
  fHeight = static_cast<int>(std::lround(view->Bounds().Height())) + 1;
}

QColor SurfacePixels::At(int x, int y) const
{
  const int deviceX = static_cast<int>(std::floor((x + 0.5) * fScale));
  const int deviceY = static_cast<int>(std::floor((y + 0.5) * fScale));
  return fImage.pixelColor(deviceX, deviceY);
}

InkBounds SurfacePixels::Ink() const
{
  InkBounds ink;
  for (int y = 0; y < fHeight; y++) {
    for (int x = 0; x < fWidth; x++) {
      if (IsPanel(x, y))
        continue;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

bool IsGreenish(const QColor& color)
{
  return color.green() - color.red() > 60 && color.green() - color.blue() > 40;
}
