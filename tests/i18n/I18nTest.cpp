// The real window in the language and locale of the environment: every
// looked-up text shows the catalog's wording, everything else stays as it
// stands, and numbers keep the decimal point whatever the locale's separator.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CatalogTexts.h"
#include "ExpectedLanguage.h"
#include "RealWindowFixture.h"
#include "ExportTesting.h"
#include "model/BendingModel.h"
#include "model/ModelsNote.h"
#include "model/TextTemplate.h"
#include "platform/DrawingRecord.h"

using namespace kit_testing;

// A failing row prints the texts rather than their UTF-16 code units.
static void PrintTo(const QString& text, std::ostream* out)
{
  *out << '"' << text.toStdString() << '"';
}

namespace {

constexpr const char* kBoxKey = "Calculation of concentration's factor Kt";

class I18nTest : public RealWindowFixture {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(ExpectedLanguage().empty()) << "usage: i18n_tests LANGUAGE";
    RealWindowFixture::SetUp();
  }

  static const CatalogTexts& Catalog()
  {
    static const CatalogTexts texts = CatalogTexts::ForLanguage(TARVEX_PO_DIR, ExpectedLanguage());
    return texts;
  }

  static QString Shown(const char* key) { return QString::fromStdString(Catalog().Shown(key)); }

  QMenuBar* MenuBar() { return qobject_cast<QMenuBar*>(WidgetOf(window->FindView(kMenuBarName))); }
  QLabel* FieldLabel(const char* name) { return WidgetOf(window->FindView(name))->findChild<QLabel*>(); }
};

// --- The run itself

TEST_F(I18nTest, RunsInTheLocaleOfItsEnvironment)
{
  const char* requested = std::getenv("LC_ALL");
  ASSERT_NE(requested, nullptr);
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), requested)
      << "the locale is not available; script/bootstrap test generates it";
  for (const std::string& error : Catalog().Errors())
    ADD_FAILURE() << error;
  if (Catalog().HasCatalog()) {
    EXPECT_NE(Shown(kBoxKey), QString(kBoxKey))
        << "po/" << ExpectedLanguage() << ".po leaves the box label in English";
  }
}

// --- Looked-up texts show the catalog's wording

struct LookedUpRow {
  const char* where;
  const char* key;
  std::function<QString()> shown;
};

TEST_F(I18nTest, WindowMenusBoxAndButtonShowTheCatalogsTexts)
{
  QMenuBar* bar = MenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 4);
  ASSERT_EQ(Menu(kFileMenu)->actions().size(), 8);
  ASSERT_EQ(Menu(kModelMenu)->actions().size(), AboutModelsItem() + 1);
  ASSERT_EQ(Menu(kFatigueMenu)->actions().size(), 2);
  ASSERT_EQ(Menu(kAboutMenu)->actions().size(), 1);
  QWidget* box = WidgetOf(window->FindView(kBoxName));
  ASSERT_NE(box, nullptr);

  const LookedUpRow rows[] = {
      {"window title", "Tarvex", [&] { return WindowWidgetOf(window)->windowTitle(); }},
      {"first menu", "File", [&] { return MenuLabel(bar->actions()[kFileMenu]); }},
      {"its first item", "Open calculation…",
       [&] { return MenuLabel(Menu(kFileMenu)->actions()[0]); }},
      {"its last item", "Quit", [&] { return MenuLabel(Menu(kFileMenu)->actions()[7]); }},
      {"its print item", "Print report…",
       [&] { return MenuLabel(Menu(kFileMenu)->actions()[4]); }},
      {"its report item", "Save report as PDF…",
       [&] { return MenuLabel(Menu(kFileMenu)->actions()[5]); }},
      {"second menu", "Model", [&] { return MenuLabel(bar->actions()[kModelMenu]); }},
      {"its note", "About the models",
       [&] { return MenuLabel(Menu(kModelMenu)->actions()[AboutModelsItem()]); }},
      {"third menu", "Fatigue", [&] { return MenuLabel(bar->actions()[kFatigueMenu]); }},
      {"its item", "Notch factor Kf…", [&] { return MenuLabel(Menu(kFatigueMenu)->actions()[0]); }},
      {"its second item", "Safety factor n…",
       [&] { return MenuLabel(Menu(kFatigueMenu)->actions()[1]); }},
      {"fourth menu", "About", [&] { return MenuLabel(bar->actions()[kAboutMenu]); }},
      {"its item", "About", [&] { return MenuLabel(Menu(kAboutMenu)->actions()[0]); }},
      {"box label", kBoxKey, [&] { return box->accessibleName(); }},
      {"button label", "Calculate!", [&] { return CalculateButton()->text(); }},
  };
  for (const LookedUpRow& row : rows) {
    SCOPED_TRACE(std::string(row.where) + ", key \"" + row.key + "\"");
    EXPECT_EQ(row.shown(), Shown(row.key));
  }
  for (const NotchModel* model : NotchModels()) {
    SCOPED_TRACE(std::string("the Model menu's item, key \"") + model->menuLabel + "\"");
    EXPECT_EQ(MenuLabel(Menu(kModelMenu)->actions()[ModelItem(*model)]), Shown(model->menuLabel));
  }
}

