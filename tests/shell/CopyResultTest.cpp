// Copying the result, in-process under the offscreen platform: the context
// menu of the chart and of the result label, its "Copy result" enabled only
// while a result shows, the copied line, and Ctrl+C in the window and in a
// field.
#include <QTest>

#include "RealWindowFixture.h"
#include "model/BendingModel.h"
#include "model/ForceModel.h"
#include "model/TorsionModel.h"
#include "ExportTesting.h"

using namespace kit_testing;
using namespace export_testing;

using ShellTest = RealWindowFixture;

namespace {

const QStringList kMenuItems = {QStringLiteral("Copy result"), QStringLiteral("Copy chart"),
                                QStringLiteral("Save chart as…"),
                                QStringLiteral("Clear chart")};
constexpr const char* kSentinel = "left from before";

class CopyResultTest : public ShellTest {
protected:
  void SetUp() override
  {
    ShellTest::SetUp();
    QApplication::clipboard()->setText(QString::fromUtf8(kSentinel));
  }

  // What "Copy result" enables in the menus of both the chart and the label.
  std::vector<bool> CopyResultEnabled()
  {
    std::vector<bool> enabled;
    for (QWidget* widget : {WidgetOf(chart), static_cast<QWidget*>(ResultLabel())}) {
      QMenu* menu = OpenContextMenu(widget);
      if (menu == nullptr) {
        ADD_FAILURE() << "no context menu";
        return enabled;
      }
      EXPECT_EQ(ItemTexts(menu), kMenuItems);
      enabled.push_back(menu->actions().at(0)->isEnabled());
      menu->close();
      FlushGuiEvents();
    }
    return enabled;
  }

