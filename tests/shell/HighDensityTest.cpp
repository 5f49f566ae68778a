// The real window on a screen of device pixel ratio 2, read back from what
// the window shows: every pixel of the chart is two by two device pixels, the
// axes and the vertical cross line stay sharp, and the antialiased curve and
// horizontal cross line lie where the chart mapping puts them.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RealWindowFixture.h"
#include "drawing/ChartMapping.h"
#include "model/ForceModel.h"

using namespace kit_testing;

namespace {

constexpr int kScale = 2;
constexpr int kPanelGrey = 216;

// The first ratios the window shows: r/d 0.10, D/d 1.2.
constexpr double kRadiusRatio = 0.10;
constexpr double kDiameterRatio = 1.2;

// A chart coordinate (a pixel centre) as a device pixel: the pixel from
// kScale * x to kScale * x + kScale - 1, and its first row or column.
int FirstDevicePixel(float coordinate)
{
  return static_cast<int>(std::lround(coordinate * kScale));
}

// The share of ink in a device pixel, read from its red channel: the panel's
// 216 is none, the 0 of black and of the cross lines' green is all of it.
double Coverage(const QImage& image, int x, int y)
{
  return (kPanelGrey - qRed(image.pixel(x, y))) / double(kPanelGrey);
}

std::string Describe(QRgb c)
{
  return "(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", " +
         std::to_string(qBlue(c)) + ")";
}

class HighDensityTest : public RealWindowFixture {
protected:
  void SetUp() override
  {
    RealWindowFixture::SetUp();
    if (HasFatalFailure())
      return;
    fit = ForceModel().prepare(kDiameterRatio);
    kt = ForceModel().evaluate(fit, kRadiusRatio);
  }

  // What the window shows of an area once it shows what the area published.
  QImage ShownWhenCurrent(const char* area)
  {
    Settle();
    EXPECT_TRUE(WaitUntilShown(window->FindView(area))) << area << " does not show its frame";
    return ShownPixels(window->FindView(area));
  }

