// A whole session of the real window, scripted, for the leak check: twenty
// calculations by the Calculate! button, both range alerts, a calculation
// under bending and torsion each, the notch-factor window with one Kf, the
// note about the models and the About alert from the menus, and a close by
// the window manager (which ends the notch-factor window too). Each step
// waits for its visible effect, so a session that stalls or goes wrong ends
// with status 1 instead of passing the leak check with half the work done.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "KitTesting.h"
#include "ModelMenuItems.h"
#include "model/BendingModel.h"
#include "model/GrooveBendingModel.h"
#include "model/TorsionModel.h"
#include "shell/FormLayout.h"
#include "shell/Window.h"
#include "drawing/AreaNames.h"
#include "model/CalculateCommand.h"
#include "platform/Application.h"

namespace {

// Valgrind slows the program down some fifty times; every wait allows for it.
constexpr int kStepTimeoutMs = 120000;

int gFailures = 0;

void Fail(const std::string& what)
{
  std::fprintf(stderr, "leak session: %s\n", what.c_str());
  gFailures++;
}

struct Form {
  QLineEdit* radiusRatio;
  QLineEdit* diameterRatio;
  QLabel* result;
  QPushButton* calculate;
  QMenuBar* menuBar;
};

bool FindForm(TarvexWindow* window, Form& form)
{
  BView* r = window->FindView(kRadiusRatioFieldName);
  BView* d = window->FindView(kDiameterRatioFieldName);
  BView* label = window->FindView(kResultLabelName);
  BView* box = window->FindView(kBoxName);
  BView* bar = window->FindView(kMenuBarName);
  if (r == nullptr || d == nullptr || label == nullptr || box == nullptr || bar == nullptr)
    return false;
  form.radiusRatio = kit_testing::WidgetOf(r)->findChild<QLineEdit*>();
  form.diameterRatio = kit_testing::WidgetOf(d)->findChild<QLineEdit*>();
  form.result = qobject_cast<QLabel*>(kit_testing::WidgetOf(label));
  form.calculate = kit_testing::WidgetOf(box)->findChild<QPushButton*>();
  form.menuBar = qobject_cast<QMenuBar*>(kit_testing::WidgetOf(bar));
  return form.radiusRatio && form.diameterRatio && form.result && form.calculate && form.menuBar;
}

void Enter(const Form& form, const std::string& radiusRatio, const std::string& diameterRatio)
{
  form.radiusRatio->setText(QString::fromStdString(radiusRatio));
  form.diameterRatio->setText(QString::fromStdString(diameterRatio));
}

// Presses "Ok" on the alert that comes up, after checking its title.
void DismissAlert(const char* expectedTitle)
{
  QMessageBox* box = kit_testing::WaitForAlert(kStepTimeoutMs);
  if (box == nullptr) {
    Fail(std::string("no alert \"") + expectedTitle + "\" came up");
    return;
  }
  if (box->windowTitle().toStdString() != expectedTitle)
    Fail("alert \"" + box->windowTitle().toStdString() + "\" instead of \"" + expectedTitle + "\"");
  if (box->buttons().size() != 1) {
    Fail("the alert has no single button");
    return;
  }
  box->buttons()[0]->click();
  if (!kit_testing::PumpUntil([] { return kit_testing::CurrentAlert() == nullptr; },
                              kStepTimeoutMs))
    Fail(std::string("alert \"") + expectedTitle + "\" did not go away");
}

// Twenty pairs whose labels differ from one press to the next, so that each
// press is seen to arrive: r/d from 0.011 in steps of 0.013, D/d alternating.
void Calculations(const Form& form)
{
  std::string previous = form.result->text().toStdString();
  std::set<std::string> seen;
  for (int i = 0; i < 20; i++) {
    const std::string radiusRatio = std::to_string(0.011 + 0.013 * i).substr(0, 5);
    const std::string diameterRatio = i % 2 == 0 ? "1.2" : "2.5";
    const CalculateOutcome expected = EvaluateRatioTexts(radiusRatio, diameterRatio);
    if (expected.kind != OutcomeKind::Result || expected.label == previous) {
      Fail("press " + std::to_string(i) + " would not change the label");
      return;
    }
    Enter(form, radiusRatio, diameterRatio);
    form.calculate->click();
    if (!kit_testing::PumpUntil(
            [&] { return form.result->text().toStdString() == expected.label; }, kStepTimeoutMs)) {
      Fail("press " + std::to_string(i) + " (" + radiusRatio + " | " + diameterRatio
           + ") did not show \"" + expected.label + "\"");
      return;
    }
    previous = expected.label;
    seen.insert(expected.label);
  }
  std::printf("leak session: 20 calculations, %zu distinct results\n", seen.size());
}

// Opens the menu under its title, as a click on the menu bar would, then
// chooses one of its items.
// The main window's menus, in the menu bar's order.
enum { kFileMenu = 0, kModelMenu = 1, kFatigueMenu = 2, kAboutMenu = 3 };

void ChooseMenuItem(const Form& form, int menuIndex, int itemIndex)
{
  const QList<QAction*> menus = form.menuBar->actions();
  if (menuIndex >= menus.size() || menus[menuIndex]->menu() == nullptr
      || menus[menuIndex]->menu()->actions().isEmpty()) {
    Fail("menu " + std::to_string(menuIndex) + " is missing");
    return;
  }
  QMenu* menu = menus[menuIndex]->menu();
  const QRect title = form.menuBar->actionGeometry(menus[menuIndex]);
  menu->popup(form.menuBar->mapToGlobal(title.bottomLeft()));
  if (!kit_testing::PumpUntil([&] { return menu->isVisible(); }, kStepTimeoutMs))
    Fail("menu " + std::to_string(menuIndex) + " did not open");
  if (itemIndex >= menu->actions().size()) {
    Fail("menu " + std::to_string(menuIndex) + " has no item " + std::to_string(itemIndex));
    return;
  }
  QAction* item = menu->actions()[itemIndex];
  menu->hide();
  item->trigger();
}

// Opens the notch-factor window on the last result (torsion, Kt 1.36) and
// calculates Kf in it.
void NotchFactor(const Form& form)
{
  ChooseMenuItem(form, kFatigueMenu, 0);
  QWidget* notch = nullptr;
  if (!kit_testing::PumpUntil(
          [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
              if (top->windowTitle() == QStringLiteral("Notch factor Kf") && top->isVisible())
                notch = top;
            }
            return notch != nullptr && notch->findChildren<QLineEdit*>().size() == 3 &&
                   notch->findChild<QPushButton*>() != nullptr;
          },
          kStepTimeoutMs)) {
    Fail("the notch-factor window did not come up");
    return;
  }
  const auto fields = notch->findChildren<QLineEdit*>();
  fields[0]->setText(QStringLiteral("32"));
  fields[1]->setText(QStringLiteral("690"));
  notch->findChild<QPushButton*>()->click();
  if (!kit_testing::PumpUntil(
          [&] {
            for (const QLabel* label : notch->findChildren<QLabel*>()) {
              if (label->text().startsWith(QStringLiteral("Kf : ")) &&
                  label->text() != QStringLiteral("Kf : 0.00"))
                return true;
            }
            return false;
          },
          kStepTimeoutMs))
    Fail("the notch-factor window showed no Kf");
}

