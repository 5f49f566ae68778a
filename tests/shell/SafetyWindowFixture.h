// The safety-factor window opened from the real main window, for tests that
// use both as a user would: open it, send it the main window's results, type
// into its eight fields, choose its pop-ups, units and criterion, press its
// Calculate! and read its lines and diagram. The tests say what to check;
// this only drives and waits.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <string>
#include <vector>

#include "RealWindowFixture.h"
#include "shell/SafetyLayout.h"

namespace safety_testing {

using namespace kit_testing;

constexpr const char* kSafetyTitle = "Fatigue safety factor";

class SafetyWindowFixture : public RealWindowFixture {
protected:
  void TearDown() override
  {
    // Only the application's end quits the other windows; a test ends them
    // by hand.
    auto& registry = BPrivate::WindowRegistry::Instance();
    for (BWindow* live : registry.LiveWindows()) {
      if (live != window)
        live->Quit();
    }
    EXPECT_TRUE(PumpUntil([&] { return registry.LiveWindows().size() <= 1; }));
    safety = nullptr;
    RealWindowFixture::TearDown();
  }

  static std::vector<BWindow*> SafetyWindows()
  {
    std::vector<BWindow*> found;
    for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
      if (std::string(live->Name()) == kSafetyTitle)
        found.push_back(live);
    }
    return found;
  }

  // Chooses Fatigue > Safety factor n… and waits until the window shows.
  void OpenSafety()
  {
    Menu(kFatigueMenu)->actions()[1]->trigger();
    ASSERT_TRUE(PumpUntil([&] { return !SafetyWindows().empty(); }));
    safety = SafetyWindows().front();
    ASSERT_TRUE(PumpUntil([&] {
      QWidget* widget = WindowWidgetOf(safety);
      return widget != nullptr && widget->isVisible();
    }));
    SettleSafety();
    diagram = safety->FindView(kSafetyChartName);
    ASSERT_NE(diagram, nullptr);
  }

  void SettleSafety() { SettleWindow(safety); }

  // The main window's result for the model at index model, then Calculate!,
  // and the safety window has handled what it was sent.
  void MainResult(int model, const std::string& radiusRatio, const std::string& diameterRatio)
  {
    Menu(kModelMenu)->actions()[model]->trigger();
    Settle();
    Enter(radiusRatio, diameterRatio);
    PressCalculate();
    if (safety != nullptr)
      SettleSafety();
  }

  // The field at index in form order (d, Sut, Sy, T, Ma, Mm, Ta, Tm).
  QLineEdit* SafetyField(int index)
  {
    return WidgetOf(safety->FindView(kSafetyFieldNames[index]))->findChild<QLineEdit*>();
  }
  // Types the eight texts into the fields.
  void Type(const std::array<const char*, 8>& texts)
  {
    for (int i = 0; i < 8; i++)
      SafetyField(i)->setText(QString::fromUtf8(texts[static_cast<size_t>(i)]));
  }
  QComboBox* PopUp(const char* name)
  {
    return WidgetOf(safety->FindView(name))->findChild<QComboBox*>();
  }
  // Chooses the item at index as the user does.
  void ChooseItem(const char* popUp, int index)
  {
    QComboBox* box = PopUp(popUp);
    box->setCurrentIndex(index);
    emit box->activated(index);
    SettleSafety();
  }
  QLabel* LineLabel(int index)
  {
    return qobject_cast<QLabel*>(WidgetOf(safety->FindView(kSafetyLineNames[index])));
  }
  QString Line(int index) { return LineLabel(index)->text(); }
  // Waits until line index shows text; true if it does.
  bool Shows(int index, const std::string& text)
  {
    return PumpUntil([&] { return Line(index) == QString::fromStdString(text); });
  }
  void ClickSafetyCalculate()
  {
    WidgetOf(safety->FindView(kSafetyBoxName))->findChild<QPushButton*>()->click();
  }
  void PressSafetyCalculate()
  {
    ClickSafetyCalculate();
    SettleSafety();
  }
  QMenu* SafetyMenu(int index)
  {
    auto* bar = qobject_cast<QMenuBar*>(WidgetOf(safety->FindView(kSafetyMenuBarName)));
    return bar->actions().at(index)->menu();
  }
  void ChooseUnits(int index)
  {
    SafetyMenu(0)->actions().at(index)->trigger();
    SettleSafety();
  }
  void ChooseCriterion(int index)
  {
    SafetyMenu(1)->actions().at(index)->trigger();
    SettleSafety();
  }

  BWindow* safety = nullptr;
  BView* diagram = nullptr;
};

}  // namespace safety_testing
