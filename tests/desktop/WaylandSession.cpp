// A whole session of the real program on a Wayland compositor, driven from
// inside the program (a headless compositor takes no input) through the
// widgets a user would press and type into: it starts, calculates in the main
// window and the notch-factor window, changes the model, refuses an entry,
// closes the notch-factor window as its title bar does and opens it again,
// and quits by closing the main window. The thread-sanitizer build runs it
// (tests/sanitizers), where the point is what happens between the threads
// meanwhile; the checks here only make sure each step really happened.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "KitTesting.h"
#include "platform/Application.h"
#include "shell/FormLayout.h"
#include "shell/Window.h"

using namespace kit_testing;

// Runs the session in the program's own loop; 0 once the program is through.
int RunSession();

namespace {

// The sanitizer build beside a load runs many times slower: each wait is
// bounded only to tell a step that never comes from a slow machine.
constexpr int kSessionWaitMs = 120000;

// Ends the program with a message on a step that did not happen.
void Require(bool held, const char* what)
{
  if (held)
    return;
  std::fprintf(stderr, "wayland session: %s\n", what);
  std::_Exit(1);
}

bool WaitFor(const std::function<bool()>& done)
{
  return PumpUntil(done, kSessionWaitMs);
}

bool Exposed(const QWidget* widget)
{
  return widget != nullptr && widget->isVisible() && widget->windowHandle() != nullptr &&
         widget->windowHandle()->isExposed();
}

QWidget* ShownWindowTitled(const QString& title)
{
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowTitle() == title && Exposed(top))
      return top;
  }
  return nullptr;
}

bool ShowsLabel(const QWidget* window, const QString& text)
{
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text() == text)
      return true;
  }
  return false;
}

class Session {
public:
  explicit Session(TarvexWindow* window) : fWindow(window), fWidget(WindowWidgetOf(window)) {}

  void Run()
  {
    Require(WaitFor([&] { return Exposed(fWidget); }), "the main window was never shown");

    // Bending (the Model menu's second item), then a result in each window:
    // Kt 1.68 for r/d 0.09375 | D/d 1.1875, Kf 1.58 for d 32 mm and Sut
    // 690 MPa.
    _Menu(kModelMenu)->actions()[1]->trigger();
    _CalculateMain("0.09375", "1.1875", "Kt : 1.68");
    QWidget* notch = _OpenNotchWindow();
    _CalculateNotch(notch, "32", "690", "Kf : 1.58");

    // Another model (torsion) clears both windows.
    _Menu(kModelMenu)->actions()[2]->trigger();
    Require(WaitFor([&] { return _ResultLabel()->text() == QStringLiteral("Kt : 0.00"); }),
            "the model change did not reset the main window's result");
    Require(WaitFor([&] { return ShowsLabel(notch, QStringLiteral("Kf : 0.00")); }),
            "the model change did not clear the notch-factor window");

    // A refused entry: its alert, answered with its Ok button.
    _Enter("0.31", "1.2");
    _CalculateButton()->click();
    QMessageBox* alert = WaitForAlert(kSessionWaitMs);
    Require(alert != nullptr, "r/d 0.31 was not refused");
    Require(alert->windowTitle() == QStringLiteral("r/d out of range"), "not the r/d alert");
    alert->buttons()[0]->click();
    Require(WaitFor([] { return CurrentAlert() == nullptr; }), "the alert did not close");

    // A result under torsion (1.357 at these ratios, the value the model
    // menu's test checks); the notch-factor window closed as its title
    // bar does (it only hides), opened again with its entries kept, and
    // calculating once more.
    _CalculateMain("0.10", "1.2", "Kt : 1.36");
    notch->windowHandle()->close();
    Require(WaitFor([&] { return !notch->isVisible(); }),
            "closing did not hide the notch-factor window");
    notch = _OpenNotchWindow();
    const auto fields = notch->findChildren<QLineEdit*>();
    Require(fields.size() == 3 && fields[0]->text() == QStringLiteral("32"),
            "the reopened notch-factor window lost its entries");
    notch->findChild<QPushButton*>()->click();
    Require(WaitFor([&] { return !ShowsLabel(notch, QStringLiteral("Kf : 0.00")); }),
            "no Kf in the reopened notch-factor window");

    // Quit as the title bar's close button does; the loop then ends.
    fWidget->windowHandle()->close();
  }

private:
  // The main window's menus, in the menu bar's order.
  enum { kModelMenu = 1, kFatigueMenu = 2, kAboutMenu = 3 };
  QMenu* _Menu(int index)
  {
    auto* bar = qobject_cast<QMenuBar*>(WidgetOf(fWindow->FindView(kMenuBarName)));
    return bar->actions().at(index)->menu();
  }
  QLineEdit* _Field(const char* name)
  {
    return WidgetOf(fWindow->FindView(name))->findChild<QLineEdit*>();
  }
  QLabel* _ResultLabel()
  {
    return qobject_cast<QLabel*>(WidgetOf(fWindow->FindView(kResultLabelName)));
  }
  QPushButton* _CalculateButton()
  {
    return WidgetOf(fWindow->FindView(kBoxName))->findChild<QPushButton*>();
  }

  void _Enter(const char* radiusRatio, const char* diameterRatio)
  {
    _Field(kRadiusRatioFieldName)->setText(QString::fromUtf8(radiusRatio));
    _Field(kDiameterRatioFieldName)->setText(QString::fromUtf8(diameterRatio));
  }

  void _CalculateMain(const char* radiusRatio, const char* diameterRatio, const char* label)
  {
    _Enter(radiusRatio, diameterRatio);
    _CalculateButton()->click();
    Require(WaitFor([&] { return _ResultLabel()->text() == QString::fromUtf8(label); }),
            "the main window did not show its result");
  }

  // Fatigue > Notch factor Kf…; waits until the window is shown.
  QWidget* _OpenNotchWindow()
  {
    _Menu(kFatigueMenu)->actions()[0]->trigger();
    QWidget* notch = nullptr;
    Require(WaitFor([&] {
              notch = ShownWindowTitled(QStringLiteral("Notch factor Kf"));
              return notch != nullptr;
            }),
            "the notch-factor window was not shown");
    return notch;
  }

  void _CalculateNotch(QWidget* notch, const char* diameter, const char* strength,
                       const char* kf)
  {
    const auto fields = notch->findChildren<QLineEdit*>();
    Require(fields.size() == 3, "the notch-factor window has not its three fields");
    fields[0]->setText(QString::fromUtf8(diameter));
    fields[1]->setText(QString::fromUtf8(strength));
    notch->findChild<QPushButton*>()->click();
    Require(WaitFor([&] { return ShowsLabel(notch, QString::fromUtf8(kf)); }),
            "the notch-factor window did not show its result");
  }

  TarvexWindow* fWindow;
  QPointer<QWidget> fWidget;
};

}  // namespace

int RunSession()
{
  auto* window = new TarvexWindow(BRect(20, 20, 400, 390));
  Session session(window);
  QTimer::singleShot(0, [&session] { session.Run(); });
  be_app->Run();
  delete be_app;
  return 0;
}
