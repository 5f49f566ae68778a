#include "shell/SafetyWindow.h"

#include <iterator>
#include <optional>

#include "model/SafetyChoices.h"
#include "model/SafetyUnits.h"
#include "model/TextKey.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/Messenger.h"
#include "shell/CalculationMessages.h"
#include "shell/MenuTriggers.h"
#include "shell/NotchLayout.h"
#include "shell/NotchWindow.h"
#include "shell/SafetyLayout.h"
#include "shell/SafetyView.h"
#include "shell/SectionMessages.h"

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
      fOpen = true;
      ShowOpen(*this, fOpen);
      return;
    case MSG_CALCULATION_COLLECT:
      AnswerSectionRequest(*message, _Section(), fOpen, [this] { return fView->Report(); });
      return;
    case MSG_CALCULATION_RESTORE:
      if (const std::optional<SectionState> section =
              TakeSection(*message, kSafetyFactorSectionKey))
        _Restore(*section);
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
      _SetUnits(UnitSystem::kMillimetreMegapascal);
      return;
    case MSG_SAFETY_UNITS_INCH:
      _SetUnits(UnitSystem::kInchKpsi);
      return;
    case MSG_SAFETY_CRITERION: {
      int32 index = 0;
      if (message->FindInt32("criterion", &index) != B_OK || index < 0 || index >= 4)
        return;
      _SetCriterion(kCriteria[index]);
      return;
    }
  }
  if (DispatchFatigueCommand(message->what, MSG_SAFETY_QUIT_APPLICATION, kSafetyFormCommands,
                             *fView))
    return;
  BWindow::MessageReceived(message);
}

// The design goes to the main window as the texts of its two fields, as the
// notch-factor window's does; its Calculate! then sends the result here as
// any result, and this window shows n for it.
void SafetyWindow::_SendDesign()
{
  if (const std::optional<DesignRequest> design = fView->SmallestRadius())
    SendDesign(fMainWindow, *design, kSafetyDesign);
}

bool SafetyWindow::QuitRequested()
{
  fOpen = false;
  Hide();
  return false;
}

void SafetyWindow::_SetUnits(UnitSystem units)
{
  (units == UnitSystem::kInchKpsi ? fInchItem : fMillimetreItem)->SetMarked(true);
  fView->SetUnits(units);
}

void SafetyWindow::_SetCriterion(Criterion criterion)
{
  for (size_t i = 0; i < std::size(kCriteria); i++) {
    if (kCriteria[i] == criterion)
      fCriterionItems[i]->SetMarked(true);
  }
  fView->SetCriterion(criterion);
}

// The texts in the order of the section's layout, the target n last; the
// choices in its order: surface, reliability, criterion.
SectionState SafetyWindow::_Section() const
{
  SectionState section = DefaultSection(*SectionWithKey(kSafetyFactorSectionKey));
  section.open = fOpen;
  for (size_t i = 0; i < section.texts.size() && i < static_cast<size_t>(SafetyView::kFieldCount); i++)
    section.texts[i] = fView->FieldText(static_cast<int>(i));
  section.units = UnitSystemKey(fView->Units());
  if (section.choices.size() == 3) {
    section.choices[0] = SurfaceKey(fView->ChosenSurface());
    section.choices[1] = ReliabilityKey(fView->ChosenReliability());
    section.choices[2] = CriterionKey(fView->ChosenCriterion());
  }
  return section;
}

// As the notch-factor window's: the units first, so that the texts as saved
// replace what they convert; the main window's next result, or Calculate!,
// computes afresh. The target n is typed back, never designed for: only
// Smallest r pressed by the user does that.
void SafetyWindow::_Restore(const SectionState& section)
{
  if (const std::optional<UnitSystem> units = UnitSystemWithKey(section.units))
    _SetUnits(*units);
  for (size_t i = 0; i < section.texts.size() && i < static_cast<size_t>(SafetyView::kFieldCount); i++)
    fView->SetFieldText(static_cast<int>(i), section.texts[i]);
  if (section.choices.size() == 3) {
    if (const std::optional<Surface> surface = SurfaceWithKey(section.choices[0]))
      fView->ChooseSurface(*surface);
    if (const std::optional<Reliability> reliability = ReliabilityWithKey(section.choices[1]))
      fView->ChooseReliability(*reliability);
    if (const std::optional<Criterion> criterion = CriterionWithKey(section.choices[2]))
      _SetCriterion(*criterion);
  }
  fOpen = section.open;
  ShowOpen(*this, fOpen);
}
