// A result never stands beside an entry it does not belong to: a refused
// entry in the main window takes its label back to "Kt : 0.00" and clears
// the notch-factor window, one in the notch-factor window takes its lines,
// chart and copy back to their first state; and no result line is ever too
// narrow for the widest value its ranges allow.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "ExportTesting.h"
#include "NotchWindowFixture.h"
#include "model/KtLimit.h"
#include "model/NotchModels.h"
#include "model/NotchFactorCommand.h"

using namespace kit_testing;
using namespace export_testing;
using namespace notch_testing;

namespace {

constexpr const char* kSentinel = "left from before";

class RefusedEntryTest : public NotchWindowFixture {
protected:
  // True when no pixel of the notch chart is the Kf curve's blue: the chart
  // shows its frame only.
  bool NotchChartHasNoCurve()
  {
    const QImage image = PublishedImage(notchChart);
    if (image.isNull())
      return false;
    for (int y = 0; y < image.height(); y++) {
      for (int x = 0; x < image.width(); x++) {
        const QColor c = image.pixelColor(x, y);
        if (IsBlue(rgb_color{static_cast<uint8>(c.red()), static_cast<uint8>(c.green()),
                             static_cast<uint8>(c.blue()), 255}))
          return false;
      }
    }
    return true;
  }

  // What Ctrl+C in the window puts on the clipboard: the sentinel when it has
  // nothing to copy.
  QString CopiedBy(QWidget* target)
  {
    QApplication::clipboard()->setText(QString::fromUtf8(kSentinel));
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    Settle();
    SettleNotch();
    return ClipboardText();
  }

  // The notch window's lines as they are before any result, with Kt as given.
  void ExpectNotchLinesBlank(const char* ktLine)
  {
    EXPECT_TRUE(Shows(kNotchKtLineName, ktLine)) << Line(kNotchKtLineName).toStdString();
    EXPECT_TRUE(Shows(kNotchRadiusLineName, "r : 0.00 mm"));
    EXPECT_TRUE(Shows(kNotchRootLineName, "\u221aa : 0.000 \u221amm"));
    EXPECT_TRUE(Shows(kNotchSensitivityLineName, "q : 0.00"));
    EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00"));
    EXPECT_TRUE(Shows(kNotchBeyondLineName, ""));
  }
};

struct MainRefusal {
  int model;  // in the Model menu
  const char* radiusRatio;
  const char* diameterRatio;
  const char* title;
};

TEST_F(RefusedEntryTest, ARefusedMainEntryTakesTheLabelBackAndClearsTheNotchWindow)
{
  const MainRefusal rows[] = {
      {0, "0.31", "1.2", "r/d out of range"},
      {0, "abc", "1.2", "r/d is not a number"},
      {0, "0.1", "3.5", "D/d out of range"},
      {0, "1e-13", "1.2", "r/d too small"},
      {1, "0.1", "abc", "D/d is not a number"},
      {2, "0.01", "1.2", "r/d out of range"},  // the torsion fit's own range
  };
  OpenNotch();
  Type("32", "690");
  for (const MainRefusal& row : rows) {
    SCOPED_TRACE(std::string(row.radiusRatio) + " | " + row.diameterRatio);
    // A result in both windows first: Kf follows the main result at once.
    MainResult(row.model, "0.1", "1.2");
    ASSERT_NE(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
    ASSERT_TRUE(PumpUntil([&] { return Line(kNotchKfLineName) != QStringLiteral("Kf : 0.00"); }));
    ASSERT_TRUE(PumpUntil([&] { return !NotchChartHasNoCurve(); }));
    const QImage before = ChartImage();

    Enter(row.radiusRatio, row.diameterRatio);
    CalculateButton()->click();
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8(row.title));
    // Already while the alert asks for a correction, nothing shows the old
    // result beside the refused text.
    EXPECT_TRUE(PumpUntil([&] { return ResultLabel()->text() == QStringLiteral("Kt : 0.00"); }));
    EXPECT_TRUE(Shows(kNotchKtLineName, "Kt : 0.00"));
    box->buttons()[0]->click();
    Settle();
    SettleNotch();

    EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
    EXPECT_EQ(ChartImage(), before) << "the pile and its labels stay";
    EXPECT_EQ(CopiedBy(windowWidget), QString::fromUtf8(kSentinel));
    ExpectNotchLinesBlank("Kt : 0.00");
    EXPECT_TRUE(PumpUntil([&] { return NotchChartHasNoCurve(); }));
    EXPECT_EQ(CopiedBy(WindowWidgetOf(notch)), QString::fromUtf8(kSentinel));
  }
}

struct NotchRefusal {
  const char* diameter;
  const char* strength;
  const char* title;
};

TEST_F(RefusedEntryTest, ARefusedNotchEntryTakesEveryLineChartAndCopyBack)
{
  const NotchRefusal rows[] = {
      {"0", "690", "d out of range"},
      {"10001", "690", "d out of range"},
      {"0x20", "690", "d is not a number"},
      {"32", "300", "Sut out of range"},
      {"32", "inf", "Sut is not a number"},
      {"32", "690 MPa", "Sut is not a number"},
  };
  // r = 0.15 d = 4.8 mm: past the charts, so the note line shows too.
  MainResult(1, "0.15", "1.1875");
  const QString mainLabel = ResultLabel()->text();
  const QImage mainChart = ChartImage();
  OpenNotch();
  const std::string ktLine = Line(kNotchKtLineName).toStdString();
  ASSERT_EQ(ktLine, mainLabel.toStdString());
  for (const NotchRefusal& row : rows) {
    SCOPED_TRACE(std::string(row.diameter) + " | " + row.strength);
    Type("32", "690");
    PressNotchCalculate();
    ASSERT_TRUE(Shows(kNotchBeyondLineName, "r beyond 4 mm: past the charts' data"));
    ASSERT_TRUE(PumpUntil([&] { return !NotchChartHasNoCurve(); }));

    Type(row.diameter, row.strength);
    ClickNotchCalculate();
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8(row.title));
    EXPECT_TRUE(Shows(kNotchKfLineName, "Kf : 0.00")) << "while the alert is open";
    box->buttons()[0]->click();
    SettleNotch();

    // Kt is the main window's result, still valid; the rest is blank.
    ExpectNotchLinesBlank(ktLine.c_str());
    EXPECT_TRUE(PumpUntil([&] { return NotchChartHasNoCurve(); }));
    EXPECT_EQ(CopiedBy(WindowWidgetOf(notch)), QString::fromUtf8(kSentinel));
    // The main window's result belongs to its own entries and stays.
    EXPECT_EQ(ResultLabel()->text(), mainLabel);
    EXPECT_EQ(ChartImage(), mainChart);
  }
}

