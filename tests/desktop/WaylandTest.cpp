// The real window on a Wayland compositor, driven from inside the program
// (a headless compositor takes no input): it starts decorated, calculates,
// shows its alerts decorated with their titles over the main window, takes
// the compositor's size when maximized with its content kept at its own size
// (however often, whatever layouts come between), so does the notch-factor
// window and the safety-factor window, an alert taller than the output fits it with its buttons and
// belongs to its own window, and a close ends the program with 0.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "RealWindowFixture.h"
#include "model/BendingModel.h"
#include "platform/Application.h"
#include "platform/Locale.h"

using namespace kit_testing;

// Starts the real window, closes it as its title bar does, and ends the
// application: 0 once the program is through.
int RunAndCloseOnce();

namespace {

constexpr QSize kContentSize(381, 371);

// Client-side decorations are drawn around the content, the title bar on
// top; a window without them has no margins at all.
bool HasTitleBar(QWindow* window)
{
  return window != nullptr && window->frameMargins().top() >= 20;
}

constexpr int kStormRounds = 50;

bool IsMaximized(const QWidget* window)
{
  return (window->windowState() & Qt::WindowMaximized) != 0;
}

// Maximizes window and restores it, kStormRounds times. Before each request
// window and content get a layout request with no paint (as a text change
// gives them), and after each answer a frame is committed at once: a frame
// of any size but the configured one would end the connection, and the
// program with it. The content keeps its size and its place throughout.
void MaximizeAndRestore(QWidget* window, QWidget* content, bool centred)
{
  QWindow* handle = window->windowHandle();
  ASSERT_NE(handle, nullptr);
  const QSize natural = window->size();
  const QSize contentSize = content->size();
  ASSERT_EQ(natural, contentSize) << "the window is as large as what it shows";
  for (int round = 0; round < kStormRounds; ++round) {
    SCOPED_TRACE(round);
    QCoreApplication::postEvent(window, new QEvent(QEvent::LayoutRequest));
    QCoreApplication::postEvent(content, new QEvent(QEvent::LayoutRequest));
    handle->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(PumpUntil([&] { return IsMaximized(window) && window->size() != natural; }))
        << "the compositor's maximized size never came";
    EXPECT_GT(window->width(), 800) << "the compositor's size, 1024 x 768 less its panel";
    QCoreApplication::postEvent(content, new QEvent(QEvent::LayoutRequest));
    QCoreApplication::sendPostedEvents();
    window->repaint();
    EXPECT_EQ(content->size(), contentSize);
    const QSize room = window->size() - contentSize;
    EXPECT_EQ(content->pos(), centred ? QPoint(room.width() / 2, room.height() / 2) : QPoint(0, 0));

    QCoreApplication::postEvent(content, new QEvent(QEvent::LayoutRequest));
    handle->setWindowStates(Qt::WindowNoState);
    ASSERT_TRUE(PumpUntil([&] { return !IsMaximized(window) && window->size() == natural; }))
        << "the window never came back to its own size";
    window->repaint();
    EXPECT_EQ(content->pos(), QPoint(0, 0));
    // Restored, the window is shown again once the compositor's configure
    // has been answered: wait for that, not for a moment that may fall
    // before it.
    ASSERT_TRUE(PumpUntil([&] { return handle->isExposed(); }))
        << "the window was not shown again after its restore";
  }
}

class WaylandTest : public RealWindowFixture {
protected:
  QWindow* MainWindow() { return windowWidget->windowHandle(); }

