#include "shell/ChartWindowView.h"

#include "model/NotchModels.h"
#include "model/TextKey.h"
#include "platform/Locale.h"
#include "shell/ChartFileName.h"
#include "shell/ResultExport.h"

namespace {

// The main chart's font, over its 211 rows.
constexpr float kMainChartFontSize = 10;

}  // namespace

ChartWindowView::ChartWindowView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW), fPile(*NotchModels().front())
{
  SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  SetLowColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  _TakeSize();
}

void ChartWindowView::AttachedToWindow()
{
  SetAccessibleName(be_locale->GetString(TextKey("Kt chart")));
  SetAccessibleDescription(fPile.Describe().c_str());
}

ChartGeometry ChartWindowView::Geometry() const
{
  const BRect bounds = Bounds();
  return ChartGeometryOfSize(bounds.Width() + 1, bounds.Height() + 1);
}

// The font follows the height, so that the SVG, drawn again in the view's
// font, shows what the screen shows.
void ChartWindowView::_TakeSize()
{
  BFont font;
  font.SetSize(kMainChartFontSize * Geometry().textScale);
  SetFont(&font);
}

void ChartWindowView::FrameResized(float, float)
{
  _TakeSize();
}

void ChartWindowView::Draw(BRect)
{
  fPile.DrawAll(this, Geometry());
}

void ChartWindowView::SetPile(const ChartPile& pile)
{
  fPile = pile;
  SetAccessibleDescription(fPile.Describe().c_str());
  Invalidate();
}

void ChartWindowView::CopyChart()
{
  CopyChartImage(this);
}

void ChartWindowView::SaveChart()
{
  const ChartGeometry geometry = Geometry();
  const ChartPile& pile = fPile;
  SaveChartImageAs(
      this, [&pile, geometry](BView* target) { pile.DrawAll(target, geometry); }, pile.Describe(),
      ProposedChartName("kt", pile.Model(), pile.DiameterRatios()));
}