enum class Trigger { kCalculate, kBendingCalculate, kModelsNote, kAboutItem };

struct AlertRow {
  const char* what;
  Trigger trigger;
  const char* radiusRatio;  // the texts typed before Calculate!
  const char* diameterRatio;
  const char* titleKey;
  const char* messageKey;
  std::vector<std::string> values = {};  // for the message's placeholders
};

TEST_F(I18nTest, AlertsShowTheCatalogsTitleMessageAndButton)
{
  const AlertRow rows[] = {
      // A decimal comma, as German and French users write it, is no number.
      {"r/d with a decimal comma", Trigger::kCalculate, "0,10", "1.2", "r/d is not a number",
       "The text entered for r/d is not a number.\nWrite it with a decimal point, as in 0.10"},
      {"D/d with a decimal comma", Trigger::kCalculate, "0.1", "1,5", "D/d is not a number",
       "The text entered for D/d is not a number.\nWrite it with a decimal point, as in 1.2"},
      {"r/d too large", Trigger::kCalculate, "0.31", "1.2", "r/d out of range",
       "The value of r/d entered is out of validity range\n( 0 < r/d <= 0.30)"},
      {"D/d too large", Trigger::kCalculate, "0.1", "5", "D/d out of range",
       "The value of D/d entered is out of validity range\n( 1.01 <= D/d <= 3)"},
      {"bending beyond its fit", Trigger::kBendingCalculate, "0.001", "1.2", "r/d out of range",
       "For D/d %1 at a shoulder under bending the fit holds\nfor %2 <= r/d <= %3", {"1.20", "0.005", "0.30"}},
      {"About item", Trigger::kAboutItem, nullptr, nullptr, "About",
       "  Calculation of concentration's\n        factor of stress Kt\n\n"
       "           written  by\n        The Tarvex authors\n\n         to contact me :\n"
       "        the Tarvex README\n\n              2026\n\n"},
      {"note about the models", Trigger::kModelsNote, nullptr, nullptr, "About the models",
       nullptr},
  };
  for (const AlertRow& row : rows) {
    SCOPED_TRACE(row.what);
    switch (row.trigger) {
      case Trigger::kCalculate:
        Enter(row.radiusRatio, row.diameterRatio);
        CalculateButton()->click();
        break;
      case Trigger::kBendingCalculate:
        Menu(kModelMenu)->actions()[ModelItem(BendingModel())]->trigger();
        Settle();
        Enter(row.radiusRatio, row.diameterRatio);
        CalculateButton()->click();
        break;
      case Trigger::kModelsNote:
        Menu(kModelMenu)->actions()[AboutModelsItem()]->trigger();
        break;
      case Trigger::kAboutItem:
        Menu(kAboutMenu)->actions()[0]->trigger();
        break;
    }
    QMessageBox* alert = WaitForAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), Shown(row.titleKey));
    if (row.messageKey != nullptr) {
      EXPECT_EQ(alert->text(),
                QString::fromStdString(FillPlaceholders(Catalog().Shown(row.messageKey),
                                                        row.values)));
    } else {
      // The note is composed from the catalog's words and the models' values.
      EXPECT_EQ(alert->text(), QString::fromStdString(ComposeModelsNote(
                                   [](const char* key) { return Catalog().Shown(key); })));
      EXPECT_NE(alert->text().indexOf(Shown("Pilkey's polynomial for Peterson's Chart 3.12")), -1);
    }
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons()[0]->text(), Shown("Ok"));
    alert->buttons()[0]->click();
    Settle();
    ASSERT_EQ(CurrentAlert(), nullptr);
  }
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
}

// --- Texts used as they stand

struct AsItStandsRow {
  const char* where;
  std::function<QString()> shown;
  const char* text;
};

TEST_F(I18nTest, FieldLabelsAndInitialTextsStayAsTheyStand)
{
  const AsItStandsRow rows[] = {
      {"r/d field label", [&] { return FieldLabel(kRadiusRatioFieldName)->text(); }, "r/d :"},
      {"D/d field label", [&] { return FieldLabel(kDiameterRatioFieldName)->text(); }, "D/d :"},
      {"r/d field", [&] { return Field(kRadiusRatioFieldName)->text(); }, "0.10"},
      {"D/d field", [&] { return Field(kDiameterRatioFieldName)->text(); }, "1.2"},
      {"result label", [&] { return ResultLabel()->text(); }, "Kt : 0.00"},
  };
  for (const AsItStandsRow& row : rows) {
    SCOPED_TRACE(row.where);
    EXPECT_EQ(row.shown(), QString::fromUtf8(row.text));
  }
}

