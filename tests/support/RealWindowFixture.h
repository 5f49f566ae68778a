// The real TarvexWindow, built by its own constructor, for tests that use it
// as a user would: press its button, type into its fields, open its menus and
// read the result label, alerts and chart pixels. The tests say what to check;
// this only builds the window, finds its parts and waits. Slow runs (the
// sanitizer builds under load) may give a longer bound to the constructor.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <string>

#include "KitTesting.h"
#include "ModelMenuItems.h"
#include "shell/View.h"
#include "shell/FormLayout.h"
#include "shell/Window.h"
#include "drawing/AreaNames.h"
#include "platform/internal/threads/WindowRegistry.h"

class RealWindowFixture : public testing::Test {
protected:
  // waitMs bounds every wait for the window.
  explicit RealWindowFixture(int waitMs = kit_testing::kWaitMs) : fWaitMs(waitMs) {}

  void SetUp() override
  {
    window = new TarvexWindow(BRect(20, 20, 400, 390), models);
    windowWidget = kit_testing::WindowWidgetOf(window);
    chart = window->FindView(kChartAreaName);
    ASSERT_NE(chart, nullptr);
    // The first repaint has happened once the Kt axis shows; the window
    // appears with it and asks for the focus, which a Wayland compositor may
    // not grant.
    ASSERT_TRUE(kit_testing::PumpUntil([&] { return IsBlack(Chart(30, 100)); }, fWaitMs));
    ASSERT_TRUE(kit_testing::PumpUntil([&] { return windowWidget->isVisible(); }, fWaitMs));
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
      ASSERT_TRUE(kit_testing::PumpUntil(
          [&] { return QApplication::activeWindow() == windowWidget; }, fWaitMs));
    }
  }

  void TearDown() override
  {
    auto& registry = BPrivate::WindowRegistry::Instance();
    if (registry.HasLiveWindows())
      window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(kit_testing::PumpUntil([&] { return !registry.HasLiveWindows(); }, fWaitMs));
    registry.JoinFinished();
    EXPECT_TRUE(kit_testing::PumpUntil([&] { return windowWidget.isNull(); }, fWaitMs));
  }

  static bool IsBlack(rgb_color c) { return c.red < 90 && c.green < 90 && c.blue < 90; }
  static bool IsGreen(rgb_color c) { return c.green > 120 && c.red < 90 && c.green > c.blue + 60; }
  // What the screen shows of the chart; kit_testing::kNoPixel (neither black
  // nor green) before the first repaint has been published.
  rgb_color Chart(int x, int y) { return kit_testing::PublishedPixel(chart, x, y); }
  QImage ChartImage() { return kit_testing::PublishedImage(chart); }

  QLineEdit* Field(const char* name)
  {
    return kit_testing::WidgetOf(window->FindView(name))->findChild<QLineEdit*>();
  }
  QLabel* ResultLabel()
  {
    return qobject_cast<QLabel*>(kit_testing::WidgetOf(window->FindView(kResultLabelName)));
  }
  std::string ResultText() { return ResultLabel()->text().toStdString(); }
  QPushButton* CalculateButton()
  {
    return kit_testing::WidgetOf(window->FindView(kBoxName))->findChild<QPushButton*>();
  }
  // The main window's menus, in the menu bar's order.
  enum { kFileMenu = 0, kModelMenu = 1, kFatigueMenu = 2, kAboutMenu = 3 };
  QMenu* Menu(int index)
  {
    auto* bar = qobject_cast<QMenuBar*>(kit_testing::WidgetOf(window->FindView(kMenuBarName)));
    return bar->actions().at(index)->menu();
  }

  // The Model menu's items, from the model list (ModelMenuItems.h).
  static int ModelItem(const NotchModel& model, NotchModelList models = NotchModels())
  {
    return ModelMenuItem(model, models);
  }
  static int AboutModelsItem(NotchModelList models = NotchModels())
  {
    return AboutModelsMenuItem(models);
  }

  void Enter(const std::string& radiusRatio, const std::string& diameterRatio)
  {
    Field(kRadiusRatioFieldName)->setText(QString::fromStdString(radiusRatio));
    Field(kDiameterRatioFieldName)->setText(QString::fromStdString(diameterRatio));
  }

  // Presses Calculate! and waits until the window has handled it.
  void PressCalculate()
  {
    CalculateButton()->click();
    Settle();
  }

  // Waits for the one warning alert a rejected calculation shows, checks its
  // title, message, icon and single "Ok" button, and presses Ok.
  void ExpectWarningAndDismiss(const char* title, const char* message)
  {
    QMessageBox* box = kit_testing::WaitForAlert(fWaitMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8(title));
    EXPECT_EQ(box->text(), QString::fromUtf8(message));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("Ok"));
    box->buttons()[0]->click();
    Settle();
  }

  // Waits until the window thread has handled everything posted so far and
  // the GUI thread has shown what it published (kit_testing::SettleWindow).
  void Settle() { kit_testing::SettleWindow(window, fWaitMs); }

  // The models the window offers; a test may set another list before SetUp.
  NotchModelList models = NotchModels();
  TarvexWindow* window = nullptr;
  QPointer<QWidget> windowWidget;
  BView* chart = nullptr;

private:
  int fWaitMs;
};