  bool ClipboardBecomes(const QString& expected)
  {
    return PumpUntil([&] { return ClipboardText() == expected; });
  }
};

TEST_F(CopyResultTest, TheMenuOffersCopyResultOnlyWhileAResultShows)
{
  EXPECT_EQ(CopyResultEnabled(), (std::vector<bool>{false, false}));
  PressCalculate();
  EXPECT_EQ(CopyResultEnabled(), (std::vector<bool>{true, true}));
  // A range warning takes the shown result, and so the item, away.
  Enter("0.31", "1.2");
  CalculateButton()->click();
  QMessageBox* alert = WaitForAlert();
  ASSERT_NE(alert, nullptr);
  alert->buttons().first()->click();
  Settle();
  EXPECT_EQ(CopyResultEnabled(), (std::vector<bool>{false, false}));
  Enter("0.1", "1.2");
  PressCalculate();
  EXPECT_EQ(CopyResultEnabled(), (std::vector<bool>{true, true}));
}

TEST_F(CopyResultTest, BeforeACalculationNothingIsCopied)
{
  QLineEdit* field = Field(kRadiusRatioFieldName);
  field->setFocus();
  field->deselect();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(ClipboardText(), QString::fromUtf8(kSentinel));
}

struct CopiedRow {
  const char* radiusRatio;
  const char* diameterRatio;
  const char* afterKt;  // the ratios in their shortest round-trip form, load, source
};

TEST_F(CopyResultTest, CopyResultPutsTheLineOfTheShownResult)
{
  const CopiedRow rows[] = {
      {"0.10", "1.2", "(r/d 0.1, D/d 1.2, axial force; Tarvex's own curve fit)"},
      {"0.005", "1.01", "(r/d 0.005, D/d 1.01, axial force; Tarvex's own curve fit)"},
      {" 1e-1 ", "3", "(r/d 0.1, D/d 3.0, axial force; Tarvex's own curve fit)"},
      {"0.3", "2.50", "(r/d 0.3, D/d 2.5, axial force; Tarvex's own curve fit)"},
      {"0.1000000000000000055511151231257827", "1.2",
       "(r/d 0.1, D/d 1.2, axial force; Tarvex's own curve fit)"},
      {"0.12345678901234567", "1.2",
       "(r/d 0.12345678901234566, D/d 1.2, axial force; Tarvex's own curve fit)"},
  };
  for (const CopiedRow& row : rows) {
    SCOPED_TRACE(std::string(row.radiusRatio) + " | " + row.diameterRatio);
    Enter(row.radiusRatio, row.diameterRatio);
    PressCalculate();
    // Kt exactly as the label shows it, "Kt : " left out.
    ASSERT_TRUE(ResultLabel()->text().startsWith(QStringLiteral("Kt : ")));
    const QString expected = QStringLiteral("Kt = ") + ResultLabel()->text().mid(5) +
                             QStringLiteral(" ") + QString::fromUtf8(row.afterKt);

    QMenu* menu = OpenContextMenu(WidgetOf(chart));
    ASSERT_NE(menu, nullptr);
    Choose(menu, 0);
    EXPECT_TRUE(ClipboardBecomes(expected)) << ClipboardText().toStdString();
    QApplication::clipboard()->setText(QString::fromUtf8(kSentinel));
  }
}

struct LoadRow {
  int menuItem;  // in the Model menu
  const char* afterKt;
};

// Each load names itself and its fit's source as the models' note does.
TEST_F(CopyResultTest, TheLineNamesTheChosenLoadAndSource)
{
  const LoadRow rows[] = {
      {ModelItem(BendingModel()),
       "(r/d 0.1, D/d 1.2, bending; Pilkey's polynomial for Peterson's Chart 3.10)"},
      {ModelItem(TorsionModel()),
       "(r/d 0.1, D/d 1.2, torsion; Pilkey's polynomial for Peterson's Chart 3.12)"},
      {ModelItem(ForceModel()), "(r/d 0.1, D/d 1.2, axial force; Tarvex's own curve fit)"},
  };
  for (const LoadRow& row : rows) {
    SCOPED_TRACE(row.afterKt);
    Enter("0.10", "1.2");
    PressCalculate();
    Menu(kModelMenu)->actions().at(row.menuItem)->trigger();
    Settle();
    // The change of load took the result: nothing to copy until Calculate!.
    EXPECT_EQ(CopyResultEnabled(), (std::vector<bool>{false, false}));
    QTest::keyClick(Field(kDiameterRatioFieldName), Qt::Key_C, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(ClipboardText(), QString::fromUtf8(kSentinel));

    PressCalculate();
    const QString expected = QStringLiteral("Kt = ") + ResultLabel()->text().mid(5) +
                             QStringLiteral(" ") + QString::fromUtf8(row.afterKt);
    QMenu* menu = OpenContextMenu(ResultLabel());
    ASSERT_NE(menu, nullptr);
    Choose(menu, 0);
    EXPECT_TRUE(ClipboardBecomes(expected)) << ClipboardText().toStdString();
    QApplication::clipboard()->setText(QString::fromUtf8(kSentinel));
  }
}

TEST_F(CopyResultTest, CtrlCCopiesTheResultUnlessAFieldHasASelection)
{
  PressCalculate();
  const QString result =
      QStringLiteral("Kt = 1.69 (r/d 0.1, D/d 1.2, axial force; Tarvex's own curve fit)");

  QLineEdit* field = Field(kDiameterRatioFieldName);
  field->setFocus();
  field->deselect();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(ClipboardBecomes(result)) << ClipboardText().toStdString();

  field->selectAll();
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(ClipboardBecomes(QStringLiteral("1.2"))) << ClipboardText().toStdString();
  Settle();
  EXPECT_EQ(ClipboardText(), QStringLiteral("1.2")) << "the result came after the selection";

  // Ctrl+Shift+C is Copy chart, even in a field with a selection.
  QApplication::clipboard()->setText(QString::fromUtf8(kSentinel));
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(PumpUntil([] { return !QApplication::clipboard()->image().isNull(); }));
  EXPECT_NE(ClipboardText(), result);
}

}  // namespace