  QString CalculatedLabel(const char* radiusRatio, const char* diameterRatio)
  {
    Enter(radiusRatio, diameterRatio);
    PressCalculate();
    return ResultLabel()->text();
  }
};

TEST_F(WaylandTest, StartsDecoratedAndCalculates)
{
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  ASSERT_TRUE(PumpUntil([&] { return MainWindow()->isExposed(); }));
  EXPECT_EQ(MainWindow()->size(), kContentSize);
  EXPECT_TRUE(HasTitleBar(MainWindow()));
  EXPECT_EQ(MainWindow()->title(), QStringLiteral("Tarvex"));

  EXPECT_EQ(CalculatedLabel("0.10", "1.2"), QStringLiteral("Kt : 1.69"));
  EXPECT_TRUE(IsGreen(Chart(130, 160)));
}

TEST_F(WaylandTest, AnAlertHasItsTitleBarAndTheMainWindowAsParent)
{
  ASSERT_TRUE(PumpUntil([&] { return MainWindow()->isExposed(); }));
  Enter("0.31", "1.2");
  CalculateButton()->click();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  QWindow* alert = box->window()->windowHandle();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return alert->isExposed(); }));
  EXPECT_EQ(alert->title(), QStringLiteral("r/d out of range"));
  EXPECT_TRUE(HasTitleBar(alert)) << "frame margins top " << alert->frameMargins().top();
  EXPECT_EQ(alert->transientParent(), MainWindow());

  // Its own title bar has a maximize button too, which asks this way.
  MaximizeAndRestore(box->window(), box, true);
  EXPECT_EQ(CurrentAlert(), box) << "the same alert, still open";

  box->buttons()[0]->click();
  Settle();
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_EQ(ResultLabel()->text(), QStringLiteral("Kt : 0.00"));
}

// The title bar's maximize button asks the compositor exactly this way. The
// compositor answers with its own size, which a maximized window must show:
// the form stays at the top left, the rest in the panel's colour, and what
// was drawn into the chart stays.
TEST_F(WaylandTest, AMaximizedWindowShowsTheCompositorsSizeWithTheFormUnchanged)
{
  ASSERT_TRUE(PumpUntil([&] { return MainWindow()->isExposed(); }));
  ASSERT_EQ(CalculatedLabel("0.10", "1.2"), QStringLiteral("Kt : 1.69"));
  ASSERT_TRUE(IsGreen(Chart(130, 160)));
  QWidget* form = WidgetOf(window->FindView(kChartAreaName))->parentWidget();
  ASSERT_NE(form, nullptr);
  while (form->parentWidget() != windowWidget)
    form = form->parentWidget();
  EXPECT_EQ(form->size(), kContentSize);

  MaximizeAndRestore(windowWidget, form, false);

  EXPECT_EQ(MainWindow()->size(), kContentSize);
  EXPECT_TRUE(IsGreen(Chart(130, 160)));
  EXPECT_EQ(CalculatedLabel("0.02", "1.5"), QStringLiteral("Kt : 2.99"));
}

// The notch-factor window, opened from the Fatigue menu, is a decorated
// window of its own at its own size, works on the main window's result, and
// when maximized takes the compositor's size with its form unchanged.
TEST_F(WaylandTest, TheNotchWindowIsDecoratedAndAMaximizedOneKeepsItsForm)
{
  ASSERT_TRUE(PumpUntil([&] { return MainWindow()->isExposed(); }));
  Menu(kModelMenu)->actions()[ModelItem(BendingModel())]->trigger();
  Settle();
  ASSERT_EQ(CalculatedLabel("0.09375", "1.1875"), QStringLiteral("Kt : 1.68"));
  Menu(kFatigueMenu)->actions()[0]->trigger();
  QWidget* notch = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->windowTitle() == QStringLiteral("Notch factor Kf") && top->windowHandle() != nullptr &&
          top->windowHandle()->isExposed())
        notch = top;
    }
    return notch != nullptr;
  }));
  EXPECT_EQ(notch->size(), QSize(380, 480));
  EXPECT_TRUE(HasTitleBar(notch->windowHandle()));
  const auto fields = notch->findChildren<QLineEdit*>();
  ASSERT_EQ(fields.size(), 3);  // d, Sut and target Kf
  fields[0]->setText(QStringLiteral("32"));
  fields[1]->setText(QStringLiteral("690"));
  notch->findChild<QPushButton*>()->click();
  auto kfShown = [&](const QString& text) {
    return PumpUntil([&] {
      for (const QLabel* label : notch->findChildren<QLabel*>()) {
        if (label->text() == text)
          return true;
      }
      return false;
    });
  };
  EXPECT_TRUE(kfShown(QStringLiteral("Kf : 1.58")));

  QWidget* form = nullptr;
  for (QObject* child : notch->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && widget->isVisible() &&
                                                      widget->size() == notch->size())
      form = widget;
  }
  ASSERT_NE(form, nullptr) << "no child as large as the window";
  MaximizeAndRestore(notch, form, false);
  EXPECT_EQ(notch->size(), QSize(380, 480));
  EXPECT_TRUE(kfShown(QStringLiteral("Kf : 1.58")));

  // Only the application's end quits it; the test ends it by hand.
  for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
    if (live != window)
      live->Quit();
  }
}