void RunSession(TarvexWindow* window)
{
  Form form{};
  if (!kit_testing::PumpUntil([&] { return FindForm(window, form); }, kStepTimeoutMs)) {
    Fail("the form did not come up");
    kit_testing::WindowWidgetOf(window)->close();
    return;
  }

  Calculations(form);

  Enter(form, "0.31", "1.2");
  form.calculate->click();
  DismissAlert("r/d out of range");

  Enter(form, "0.1", "5");
  form.calculate->click();
  DismissAlert("D/d out of range");

  // Bending, torsion, then the grooved shaft in bending: each resets the
  // label, then calculates its own.
  struct ModelStep {
    int item;
    const char* diameterRatio;
    const char* label;
  };
  for (auto [item, diameterRatio, label] :
       {ModelStep{ModelMenuItem(BendingModel()), "1.2", "Kt : 1.67"},
        {ModelMenuItem(TorsionModel()), "1.2", "Kt : 1.36"},
        {ModelMenuItem(GrooveBendingModel()), "2", "Kt : 1.92"}}) {
    ChooseMenuItem(form, kModelMenu, item);
    if (!kit_testing::PumpUntil([&] { return form.result->text() == "Kt : 0.00"; },
                                kStepTimeoutMs))
      Fail("choosing model " + std::to_string(item) + " did not reset the label");
    Enter(form, "0.10", diameterRatio);
    form.calculate->click();
    if (!kit_testing::PumpUntil([&] { return form.result->text().toStdString() == label; },
                                kStepTimeoutMs))
      Fail(std::string("model ") + std::to_string(item) + " did not show \"" + label + "\"");
  }
  NotchFactor(form);
  ChooseMenuItem(form, kModelMenu, AboutModelsMenuItem());
  DismissAlert("About the models");
  ChooseMenuItem(form, kAboutMenu, 0);
  DismissAlert("About");

  kit_testing::WindowWidgetOf(window)->close();
}

}  // namespace

int main()
{
  auto* app = new BApplication("application/x-vnd.brensa-tarvex");
  auto* window = new TarvexWindow(BRect(20, 20, 400, 390));
  QTimer::singleShot(0, [window] { RunSession(window); });
  app->Run();
  delete app;
  if (gFailures != 0)
    return 1;
  std::printf("leak session: done\n");
  return 0;
}