// --- Numbers keep the decimal point

struct ResultRow {
  const char* radiusRatio;
  const char* diameterRatio;
  const char* label;
  const char* source;
};

TEST_F(I18nTest, CalculateReadsAndWritesTheDecimalPoint)
{
  // Worked cases of the Calculate command.
  const ResultRow rows[] = {
      {"0.10", "1.2", "Kt : 1.69", "the initial texts"},
      {"0.02", "1.5", "Kt : 2.99", "Kt 2.986802, rounded"},
      {"0.300000000000000001", "1.01", "Kt : 1.30", "the same double as 0.3"},
      {"1e-1", "12e-1", "Kt : 1.69", "exponents, as 0.10 | 1.2"},
  };
  for (const ResultRow& row : rows) {
    SCOPED_TRACE(std::string(row.radiusRatio) + " | " + row.diameterRatio + " (" + row.source +
                 ")");
    Enter(row.radiusRatio, row.diameterRatio);
    PressCalculate();
    EXPECT_EQ(CurrentAlert(), nullptr);
    EXPECT_EQ(ResultLabel()->text(), QString::fromUtf8(row.label));
  }
}

struct ChartTextRow {
  float x;  // the pen
  float y;
  const char* text;
};

std::string Describe(float x, float y, const std::string& text)
{
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + text;
}

TEST_F(I18nTest, ChartLabelsAndTitlesStayAsTheyStand)
{
  // The chart frame's tick tables and axis titles.
  const ChartTextRow rows[] = {
      {280, 210, "0.25"}, {230, 210, "0.20"}, {180, 210, "0.15"}, {130, 210, "0.10"},
      {80, 210, "0.05"},  {30, 210, "0.00"},  {0, 200, "0.00"},   {0, 175, "0.50"},
      {0, 150, "1.00"},   {0, 125, "1.50"},   {0, 100, "2.00"},   {0, 75, "2.50"},
      {0, 50, "3.00"},    {0, 25, "3.50"},    {10, 10, "Kt"},     {157, 210, "r/d"},
  };
  std::vector<std::string> expected;
  for (const ChartTextRow& row : rows)
    expected.push_back(Describe(row.x, row.y, row.text));

  BDrawingRecord record;
  RunInWindow(window, [&] {
    chart->SetDrawingRecord(&record);
    chart->Invalidate();
  });
  Settle();
  RunInWindow(window, [&] { chart->SetDrawingRecord(nullptr); });

  std::vector<std::string> drawn;
  for (const BDrawingCall& call : record) {
    if (call.op == BDrawingOp::DrawString && !call.points.empty())
      drawn.push_back(Describe(call.points[0].x, call.points[0].y, call.text));
  }
  std::sort(expected.begin(), expected.end());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, expected);
}

}  // namespace

// --- Taking the result along

namespace {

// The copied line after Kt, written out per language and load: the
// catalog's words and template, the numbers with their decimal point
// whatever the locale.
struct CopiedLineRow {
  const char* language;
  int menuItem;  // the load, in the Model menu
  const char* afterKt;
};

constexpr CopiedLineRow kCopiedLines[] = {
    {"de", 0, "(r/d 0.1, D/d 1.2, Zugkraft; Tarvex' eigene Näherungsformel)"},
    {"de", 1, "(r/d 0.1, D/d 1.2, Biegung; Pilkeys Polynom zu Petersons Diagramm 3.10)"},
    {"de", 2, "(r/d 0.1, D/d 1.2, Torsion; Pilkeys Polynom zu Petersons Diagramm 3.12)"},
    {"fr", 0, "(r/d 0.1, D/d 1.2, traction ; Approximation propre à Tarvex)"},
    {"fr", 1, "(r/d 0.1, D/d 1.2, flexion ; Polynôme de Pilkey, abaque 3.10 de Peterson)"},
    {"fr", 2, "(r/d 0.1, D/d 1.2, torsion ; Polynôme de Pilkey, abaque 3.12 de Peterson)"},
    {"it", 0, "(r/d 0.1, D/d 1.2, axial force; Tarvex's own curve fit)"},
    {"it", 1, "(r/d 0.1, D/d 1.2, bending; Pilkey's polynomial for Peterson's Chart 3.10)"},
    {"it", 2, "(r/d 0.1, D/d 1.2, torsion; Pilkey's polynomial for Peterson's Chart 3.12)"},
};

TEST_F(I18nTest, TheContextMenuAndTheCopiedResultSpeakTheLanguage)
{
  QMenu* menu = export_testing::OpenContextMenu(WidgetOf(chart));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(export_testing::ItemTexts(menu),
            (QStringList{Shown("Copy result"), Shown("Copy chart"), Shown("Save chart as…"),
                         Shown("Clear chart")}));
  menu->close();

  int rows = 0;
  for (const CopiedLineRow& row : kCopiedLines) {
    if (ExpectedLanguage() != row.language)
      continue;
    SCOPED_TRACE(row.afterKt);
    rows++;
    Menu(kModelMenu)->actions().at(row.menuItem)->trigger();
    Settle();
    PressCalculate();
    menu = export_testing::OpenContextMenu(WidgetOf(chart));
    ASSERT_NE(menu, nullptr);
    export_testing::Choose(menu, 0);
    const QString expected = QStringLiteral("Kt = ") + ResultLabel()->text().mid(5) +
                             QStringLiteral(" ") + QString::fromUtf8(row.afterKt);
    EXPECT_TRUE(PumpUntil([&] { return export_testing::ClipboardText() == expected; }, 3000))
        << export_testing::ClipboardText().toStdString();
  }
  EXPECT_EQ(rows, 3) << "no copied lines for " << ExpectedLanguage();
}

}  // namespace

