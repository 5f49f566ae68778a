#include "shell/NotchWindow.h"

#include <string>

#include "model/CalculateCommand.h"
#include "model/ChartExtrapolation.h"
#include "model/TextKey.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "shell/MenuTriggers.h"
#include "shell/NotchLayout.h"
#include "shell/NotchView.h"
#include "shell/ShellForm.h"

namespace {

constexpr float kGapBetweenWindows = 10;

// Axial force and bending share Neuber's fit; torsion has its own.
NotchLoad NotchLoadOf(LoadCase load)
{
  return load == LoadCase::kTorsion ? NotchLoad::kTorsion : NotchLoad::kBendingOrAxial;
}

void AddModel(BMessage& message, const NotchModel& model)
{
  message.AddString("model", model.identity);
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

BMessage NotchClearedMessage(const NotchModel& model)
{
  BMessage message(MSG_NOTCH_KT_CLEARED);
  AddModel(message, model);
  return message;
}

const NotchModel* NotchMessageModel(const BMessage& message, NotchModelList models)
{
  std::string identity;
  if (message.FindString("model", &identity) != B_OK)
    return nullptr;
  return FindNotchModel(models, identity);
}

BRect NotchWindowFrame(BRect mainContent, BRect mainDecorated)
{
  const float borderLeft = mainContent.left - mainDecorated.left;
  const float left = mainDecorated.right + 1 + kGapBetweenWindows + borderLeft;
  const float top = mainContent.top;
  return BRect(left, top, left + kNotchWindowWidth - 1, top + kNotchWindowHeight - 1);
}

NotchWindow::NotchWindow(BRect frame, NotchModelList models)
    : BWindow(frame, be_locale->GetString("Notch factor Kf"), B_TITLED_WINDOW, B_NOT_RESIZABLE,
              B_CURRENT_WORKSPACE),
      fModels(models)
{
  fView = new NotchView(MainViewFrame(frame), kNotchViewName);
  fView->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  AddChild(fView);

  BMenuBar* bar = new BMenuBar(kMenuBarFrame, kNotchMenuBarName,
                               B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
  AddChild(bar);
  BMenu* units = NewMenu(TextKey("Units"));
  units->SetRadioMode(true);
  bar->AddItem(units);
  fMillimetreItem = NewMenuItem(NotchUnitsOf(UnitSystem::kMillimetreMegapascal).menuLabel,
                                new BMessage(MSG_NOTCH_UNITS_MILLIMETRE));
  fInchItem = NewMenuItem(NotchUnitsOf(UnitSystem::kInchKpsi).menuLabel,
                          new BMessage(MSG_NOTCH_UNITS_INCH));
  units->AddItem(fMillimetreItem);
  units->AddItem(fInchItem);
  fMillimetreItem->SetMarked(true);

  // Ctrl+W closes (hides) the window as its close button does; Ctrl+Q ends
  // the program from here as the main window's close button does.
  AddShortcut('W', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED));
  AddShortcut('Q', B_COMMAND_KEY, new BMessage(MSG_NOTCH_QUIT_APPLICATION));

}

void NotchWindow::MessageReceived(BMessage* message)
{
  switch (message->what) {
    case MSG_NOTCH_KT_RESULT: {
      const NotchModel* model = NotchMessageModel(*message, fModels);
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
      if (const NotchModel* model = NotchMessageModel(*message, fModels))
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
    case MSG_NOTCH_QUIT_APPLICATION:
      be_app->PostMessage(B_QUIT_REQUESTED);
      return;
  }
  if (DispatchExportCommand(message->what, kNotchFormCommands, *fView))
    return;
  BWindow::MessageReceived(message);
}

bool NotchWindow::QuitRequested()
{
  Hide();
  return false;
}