// The safety-factor window, the second item of the Fatigue menu, is a
// decorated window of its own at its own size, computes the reference
// section from the main window's result, and when maximized takes the
// compositor's size with its form unchanged.
TEST_F(WaylandTest, TheSafetyWindowIsDecoratedCalculatesAndAMaximizedOneKeepsItsForm)
{
  ASSERT_TRUE(PumpUntil([&] { return MainWindow()->isExposed(); }));
  Menu(kModelMenu)->actions()[ModelItem(BendingModel())]->trigger();
  Settle();
  ASSERT_EQ(CalculatedLabel("0.1", "1.2"), QStringLiteral("Kt : 1.67"));
  Menu(kFatigueMenu)->actions()[1]->trigger();
  QWidget* safety = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->windowTitle() == QStringLiteral("Fatigue safety factor") &&
          top->windowHandle() != nullptr && top->windowHandle()->isExposed())
        safety = top;
    }
    return safety != nullptr;
  }));
  EXPECT_EQ(safety->size(), QSize(567, 660));
  EXPECT_TRUE(HasTitleBar(safety->windowHandle()));
  const auto fields = safety->findChildren<QLineEdit*>();
  ASSERT_EQ(fields.size(), 9);  // the eight and target n
  const char* texts[] = {"30", "690", "580", "20", "150", "0", "0", "120"};
  for (int i = 0; i < 8; i++)
    fields[i]->setText(QString::fromUtf8(texts[i]));
  QComboBox* reliability = safety->findChildren<QComboBox*>().value(1);
  ASSERT_NE(reliability, nullptr);
  reliability->setCurrentIndex(3);
  emit reliability->activated(3);
  safety->findChild<QPushButton*>()->click();
  auto shown = [&](const QString& text) {
    return PumpUntil([&] {
      for (const QLabel* label : safety->findChildren<QLabel*>()) {
        if (label->text() == text)
          return true;
      }
      return false;
    });
  };
  EXPECT_TRUE(shown(QStringLiteral("n Goodman : 1.88")));
  EXPECT_TRUE(shown(QStringLiteral("n yield : 5.67")));

  if (const char* shots = std::getenv("TARVEX_WESTON_SHOT_DIR")) {
    safety->repaint();
    FlushGuiEvents();
    const std::string command =
        std::string("cd '") + shots + "' && weston-screenshooter >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  QWidget* form = nullptr;
  for (QObject* child : safety->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && widget->isVisible() &&
                                                      widget->size() == safety->size())
      form = widget;
  }
  ASSERT_NE(form, nullptr) << "no child as large as the window";
  MaximizeAndRestore(safety, form, false);
  EXPECT_EQ(safety->size(), QSize(567, 660));
  EXPECT_TRUE(shown(QStringLiteral("n Goodman : 1.88")));

  // Only the application's end quits it; the test ends it by hand.
  for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
    if (live != window)
      live->Quit();
  }
}