// The texts the lines show at the ends of every range: r/d and d at their
// smallest and largest, Sut at both ends of each fit, Kt from 1 to the
// largest below the limit, in both unit systems, as the model computes and
// writes them. Each must fit its label in the window's own font.
TEST_F(RefusedEntryTest, EveryResultLineFitsItsWidestValue)
{
  // The largest Kt that is still a result, found by bisection.
  double below = 999;
  double above = kKtLimit;
  for (int i = 0; i < 80; i++) {
    const double middle = (below + above) / 2;
    (KtAtOrAboveLimit(middle) ? above : below) = middle;
  }
  ASSERT_FALSE(KtAtOrAboveLimit(below));
  ASSERT_EQ(FactorText(below), "999.99");
  const double kts[] = {1.0, below};
  const double radiusRatios[] = {1e-12, 0.3};

  MainResult(1, "0.1", "1.2");
  OpenNotch();
  const auto fits = [&](QLabel* label, const std::string& text) {
    const int width = label->fontMetrics().horizontalAdvance(QString::fromStdString(text));
    EXPECT_LE(width, label->contentsRect().width())
        << '"' << text << "\" in " << label->objectName().toStdString();
  };
  const auto label = [&](const char* name) {
    return qobject_cast<QLabel*>(WidgetOf(notch->FindView(name)));
  };

  int checked = 0;
  for (double kt : kts) {
    fits(ResultLabel(), "Kt : " + FactorText(kt));
    for (UnitSystem units : {UnitSystem::kMillimetreMegapascal, UnitSystem::kInchKpsi}) {
      const NotchUnits& texts = NotchUnitsOf(units);
      for (NotchLoad load : {NotchLoad::kBendingOrAxial, NotchLoad::kTorsion}) {
        const StrengthRange& range = NeuberConstantFitFor(load, units).range;
        for (double strength : {range.lowest, range.highest}) {
          for (double diameter : {4.9e-324, texts.diameterLimit}) {
            for (double radiusRatio : radiusRatios) {
              const NotchFactorValues values =
                  ComputeNotchFactor(KtResult{radiusRatio, 1.2, kt, load}, diameter, strength, units);
              const NotchFactorLines lines = FormatNotchFactorLines(values, texts);
              fits(label(kNotchKtLineName), lines.kt);
              fits(label(kNotchRadiusLineName), lines.radius);
              fits(label(kNotchRootLineName), lines.neuberConstantRoot);
              fits(label(kNotchSensitivityLineName), lines.notchSensitivity);
              fits(label(kNotchKfLineName), lines.kf);
              if (lines.beyondCharts != nullptr)
                fits(label(kNotchBeyondLineName), lines.beyondCharts);
              checked++;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 64);
  // Kf never exceeds Kt and q never 1: their widest texts bound them.
  fits(label(kNotchKfLineName), "Kf : " + FactorText(below));
  fits(label(kNotchSensitivityLineName), "q : " + FactorText(1.0));
  // The widest r there is, 0.3 of the largest d, written in full.
  const NotchFactorLines widest = FormatNotchFactorLines(
      ComputeNotchFactor(KtResult{0.3, 1.2, 999.99, NotchLoad::kBendingOrAxial}, 10000, 340,
                         UnitSystem::kMillimetreMegapascal),
      NotchUnitsOf(UnitSystem::kMillimetreMegapascal));
  EXPECT_EQ(widest.radius, "r : 3000.00 mm");
}

}  // namespace
