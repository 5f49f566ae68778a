// The notch-factor window opened from the real main window, for tests that
// use both as a user would: open it, send it the main window's results, type
// into its fields, press its Calculate!, choose its units and read its lines
// and chart pixels. The tests say what to check; this only drives and waits.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "RealWindowFixture.h"
#include "drawing/ChartMapping.h"
#include "platform/GraphicsDefs.h"
#include "shell/NotchLayout.h"

namespace notch_testing {

using namespace kit_testing;

constexpr const char* kNotchTitle = "Notch factor Kf";

// Neuber's constant after Shigley for bending or axial force in mm and MPa,
// written out here apart from the code under test.
inline double RootOfNeuberConstant(double strength)
{
  return 1.24 - 2.25e-3 * strength + 1.60e-6 * strength * strength -
         4.11e-10 * strength * strength * strength;
}

inline double ExpectedKf(double kt, double radius, double strength)
{
  const double q = 1 / (1 + RootOfNeuberConstant(strength) / std::sqrt(radius));
  return 1 + q * (kt - 1);
}

inline QString Accessible(QWidget* widget, QAccessible::Text what)
{
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(what) : QStringLiteral("<no interface>");
}

inline bool IsBlue(rgb_color c)
{
  return c.blue > 150 && c.red < 110 && c.green < 110;
}

class NotchWindowFixture : public RealWindowFixture {
protected:
  void TearDown() override
  {
    if (notch != nullptr) {
      // Only the application's end quits it; a test ends it by hand.
      BWindow* ending = notch;
      notch->Quit();
      EXPECT_TRUE(PumpUntil([&] { return !IsLive(ending); }));
      notch = nullptr;
    }
    RealWindowFixture::TearDown();
  }

  static bool IsLive(const BWindow* window)
  {
    for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
      if (live == window)
        return true;
    }
    return false;
  }

  static std::vector<BWindow*> NotchWindows()
  {
    std::vector<BWindow*> found;
    for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
      if (std::string(live->Name()) == kNotchTitle)
        found.push_back(live);
    }
    return found;
  }

  // Chooses Fatigue > Notch factor Kf… and waits until the window shows.
  void OpenNotch()
  {
    Menu(kFatigueMenu)->actions()[0]->trigger();
    ASSERT_TRUE(PumpUntil([&] { return !NotchWindows().empty(); }));
    notch = NotchWindows().front();
    ASSERT_TRUE(PumpUntil([&] {
      QWidget* widget = WindowWidgetOf(notch);
      return widget != nullptr && widget->isVisible();
    }));
    SettleNotch();
    notchChart = notch->FindView(kNotchChartName);
    ASSERT_NE(notchChart, nullptr);
  }

  // The notch window at rest: what it was sent handled, and what it handed
  // the GUI thread done.
  void SettleNotch() { SettleWindow(notch); }

  // The main window's result: the model at index model, the ratios, then
  // Calculate!, and the notch window has handled what it was sent.
  void MainResult(int model, const std::string& radiusRatio, const std::string& diameterRatio)
  {
    Menu(kModelMenu)->actions()[model]->trigger();
    Settle();
    Enter(radiusRatio, diameterRatio);
    PressCalculate();
    if (notch != nullptr)
      SettleNotch();
  }

  QLineEdit* NotchField(const char* name)
  {
    return WidgetOf(notch->FindView(name))->findChild<QLineEdit*>();
  }
  void Type(const std::string& diameter, const std::string& strength)
  {
    NotchField(kNotchDiameterFieldName)->setText(QString::fromStdString(diameter));
    NotchField(kNotchStrengthFieldName)->setText(QString::fromStdString(strength));
  }
  QString Line(const char* name)
  {
    return qobject_cast<QLabel*>(WidgetOf(notch->FindView(name)))->text();
  }
  // Waits until the line shows text; true if it does.
  bool Shows(const char* name, const char* text)
  {
    return PumpUntil([&] { return Line(name) == QString::fromUtf8(text); });
  }
  // Presses Calculate!; an alert it shows is left open.
  void ClickNotchCalculate()
  {
    WidgetOf(notch->FindView(kNotchBoxName))->findChild<QPushButton*>()->click();
  }
  // Presses Calculate! and waits until the window has handled it.
  void PressNotchCalculate()
  {
    ClickNotchCalculate();
    SettleNotch();
  }
  QMenu* UnitsMenu()
  {
    auto* bar = qobject_cast<QMenuBar*>(WidgetOf(notch->FindView(kNotchMenuBarName)));
    return bar->actions().at(0)->menu();
  }
  void ChooseUnits(int index)
  {
    UnitsMenu()->actions().at(index)->trigger();
    SettleNotch();
  }
  rgb_color NotchChart(int x, int y) { return PublishedPixel(notchChart, x, y); }
  bool BlueNear(int x, double kf, const KtAxis& axis)
  {
    const int row = static_cast<int>(std::lround(kChartOriginY - PixelsPerKt(axis) * kf));
    for (int y = row - 1; y <= row + 1; y++) {
      if (IsBlue(NotchChart(x, y)))
        return true;
    }
    return false;
  }

  BWindow* notch = nullptr;
  BView* notchChart = nullptr;
};

}  // namespace notch_testing