  PreparedFit fit{};
  double kt = 0;
};

TEST_F(HighDensityTest, BothAreasHoldTwiceTheirPixelsEachWay)
{
  struct AreaRow {
    const char* name;
    int width, height;  // in pixels: the frame's, edges included
  };
  for (AreaRow row : {AreaRow{kChartAreaName, 311, 211}, AreaRow{kSketchAreaName, 131, 61}}) {
    SCOPED_TRACE(row.name);
    const QImage published = PublishedImage(window->FindView(row.name));
    EXPECT_EQ(published.devicePixelRatio(), kScale);
    EXPECT_EQ(published.size(), QSize(row.width * kScale, row.height * kScale));
    const QImage shown = ShownWhenCurrent(row.name);
    EXPECT_EQ(shown.devicePixelRatio(), kScale);
    EXPECT_EQ(shown.size(), published.size());
  }
}

// A one-pixel line at a whole coordinate covers exactly two device rows (or
// columns) at full colour; the device pixels on either side stay panel grey.
TEST_F(HighDensityTest, AxesAndTheVerticalCrossLineAreTwoDevicePixelsAtFullColour)
{
  struct SharpLineRow {
    const char* what;
    bool vertical;
    float across;              // the line's x (vertical) or y (horizontal)
    float from, to;            // the stretch checked along it, clear of anything that meets it
    std::vector<float> meets;  // where ticks and other lines cross it
    QRgb colour;
  };
  PressCalculate();
  const float crossX = CrossPointX(kRadiusRatio);
  const float crossY = CrossPointY(kShoulderFilletKtAxis, kt);
  std::vector<float> ktTicks, radiusTicks;
  for (float y = kChartOriginY; y > 0; y -= 25)
    ktTicks.push_back(y);
  for (float x = 280; x > 0; x -= 50)
    radiusTicks.push_back(x);
  radiusTicks.push_back(crossX);
  ktTicks.push_back(crossY);
  const SharpLineRow rows[] = {
      {"Kt axis", true, kChartOriginX, 12, kChartOriginY - 3, ktTicks, qRgb(0, 0, 0)},
      {"r/d axis", false, kChartOriginY, kChartOriginX + 3, kChartRightEdge - 12, radiusTicks,
       qRgb(0, 0, 0)},
      {"vertical cross line", true, crossX, crossY + 4, kChartOriginY - 3, {}, qRgb(0, 200, 50)},
  };
  const QImage shown = ShownWhenCurrent(kChartAreaName);
  for (const SharpLineRow& row : rows) {
    SCOPED_TRACE(row.what);
    const int line = FirstDevicePixel(row.across);
    int checked = 0;
    for (int along = FirstDevicePixel(row.from); along <= FirstDevicePixel(row.to); along++) {
      const float at = float(along) / kScale;
      bool nearOther = false;
      for (float other : row.meets)
        nearOther = nearOther || std::fabs(at - other) <= 2.5f;
      if (nearOther)
        continue;
      auto pixel = [&](int offset) {
        return row.vertical ? shown.pixel(line + offset, along) : shown.pixel(along, line + offset);
      };
      const QRgb expected[] = {qRgb(kPanelGrey, kPanelGrey, kPanelGrey), row.colour, row.colour,
                               qRgb(kPanelGrey, kPanelGrey, kPanelGrey)};
      for (int offset = -1; offset <= 2; offset++) {
        ASSERT_EQ(pixel(offset), expected[offset + 1])
            << "device pixel " << offset << " from the line's first at " << along
            << " along it: " << Describe(pixel(offset));
      }
      checked++;
    }
    EXPECT_GT(checked, FirstDevicePixel(row.to - row.from) / 2);
  }
}

// Where a line is not on whole coordinates, its antialiased coverage says
// where it lies: across a line of width w, the coverage in one device column
// adds up to w * sqrt(1 + slope^2) and has its centre of mass on the line.
// The chart's pixel centre y lies at device row kScale * (y + 0.5).
TEST_F(HighDensityTest, TheCurveAndTheHorizontalCrossLieWhereTheMappingPutsThem)
{
  struct CoverageRow {
    const char* what;
    float from, to;  // chart columns checked, clear of other drawing
    // The line's y and slope at a chart coordinate x.
    std::function<std::pair<double, double>(double)> line;
  };
  PressCalculate();
  const QImage shown = ShownWhenCurrent(kChartAreaName);
  const float crossY = CrossPointY(kShoulderFilletKtAxis, kt);
  // The curve joins its samples, one per chart column, with straight lines.
  auto curve = [&](double x) {
    const int sample = static_cast<int>(std::floor(x)) - static_cast<int>(kChartOriginX);
    const double y0 = CurveSampleY(ForceModel(), fit, sample);
    const double y1 = CurveSampleY(ForceModel(), fit, sample + 1);
    return std::pair{y0 + (x - std::floor(x)) * (y1 - y0), y1 - y0};
  };
  auto crossLine = [&](double) { return std::pair{double(crossY), 0.0}; };
  const CoverageRow rows[] = {{"curve", 140, 305, curve},
                              {"horizontal cross line", 36, 100, crossLine}};
  for (const CoverageRow& row : rows) {
    SCOPED_TRACE(row.what);
    for (int column = FirstDevicePixel(row.from); column <= FirstDevicePixel(row.to); column++) {
      // The device column's centre as a chart coordinate (a pixel centre).
      const double x = (column + 0.5) / kScale - 0.5;
      const auto [y, slope] = row.line(x);
      const double centre = kScale * (y + 0.5);
      double sum = 0, moment = 0;
      for (int r = static_cast<int>(centre) - 6; r <= static_cast<int>(centre) + 6; r++) {
        const double c = Coverage(shown, column, r);
        sum += c;
        moment += c * (r + 0.5);
      }
      // The curve's segments overlap by their square caps at each sample,
      // which adds up to a quarter; a line one device pixel wide would give
      // half.
      const double width = sum / std::sqrt(1 + slope * slope);
      ASSERT_GE(width, 0.9 * kScale) << "in device column " << column;
      ASSERT_LE(width, 1.35 * kScale) << "in device column " << column;
      ASSERT_NEAR(moment / sum, centre, 0.15) << "in device column " << column;
    }
  }
}

}  // namespace
