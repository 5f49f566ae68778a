// Choosing a load in the real window's Model menu: the mark moves, the chart
// goes back to its frame, the label to "Kt : 0.00", the sketch shows the new
// load, the fields keep their texts and nothing is calculated; choosing the
// chosen load changes nothing; Calculate! then works under the new model.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <string>

#include "RealWindowFixture.h"
#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/TorsionModel.h"

using namespace kit_testing;

namespace {

class ModelMenuTest : public RealWindowFixture {
protected:
  const int kForce = ModelItem(ForceModel());
  const int kBending = ModelItem(BendingModel());
  const int kTorsion = ModelItem(TorsionModel());

  void Choose(int item)
  {
    Menu(kModelMenu)->actions()[item]->trigger();
    Settle();
  }

  bool Checked(int item) { return Menu(kModelMenu)->actions()[item]->isChecked(); }

  rgb_color Sketch(int x, int y)
  {
    return PublishedPixel(window->FindView(kSketchAreaName), x, y);
  }

  // Any cross line left in the chart, read from one copy of its pixels.
  bool ChartHasGreen()
  {
    const QImage image = ChartImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y++) {
      for (int x = 0; x < image.width(); x++) {
        const QColor c = image.pixelColor(x, y);
        if (IsGreen({static_cast<uint8>(c.red()), static_cast<uint8>(c.green()),
                     static_cast<uint8>(c.blue()), 255}))
          return true;
      }
    }
    return false;
  }
};

TEST_F(ModelMenuTest, ChoosingALoadResetsTheResultAndShowsTheLoad)
{
  Enter("0.10", "1.2");
  PressCalculate();
  ASSERT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.69"));
  ASSERT_TRUE(ChartHasGreen());
  // Under axial force the force arrow's line runs left of the break.
  EXPECT_TRUE(IsBlack(Sketch(16, 31)));

  Choose(kBending);
  EXPECT_FALSE(Checked(kForce));
  EXPECT_TRUE(Checked(kBending));
  EXPECT_FALSE(Checked(kTorsion));
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
  EXPECT_TRUE(PumpUntil([&] { return !ChartHasGreen(); }));  // frame only
  EXPECT_TRUE(IsBlack(Chart(30, 50)));                       // the frame is there
  EXPECT_FALSE(IsBlack(Chart(310, 130)));                    // the curve is not
  // The sketch shows M: no line at the force arrow's place, the arc's
  // outermost point on the axis.
  EXPECT_FALSE(IsBlack(Sketch(16, 31)));
  EXPECT_TRUE(IsBlack(Sketch(6, 31)));
  EXPECT_EQ(Field(kRadiusRatioFieldName)->text(), QStringLiteral("0.10"));
  EXPECT_EQ(Field(kDiameterRatioFieldName)->text(), QStringLiteral("1.2"));

  // Calculate! now gives the bending value: Pilkey's Chart 3.10 polynomial,
  // 1.66575 at D/d 1.2 and r/d 0.1 (python3 from the published table).
  PressCalculate();
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.67"));
  EXPECT_TRUE(IsGreen(Chart(130, 160)));

  // Choosing bending again changes nothing: the result and the curve stay.
  const QImage before = ChartImage();
  Choose(kBending);
  EXPECT_TRUE(Checked(kBending));
  EXPECT_FALSE(Checked(kForce));
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.67"));
  EXPECT_EQ(ChartImage(), before);

  // Torsion: 1.357444 at the same ratios; its sketch shows T's second head.
  Choose(kTorsion);
  EXPECT_TRUE(Checked(kTorsion));
  EXPECT_FALSE(Checked(kBending));
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
  EXPECT_TRUE(PumpUntil([&] { return IsBlack(Sketch(16, 30)); }));
  PressCalculate();
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.36"));

  // And back to force: today's value and arrows.
  Choose(kForce);
  EXPECT_TRUE(Checked(kForce));
  PressCalculate();
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.69"));
  EXPECT_TRUE(IsBlack(Sketch(16, 31)));
  EXPECT_FALSE(IsBlack(Sketch(16, 30)));
}

TEST_F(ModelMenuTest, OutsideTheFitsRangeTheAlertNamesWhereItHolds)
{
  Choose(kTorsion);
  PressCalculate();  // 0.10 | 1.2 holds
  ASSERT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 1.36"));
  const QImage before = ChartImage();

  struct Row {
    const char* radiusRatio;
    const char* diameterRatio;
    const char* title;
    const char* message;
    const char* fieldAtFault;  // where the focus goes back to
  };
  const Row rows[] = {
      {"0.01", "1.2", "r/d out of range",
       "For D/d 1.20 at a shoulder under torsion the fit holds\nfor 0.025 <= r/d <= 0.30",
       kRadiusRatioFieldName},
      {"0.1", "2.5", "D/d out of range",
       "The value of D/d entered is out of validity range\n( 1.09 <= D/d <= 2)",
       kDiameterRatioFieldName},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.radiusRatio) + " | " + row.diameterRatio);
    Enter(row.radiusRatio, row.diameterRatio);
    CalculateButton()->click();
    ASSERT_NO_FATAL_FAILURE(ExpectWarningAndDismiss(row.title, row.message));
    EXPECT_TRUE(PumpUntil([&] { return QApplication::focusWidget() == Field(row.fieldAtFault); }));
    // The result does not stay beside the refused entry; the curve does.
    EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
    EXPECT_EQ(ChartImage(), before);
  }
}

QAccessibleInterface* MenuItemInterface(QMenu* menu, int item)
{
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  return face != nullptr ? face->child(item) : nullptr;
}

// Screen readers learn which load is checked, and what the chart shows
// names the load.
TEST_F(ModelMenuTest, ScreenReadersHearTheCheckedLoadAndTheChartsLoad)
{
  QWidget* chartWidget = WidgetOf(chart);
  auto description = [&] {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(chartWidget);
    return face != nullptr ? face->text(QAccessible::Description) : QString();
  };
  EXPECT_TRUE(PumpUntil([&] {
    return description() == QStringLiteral("Kt chart for axial force, no curve yet");
  })) << description().toStdString();

  Choose(kBending);
  for (int item : {kForce, kBending, kTorsion}) {
    QAccessibleInterface* face = MenuItemInterface(Menu(kModelMenu), item);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->state().checkable) << item;
    EXPECT_EQ(static_cast<bool>(face->state().checked), item == kBending) << item;
  }
  EXPECT_TRUE(PumpUntil([&] {
    return description() == QStringLiteral("Kt chart for bending, no curve yet");
  })) << description().toStdString();

  PressCalculate();
  EXPECT_TRUE(PumpUntil([&] {
    return description() ==
           QStringLiteral("Kt curve for bending, D/d 1.2; entered point r/d 0.1, Kt 1.67");
  })) << description().toStdString();
}

}  // namespace
