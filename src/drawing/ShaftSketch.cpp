#include "drawing/ShaftSketch.h"

#include "drawing/AreaNames.h"
#include "drawing/Arrowhead.h"
#include "drawing/GrooveGeometry.h"
#include "drawing/LoadArrows.h"
#include "drawing/ShaftGeometry.h"
#include "platform/Font.h"
#include "platform/View.h"

namespace {

constexpr rgb_color kSketchBlack = {0, 0, 0, 255};

void DrawLabel(BView* area, BPoint pen, const char* text)
{
  area->MovePenTo(pen);
  area->DrawString(text);
}

void DrawForceArrow(BView* area, const ForceArrow& arrow)
{
  area->StrokeLine(arrow.start, arrow.tip, B_SOLID_HIGH);
  FillArrowhead(area, arrow.tip, arrow.backX, 0);
  DrawLabel(area, arrow.label, "P");
}

void DrawMomentArrow(BView* area, const MomentArrow& arrow)
{
  for (BezierCurve curve : {arrow.upper, arrow.lower})
    area->StrokeBezier(curve.points, B_SOLID_HIGH);
  FillArrowhead(area, arrow.tip, arrow.backX, arrow.backY);
  DrawLabel(area, arrow.label, "M");
}

void DrawTorqueArrow(BView* area, const TorqueArrow& arrow)
{
  area->StrokeLine(arrow.start, arrow.tip, B_SOLID_HIGH);
  FillArrowhead(area, arrow.tip, arrow.backX, 0);
  FillArrowhead(area, arrow.secondTip, arrow.backX, 0);
  DrawLabel(area, arrow.label, "T");
}

void DrawLoads(BView* area, const ShaftGeometry& g, LoadCase load)
{
  switch (load) {
    case LoadCase::kAxialForce:
      DrawForceArrow(area, LeftForceArrow(g));
      DrawForceArrow(area, RightForceArrow(g));
      return;
    case LoadCase::kBending:
      DrawMomentArrow(area, LeftMomentArrow(g));
      DrawMomentArrow(area, RightMomentArrow(g));
      return;
    case LoadCase::kTorsion:
      DrawTorqueArrow(area, LeftTorqueArrow(g));
      DrawTorqueArrow(area, RightTorqueArrow(g));
      return;
  }
}

// The outline of the shoulder fillet: the large part and its diameter D, the
// small part and its diameter d, the breaks, the fillets and the radius r.
void DrawShoulderFillet(BView* area, const ShaftGeometry& g)
{
  // The large part and its diameter D, with an arrowhead on each edge.
  area->StrokeLine(BPoint(g.left, g.top), BPoint(g.shoulder, g.top), B_SOLID_HIGH);
  area->StrokeLine(BPoint(g.left, g.largeBottom), BPoint(g.shoulder, g.largeBottom), B_SOLID_HIGH);
  area->StrokeLine(BPoint(g.shoulder, g.top), BPoint(g.shoulder, g.largeBottom), B_SOLID_HIGH);
  area->StrokeLine(BPoint(g.largeDimension, g.top), BPoint(g.largeDimension, g.largeBottom),
                   B_SOLID_HIGH);
  FillArrowhead(area, BPoint(g.largeDimension, g.top), 0, 1);
  FillArrowhead(area, BPoint(g.largeDimension, g.largeBottom), 0, -1);

  BFont font(be_plain_font);
  font.SetSize(g.fontSize);
  area->SetFont(&font, B_FONT_ALL);
  DrawLabel(area, BPoint(g.largeDimension + g.labelGap, g.labelBaseline), "D");

  // The small part and its diameter d. It has no left end line: its edges
  // start where the fillets end.
  area->StrokeLine(BPoint(g.smallLeft, g.smallTop), BPoint(g.smallRight, g.smallTop), B_SOLID_HIGH);
  area->StrokeLine(BPoint(g.smallLeft, g.smallBottom), BPoint(g.smallRight, g.smallBottom),
                   B_SOLID_HIGH);
  area->StrokeLine(BPoint(g.smallDimension, g.smallTop), BPoint(g.smallDimension, g.smallBottom),
                   B_SOLID_HIGH);
  FillArrowhead(area, BPoint(g.smallDimension, g.smallTop), 0, 1);
  FillArrowhead(area, BPoint(g.smallDimension, g.smallBottom), 0, -1);
  DrawLabel(area, BPoint(g.smallDimension + g.labelGap, g.labelBaseline), "d");

  // Both breaks, then both fillets.
  for (BezierCurve curve : SketchCurves(g))
    area->StrokeBezier(curve.points, B_SOLID_HIGH);

  // The radius leader points down onto the upper fillet.
  const RadiusLeader leader = ComputeRadiusLeader(g);
  area->StrokeLine(leader.tip, leader.end, B_SOLID_HIGH);
  FillArrowhead(area, leader.tip, leader.backX, leader.backY);
  DrawLabel(area, leader.label, "r");
}

// The outline of the grooved shaft: the shaft and its diameter D, the
// U-groove down to the diameter d, the breaks and the groove's radius r.
void DrawUGroove(BView* area, const ShaftGeometry& g)
{
  const GrooveGeometry groove = ComputeGrooveGeometry(g);
  for (const LineSegment& line : GrooveOutlineLines(g, groove))
    area->StrokeLine(line.from, line.to, B_SOLID_HIGH);
  for (BezierCurve curve : GrooveRootCurves(g, groove))
    area->StrokeBezier(curve.points, B_SOLID_HIGH);
  for (BezierCurve curve : GrooveBreakCurves(g, groove))
    area->StrokeBezier(curve.points, B_SOLID_HIGH);

  BFont font(be_plain_font);
  font.SetSize(g.fontSize);
  area->SetFont(&font, B_FONT_ALL);

  // D left of the groove, d through its root, as on the shoulder.
  area->StrokeLine(BPoint(g.largeDimension, g.top), BPoint(g.largeDimension, g.largeBottom),
                   B_SOLID_HIGH);
  FillArrowhead(area, BPoint(g.largeDimension, g.top), 0, 1);
  FillArrowhead(area, BPoint(g.largeDimension, g.largeBottom), 0, -1);
  DrawLabel(area, BPoint(g.largeDimension + g.labelGap, g.labelBaseline), "D");
  area->StrokeLine(BPoint(groove.centre, g.smallTop), BPoint(groove.centre, g.smallBottom),
                   B_SOLID_HIGH);
  FillArrowhead(area, BPoint(groove.centre, g.smallTop), 0, 1);
  FillArrowhead(area, BPoint(groove.centre, g.smallBottom), 0, -1);
  DrawLabel(area, BPoint(groove.centre + g.labelGap, g.labelBaseline), "d");

  const RadiusLeader leader = ComputeGrooveLeader(g, groove);
  area->StrokeLine(leader.end, leader.tip, B_SOLID_HIGH);
  FillArrowhead(area, leader.tip, leader.backX, leader.backY);
  DrawLabel(area, leader.label, "r");
}

void DrawOutline(BView* area, const ShaftGeometry& g, SketchOutline outline)
{
  switch (outline) {
    case SketchOutline::kShoulderFillet:
      DrawShoulderFillet(area, g);
      return;
    case SketchOutline::kUGroove:
      DrawUGroove(area, g);
      return;
  }
}

}  // namespace

void DrawShaftSketch(BView* mainView, SketchOutline outline, LoadCase load)
{
  DrawShaftSketchInto(mainView->FindView(kSketchAreaName), outline, load);
}

void DrawShaftSketchInto(BView* area, SketchOutline outline, LoadCase load)
{
  const ShaftGeometry g = ComputeShaftGeometry();
  area->SetHighColor(kSketchBlack);
  DrawOutline(area, g, outline);
  DrawLoads(area, g, load);
}
