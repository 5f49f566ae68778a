#include "shell/SafetyWindow.h"

#include "model/SafetyChoices.h"
#include "model/SafetyUnits.h"
#include "model/TextKey.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "shell/MenuTriggers.h"
#include "shell/NotchLayout.h"
#include "shell/NotchWindow.h"
#include "shell/SafetyLayout.h"
#include "shell/SafetyView.h"
#include "shell/ShellForm.h"

namespace {

// The step from the notch-factor window's place: about a title bar.
constexpr float kCascade = 28;

}  // namespace

BRect SafetyWindowFrame(BRect mainContent, BRect mainDecorated)
{
  const BRect notch = NotchWindowFrame(mainContent, mainDecorated);
  const float left = notch.left + kCascade;
  const float top = notch.top + kCascade;
  return BRect(left, top, left + kSafetyWindowWidth - 1, top + kSafetyWindowHeight - 1);
}

SafetyWindow::SafetyWindow(BRect frame, NotchModelList models, BMessenger mainWindow)
    : BWindow(frame, be_locale->GetString("Fatigue safety factor"), B_TITLED_WINDOW,
              B_NOT_RESIZABLE, B_CURRENT_WORKSPACE),
      fModels(models),
      fMainWindow(mainWindow)
{
  fView = new SafetyView(MainViewFrame(frame), kSafetyViewName);
  fView->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  AddChild(fView);
  _BuildMenus();

  // Ctrl+W closes (hides) the window as its close button does; Ctrl+Q ends
  // the program from here as the main window's close button does.
  AddShortcut('W', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED));
  AddShortcut('Q', B_COMMAND_KEY, new BMessage(MSG_SAFETY_QUIT_APPLICATION));
}

void SafetyWindow::_BuildMenus()
{
  BMenuBar* bar = new BMenuBar(kMenuBarFrame, kSafetyMenuBarName,
                               B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_ITEMS_IN_ROW, true);
  AddChild(bar);

  BMenu* units = NewMenu(TextKey("Units"));
  units->SetRadioMode(true);
  bar->AddItem(units);
  fMillimetreItem = NewMenuItem(TextKey("mm, MPa"), new BMessage(MSG_SAFETY_UNITS_MILLIMETRE));
  fInchItem = NewMenuItem(TextKey("in, kpsi"), new BMessage(MSG_SAFETY_UNITS_INCH));
  units->AddItem(fMillimetreItem);
  units->AddItem(fInchItem);
  fMillimetreItem->SetMarked(true);

  BMenu* criteria = NewMenu(TextKey("Criterion"));
  criteria->SetRadioMode(true);
  bar->AddItem(criteria);
  for (int i = 0; i < 4; i++) {
    BMessage* message = new BMessage(MSG_SAFETY_CRITERION);
    message->AddInt32("criterion", i);
    fCriterionItems[i] = NewMenuItem(CriterionLabel(kCriteria[i]), message);
    criteria->AddItem(fCriterionItems[i]);
    if (kCriteria[i] == kDefaultCriterion)
      fCriterionItems[i]->SetMarked(true);
  }
}

void SafetyWindow::MessageReceived(BMessage* message)
{
  switch (message->what) {
    case MSG_NOTCH_KT_RESULT: {
      const NotchModel* model = NotchMessageModel(*message, fModels);
      NotchSection notch{};
      if (model == nullptr || message->FindDouble("r/d", &notch.radiusRatio) != B_OK ||
          message->FindDouble("D/d", &notch.diameterRatio) != B_OK)
        return;
      notch.geometry = model->geometry;
      fView->SetMainResult(*model, notch);
      return;
    }
    case MSG_NOTCH_KT_CLEARED:
      if (const NotchModel* model = NotchMessageModel(*message, fModels))
        fView->ClearMainResult(model->geometry);
      return;
    case MSG_SAFETY_ACTIVATE:
      Show();
      Activate();
      return;
    case MSG_SAFETY_CALCULATE:
      fView->Calculate();
      return;
    case MSG_SAFETY_SMALLEST_RADIUS:
      _SendDesign();
      return;
    case MSG_SAFETY_SMALLEST_DIAMETER:
      fView->SmallestDiameter();
      return;
    case MSG_SAFETY_UNITS_MILLIMETRE:
      fMillimetreItem->SetMarked(true);
      fView->SetUnits(UnitSystem::kMillimetreMegapascal);
      return;
    case MSG_SAFETY_UNITS_INCH:
      fInchItem->SetMarked(true);
      fView->SetUnits(UnitSystem::kInchKpsi);
      return;
    case MSG_SAFETY_CRITERION: {
      int32 index = 0;
      if (message->FindInt32("criterion", &index) != B_OK || index < 0 || index >= 4)
        return;
      fCriterionItems[index]->SetMarked(true);
      fView->SetCriterion(kCriteria[index]);
      return;
    }
    case MSG_SAFETY_QUIT_APPLICATION:
      be_app->PostMessage(B_QUIT_REQUESTED);
      return;
  }
  if (DispatchExportCommand(message->what, kSafetyFormCommands, *fView))
    return;
  BWindow::MessageReceived(message);
}

// The design goes to the main window as the texts of its two fields, as the
// notch-factor window's does; its Calculate! then sends the result here as
// any result, and this window shows n for it.
void SafetyWindow::_SendDesign()
{
  const std::optional<SafetyDesignRequest> design = fView->SmallestRadius();
  if (!design)
    return;
  BMessage message(MSG_CALCULATE_DESIGN);
  message.AddString("r/d", design->radiusRatioText.c_str());
  message.AddString("D/d", design->diameterRatioText.c_str());
  message.AddString("model", design->model->identity);
  AddDesign(message, DesignMark{kSafetyDesign, design->target});
  fMainWindow.SendMessage(&message);
}

bool SafetyWindow::QuitRequested()
{
  Hide();
  return false;
}