// --- Menus from the keyboard

namespace {

// Every menu bar of every window the program has open: found on the widgets,
// so that a menu or window added later is checked without a word here.
std::vector<QMenuBar*> OpenMenuBars()
{
  std::vector<QMenuBar*> bars;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible())
      continue;
    for (QMenuBar* bar : top->findChildren<QMenuBar*>())
      bars.push_back(bar);
  }
  return bars;
}

// The faults of one row of choices (a bar's titles, a menu's items): each
// with a trigger that stands in its label, no two alike.
void CheckTriggers(const QString& where, const QList<QAction*>& actions)
{
  QStringList taken;
  for (const QAction* action : actions) {
    if (action->isSeparator())
      continue;
    const QString label = MenuLabel(action);
    const QString trigger = MenuTriggerOf(action);
    SCOPED_TRACE((where + " / \"" + label + "\"").toStdString());
    EXPECT_FALSE(trigger.isEmpty()) << "no trigger";
    EXPECT_TRUE(label.contains(trigger, Qt::CaseInsensitive)) << trigger.toStdString();
    EXPECT_FALSE(taken.contains(trigger)) << "\"" << trigger.toStdString() << "\" twice";
    taken.append(trigger);
  }
}

void CheckMenu(const QString& where, const QMenu* menu)
{
  CheckTriggers(where, menu->actions());
  for (const QAction* action : menu->actions()) {
    if (action->menu() != nullptr)
      CheckMenu(where + " > " + MenuLabel(action), action->menu());
  }
}

TEST_F(I18nTest, EveryMenuTitleAndItemHasATriggerOfItsOwnInItsBarAndMenu)
{
  // The notch-factor and safety-factor windows too: the Fatigue menu's items.
  Menu(kFatigueMenu)->actions().at(0)->trigger();
  Menu(kFatigueMenu)->actions().at(1)->trigger();
  ASSERT_TRUE(PumpUntil([] { return OpenMenuBars().size() >= 3; }));
  SettleWindow(window);

  const std::vector<QMenuBar*> bars = OpenMenuBars();
  EXPECT_EQ(bars.size(), 3u) << "the main window's and the two fatigue windows'";
  for (const QMenuBar* bar : bars) {
    const QString where = bar->window()->windowTitle();
    ASSERT_FALSE(bar->actions().isEmpty()) << where.toStdString();
    CheckTriggers(where, bar->actions());
    for (const QAction* title : bar->actions())
      CheckMenu(where + " > " + MenuLabel(title), title->menu());
  }

  // Only the application's end quits the other windows; the test ends them
  // by hand.
  auto& registry = BPrivate::WindowRegistry::Instance();
  for (BWindow* live : registry.LiveWindows()) {
    if (live != window)
      live->Quit();
  }
  EXPECT_TRUE(PumpUntil([&] { return registry.LiveWindows().size() == 1; }));
}

// Each catalog chooses its own letters: the one shown is the catalog's
// choice for that label, not the English letter (which need not stand in
// the translation at all); without a catalog, the English one.
TEST_F(I18nTest, TheMenuTitlesShowTheCatalogsTriggers)
{
  const QMenuBar* bar = MenuBar();
  struct TitleRow {
    const char* key;
    const char* english;
  };
  const TitleRow titles[] = {{"File", "F"}, {"Model", "M"}, {"Fatigue", "t"}, {"About", "A"}};
  for (int i = 0; i < 4; i++) {
    SCOPED_TRACE(titles[i].key);
    const std::string trigger = Catalog().ShownTrigger(titles[i].key, titles[i].english);
    EXPECT_EQ(MenuTriggerOf(bar->actions()[i]), QString::fromStdString(trigger).toLower());
  }
}

}  // namespace
