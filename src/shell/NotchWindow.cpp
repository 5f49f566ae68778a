#include "shell/NotchWindow.h"

#include "model/CalculateCommand.h"
#include "model/ChartExtrapolation.h"
#include "model/LoadModels.h"
#include "model/TextKey.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "shell/NotchLayout.h"
#include "shell/NotchView.h"

namespace {

constexpr float kGapBetweenWindows = 10;

// Axial force and bending share Neuber's fit; torsion has its own.
NotchLoad NotchLoadOf(LoadCase load)
{
  return load == LoadCase::kTorsion ? NotchLoad::kTorsion : NotchLoad::kBendingOrAxial;
}

void AddModel(BMessage& message, const LoadModel& model)
{
  message.AddInt32("geometry", static_cast<int32>(model.geometry));
  message.AddInt32("load", static_cast<int32>(model.load));
}

}  // namespace

BMessage NotchResultMessage(const CalculateOutcome& outcome)
{
  BMessage message(MSG_NOTCH_KT_RESULT);
  message.AddDouble("r/d", outcome.ratios.radiusRatio);
  message.AddDouble("D/d", outcome.ratios.diameterRatio);
  message.AddDouble("Kt", outcome.kt);
  AddModel(message, *outcome.model);
  return message;
}

BMessage NotchClearedMessage(const LoadModel& model)
{
  BMessage message(MSG_NOTCH_KT_CLEARED);
  AddModel(message, model);
  return message;
}

const LoadModel* NotchMessageModel(const BMessage& message)
{
  int32 geometry = 0;
  int32 load = 0;
  if (message.FindInt32("geometry", &geometry) != B_OK || message.FindInt32("load", &load) != B_OK)
    return nullptr;
  for (const LoadModel* model : LoadModels()) {
    if (static_cast<int32>(model->geometry) == geometry && static_cast<int32>(model->load) == load)
      return model;
  }
  return nullptr;
}

BRect NotchWindowFrame(BRect mainContent, BRect mainDecorated)
{
  const float borderLeft = mainContent.left - mainDecorated.left;
  const float left = mainDecorated.right + 1 + kGapBetweenWindows + borderLeft;
  const float top = mainContent.top;
  return BRect(left, top, left + kNotchWindowWidth - 1, top + kNotchWindowHeight - 1);
}

NotchWindow::NotchWindow(BRect frame)
    : BWindow(frame, be_locale->GetString("Notch factor Kf"), B_TITLED_WINDOW, B_NOT_RESIZABLE,
              B_CURRENT_WORKSPACE)
{
  fView = new NotchView(MainViewFrame(frame), kNotchViewName);
  fView->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  AddChild(fView);

  BMenuBar* bar = new BMenuBar(kMenuBarFrame, kNotchMenuBarName,
                               B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
  AddChild(bar);
  BMenu* units = new BMenu(be_locale->GetString("Units"), B_ITEMS_IN_COLUMN);
  units->SetRadioMode(true);
  bar->AddItem(units);
  fMillimetreItem = new BMenuItem(
      be_locale->GetString(NotchUnitsOf(UnitSystem::kMillimetreMegapascal).menuLabel),
      new BMessage(MSG_NOTCH_UNITS_MILLIMETRE), 0, 0);
  fInchItem = new BMenuItem(be_locale->GetString(NotchUnitsOf(UnitSystem::kInchKpsi).menuLabel),
                            new BMessage(MSG_NOTCH_UNITS_INCH), 0, 0);
  units->AddItem(fMillimetreItem);
  units->AddItem(fInchItem);
  fMillimetreItem->SetMarked(true);
}

void NotchWindow::MessageReceived(BMessage* message)
{
  switch (message->what) {
    case MSG_NOTCH_KT_RESULT: {
      const LoadModel* model = NotchMessageModel(*message);
      KtResult result{};
      if (model == nullptr || message->FindDouble("r/d", &result.radiusRatio) != B_OK ||
          message->FindDouble("D/d", &result.diameterRatio) != B_OK ||
          message->FindDouble("Kt", &result.kt) != B_OK)
        return;
      result.load = NotchLoadOf(model->load);
      result.belowChartsSmallestFillet = BelowChartsSmallestFillet(
          *model, RatioPair{result.radiusRatio, result.diameterRatio});
      fView->SetMainResult(*model, result);
      return;
    }
    case MSG_NOTCH_KT_CLEARED:
      if (const LoadModel* model = NotchMessageModel(*message))
        fView->ClearMainResult(*model);
      return;
    case MSG_NOTCH_ACTIVATE:
      Show();
      Activate();
      return;
    case MSG_NOTCH_CALCULATE:
      fView->Calculate();
      return;
    case MSG_NOTCH_UNITS_MILLIMETRE:
      fMillimetreItem->SetMarked(true);
      fView->SetUnits(UnitSystem::kMillimetreMegapascal);
      return;
    case MSG_NOTCH_UNITS_INCH:
      fInchItem->SetMarked(true);
      fView->SetUnits(UnitSystem::kInchKpsi);
      return;
    case MSG_NOTCH_COPY_RESULT:
      fView->CopyResult();
      return;
    case MSG_NOTCH_COPY_CHART:
      fView->CopyChart();
      return;
    case MSG_NOTCH_SAVE_CHART:
      fView->SaveChart();
      return;
  }
  BWindow::MessageReceived(message);
}

bool NotchWindow::QuitRequested()
{
  Hide();
  return false;
}
