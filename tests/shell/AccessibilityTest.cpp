// What a screen reader learns of the form, read through Qt's accessibility
// interfaces: the fields' names, the result and the chart's description.
#include <QAccessible>

#include "RealWindowFixture.h"

using ShellTest = RealWindowFixture;

namespace {

QString Accessible(QWidget* widget, QAccessible::Text what)
{
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(what) : QStringLiteral("<no interface>");
}

TEST_F(ShellTest, ScreenReadersGetNamesTheResultAndWhatTheChartShows)
{
  EXPECT_EQ(Accessible(Field(kRadiusRatioFieldName), QAccessible::Name), QStringLiteral("r/d"));
  EXPECT_EQ(Accessible(Field(kDiameterRatioFieldName), QAccessible::Name), QStringLiteral("D/d"));
  QWidget* chartWidget = kit_testing::WidgetOf(chart);
  EXPECT_EQ(Accessible(chartWidget, QAccessible::Name), QStringLiteral("Kt chart"));

  PressCalculate();
  EXPECT_EQ(Accessible(ResultLabel(), QAccessible::Name), QStringLiteral("Kt : 1.69"));
  EXPECT_TRUE(kit_testing::PumpUntil([&] {
    return Accessible(chartWidget, QAccessible::Description) ==
           QStringLiteral("Kt curve for axial force, D/d 1.2; entered point r/d 0.1, Kt 1.69");
  })) << Accessible(chartWidget, QAccessible::Description).toStdString();
}

}  // namespace

namespace {

TEST_F(ShellTest, TheChartsDescriptionFollowsThePiledUpCurves)
{
  QWidget* chartWidget = kit_testing::WidgetOf(chart);
  auto describes = [&](const QString& text) {
    return kit_testing::PumpUntil(
        [&] { return Accessible(chartWidget, QAccessible::Description) == text; }, 3000);
  };
  constexpr const char* kExtrapolated =
      "; r/d below the Kt charts' smallest fillet (t/r > 20): extrapolated";
  const struct {
    const char* radiusRatio;
    const char* diameterRatio;
    const char* description;  // Kt is the label's, added after it
    bool extrapolated;        // a point of the pile has t/r > 20: the note ends it
  } steps[] = {
      {"0.10", "1.05", "Kt curve for axial force, D/d 1.05; entered point r/d 0.1, Kt ", false},
      {"0.10", "1.2",
       "Kt curves for axial force, D/d 1.05 and 1.2; last entered point r/d 0.1, Kt ", false},
      // The same D/d again is named once.
      {"0.05", "1.2",
       "Kt curves for axial force, D/d 1.05 and 1.2; last entered point r/d 0.05, Kt ", false},
      {"0.10", "2",
       "Kt curves for axial force, D/d 1.05, 1.2 and 2; last entered point r/d 0.1, Kt ", false},
      // The entered ratios unrounded: the shortest decimal that reads back as
      // the double entered, neither "0.00" nor "1.0e-06".
      {"0.005", "1.05",
       "Kt curves for axial force, D/d 1.05, 1.2 and 2; last entered point r/d 0.005, Kt ", false},
      {"0.123456789012340", "1.015",
       "Kt curves for axial force, D/d 1.05, 1.2, 2 and 1.015; last entered point r/d "
       "0.12345678901234, Kt ",
       false},
      {"0.000001", "1.5",
       "Kt curves for axial force, D/d 1.05, 1.2, 2, 1.015 and 1.5; last entered point r/d 1e-06, "
       "Kt ",
       true},
      // The note stays while the pile holds the extrapolated point.
      {"0.1", "1.5",
       "Kt curves for axial force, D/d 1.05, 1.2, 2, 1.015 and 1.5; last entered point r/d 0.1, "
       "Kt ",
       true},
  };
  for (const auto& step : steps) {
    Enter(step.radiusRatio, step.diameterRatio);
    PressCalculate();
    EXPECT_TRUE(describes(QString::fromUtf8(step.description) + ResultLabel()->text().mid(5) +
                          QString::fromUtf8(step.extrapolated ? kExtrapolated : "")))
        << Accessible(chartWidget, QAccessible::Description).toStdString();
  }
  // A repaint clears the curves, and the description says so.
  kit_testing::RunInWindow(window, [&] { chart->Invalidate(); });
  Settle();
  EXPECT_TRUE(describes(QStringLiteral("Kt chart for axial force, no curve yet")))
      << Accessible(chartWidget, QAccessible::Description).toStdString();
}

}  // namespace
