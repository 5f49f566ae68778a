// The grooved shaft's sketch: the U-groove's roots at the small diameter in
// the middle of the shaft, the edges broken only by the groove, everything
// inside the sketch area, and each load drawn exactly as at the shoulder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestForm.h"
#include "drawing/ShaftSketch.h"

namespace {

using Op = BDrawingOp;

BDrawingRecord RecordSketch(SketchOutline outline, LoadCase load)
{
  TestForm form;
  BDrawingRecord record;
  form.SketchArea()->SetDrawingRecord(&record);
  DrawShaftSketchInto(form.SketchArea(), outline, load);
  return record;
}

bool Near(BPoint a, BPoint b)
{
  return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

bool HasCurveEndingAt(const BDrawingRecord& record, BPoint end)
{
  return std::any_of(record.begin(), record.end(), [&](const BDrawingCall& call) {
    return call.op == Op::StrokeBezier && Near(call.points[3], end);
  });
}

bool HasLine(const BDrawingRecord& record, BPoint from, BPoint to)
{
  return std::any_of(record.begin(), record.end(), [&](const BDrawingCall& call) {
    return call.op == Op::StrokeLine && Near(call.points[0], from) && Near(call.points[1], to);
  });
}

// The calls after the label "r", the last of the outline: the load's.
BDrawingRecord LoadCalls(const BDrawingRecord& record)
{
  auto r = std::find_if(record.rbegin(), record.rend(), [](const BDrawingCall& call) {
    return call.op == Op::DrawString && call.text == "r";
  });
  return BDrawingRecord(r.base(), record.end());
}

void ExpectSameCalls(const BDrawingRecord& a, const BDrawingRecord& b)
{
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].op, b[i].op);
    EXPECT_EQ(a[i].text, b[i].text);
    ASSERT_EQ(a[i].points.size(), b[i].points.size());
    for (size_t j = 0; j < a[i].points.size(); j++)
      EXPECT_TRUE(Near(a[i].points[j], b[i].points[j]));
  }
}

// By hand from the sketch's construction values: shaft from x 25 to the
// right break at 110, edges at y 5 and 57, small diameter from y 18 to 44,
// R = 7; the groove's centre midway, at x 67.5, its walls at 60.5 and 74.5.
TEST(GrooveSketchTest, TheGrooveReachesTheSmallDiameterInTheShaftsMiddle)
{
  const BDrawingRecord record = RecordSketch(SketchOutline::kUGroove, LoadCase::kAxialForce);
  EXPECT_TRUE(HasLine(record, {25, 5}, {60.5f, 5}));
  EXPECT_TRUE(HasLine(record, {74.5f, 5}, {110, 5}));
  EXPECT_TRUE(HasLine(record, {25, 57}, {60.5f, 57}));
  EXPECT_TRUE(HasLine(record, {74.5f, 57}, {110, 57}));
  EXPECT_TRUE(HasLine(record, {60.5f, 5}, {60.5f, 11}));
  EXPECT_TRUE(HasLine(record, {74.5f, 57}, {74.5f, 51}));
  // Each root is two quarter circles; the first of each ends at the root.
  EXPECT_TRUE(HasCurveEndingAt(record, {67.5f, 18}));
  EXPECT_TRUE(HasCurveEndingAt(record, {67.5f, 44}));
  EXPECT_TRUE(HasCurveEndingAt(record, {74.5f, 11}));
  EXPECT_TRUE(HasCurveEndingAt(record, {74.5f, 51}));
  // d runs through the root, between the two arcs.
  EXPECT_TRUE(HasLine(record, {67.5f, 18}, {67.5f, 44}));
  // No shoulder line: nothing stands at the shoulder's x 75 from top to bottom.
  EXPECT_FALSE(HasLine(record, {75, 5}, {75, 57}));

  std::string labels;
  for (const BDrawingCall& call : record)
    if (call.op == Op::DrawString)
      labels += call.text;
  EXPECT_EQ(labels, "DdrPP");
}

TEST(GrooveSketchTest, EachLoadIsDrawnAsAtTheShoulderAndEverythingStaysInTheArea)
{
  for (LoadCase load : {LoadCase::kAxialForce, LoadCase::kBending, LoadCase::kTorsion}) {
    SCOPED_TRACE(static_cast<int>(load));
    const BDrawingRecord groove = RecordSketch(SketchOutline::kUGroove, load);
    ExpectSameCalls(LoadCalls(groove),
                    LoadCalls(RecordSketch(SketchOutline::kShoulderFillet, load)));
    EXPECT_GT(LoadCalls(groove).size(), 3u);
    // The sketch area is 130 x 60.
    for (const BDrawingCall& call : groove) {
      for (BPoint point : call.points) {
        EXPECT_GE(point.x, 0);
        EXPECT_LE(point.x, 130);
        EXPECT_GE(point.y, 0);
        EXPECT_LE(point.y, 60);
      }
    }
  }
}

}  // namespace