// The note about the models (66 lines, 894 px of text) is taller than the
// output (768 px, less weston's panel), which the program cannot see: its
// window, frame included, takes at most 80 % of the output's height, its
// text scrolls and its Ok button lies inside the window. Opened from the
// main window while the notch-factor window was the last one shown, it still
// belongs to the main window.
TEST_F(WaylandTest, TheTallNoteFitsTheOutputWithOkOnItAndBelongsToItsWindow)
{
  ASSERT_TRUE(PumpUntil([&] { return MainWindow()->isExposed(); }));
  Menu(kFatigueMenu)->actions()[0]->trigger();
  ASSERT_TRUE(PumpUntil([&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->windowTitle() == QString::fromUtf8(be_locale->GetString("Notch factor Kf")) &&
          top->windowHandle() != nullptr && top->windowHandle()->isExposed())
        return true;
    }
    return false;
  }));

  Menu(kModelMenu)->actions()[8]->trigger();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  QWidget* alertWindow = box->window();
  QWindow* alert = alertWindow->windowHandle();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return alert->isExposed(); }));
  EXPECT_EQ(alert->title(), QString::fromUtf8(be_locale->GetString("About the models")));
  EXPECT_EQ(alert->transientParent(), MainWindow());

  const QScreen* output = alert->screen();
  ASSERT_NE(output, nullptr);
  const QMargins frame = alert->frameMargins();
  EXPECT_TRUE(HasTitleBar(alert));
  const int framedHeight = alertWindow->height() + frame.top() + frame.bottom();
  EXPECT_LE(framedHeight, output->geometry().height() * 8 / 10);
  EXPECT_GT(framedHeight, output->geometry().height() / 2) << "the note uses the room it has";
  EXPECT_NE(box->findChild<QWidget*>(QStringLiteral("BAlertScroll")), nullptr)
      << "the text scrolls";
  QAbstractButton* ok = box->buttons().value(0);
  ASSERT_NE(ok, nullptr);
  const QRect okInWindow(ok->mapTo(alertWindow, QPoint(0, 0)), ok->size());
  EXPECT_TRUE(alertWindow->rect().contains(okInWindow))
      << "Ok at " << okInWindow.y() << ".." << okInWindow.bottom() << " of "
      << alertWindow->height();

  // A screenshot of the output on request, for a look at it.
  if (const char* shots = std::getenv("TARVEX_WESTON_SHOT_DIR")) {
    alertWindow->repaint();
    FlushGuiEvents();
    const std::string command =
        std::string("cd '") + shots + "' && weston-screenshooter >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  ok->click();
  EXPECT_TRUE(PumpUntil([] { return CurrentAlert() == nullptr; }));
  for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
    if (live != window)
      live->Quit();
  }
}

// What the title bar's close button and the compositor's close request do;
// the application then ends its loop and the program returns 0.
TEST(WaylandProgram, ClosingTheWindowEndsTheProgramWithStatusZero)
{
  EXPECT_EXIT(std::exit(RunAndCloseOnce()), testing::ExitedWithCode(0), "^$");
}

}  // namespace

int RunAndCloseOnce()
{
  auto* window = new TarvexWindow(BRect(20, 20, 400, 390));
  QPointer<QWidget> widget = WindowWidgetOf(window);
  // A close that is lost would leave the loop running: end with 3. The bound
  // only tells a lost close from a slow start (the window waits up to kWaitMs
  // to be exposed); it stays below the close loop's bound for a hang at exit.
  QTimer::singleShot(50000, [] { std::_Exit(3); });
  QTimer::singleShot(0, [widget] {
    // The widget gets its window once its first frame is drawn.
    PumpUntil([&] {
      return widget && widget->windowHandle() && widget->windowHandle()->isExposed();
    });
    if (widget && widget->windowHandle())
      widget->windowHandle()->close();
  });
  be_app->Run();
  delete be_app;
  return 0;
}
