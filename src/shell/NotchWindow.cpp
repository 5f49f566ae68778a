#include "shell/NotchWindow.h"

#include <string>

#include "model/CalculateCommand.h"
#include "model/ChartExtrapolation.h"
#include "model/TextKey.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/Messenger.h"
#include "platform/TextControl.h"
#include "shell/CalculationMessages.h"
#include "shell/MenuTriggers.h"
#include "shell/NotchLayout.h"
#include "shell/NotchView.h"
#include "shell/SectionMessages.h"

namespace {

constexpr float kGapBetweenWindows = 10;

// The fields of the window's section of a calculation file, in its layout's
// order: d, Sut and the design's target Kf.
constexpr const char* kSectionFields[] = {kNotchDiameterFieldName, kNotchStrengthFieldName,
                                          kNotchTargetFieldName};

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

BMessage NotchResultMessage(const CalculateOutcome& outcome, const std::optional<DesignMark>& design)
{
  BMessage message(MSG_NOTCH_KT_RESULT);
  message.AddDouble("r/d", outcome.ratios.radiusRatio);
  message.AddDouble("D/d", outcome.ratios.diameterRatio);
  message.AddDouble("Kt", outcome.kt);
  AddModel(message, *outcome.model);
  if (design)
    AddDesign(message, *design);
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

NotchWindow::NotchWindow(BRect frame, NotchModelList models, BMessenger mainWindow)
    : BWindow(frame, be_locale->GetString("Notch factor Kf"), B_TITLED_WINDOW, B_NOT_RESIZABLE,
              B_CURRENT_WORKSPACE),
      fModels(models),
      fMainWindow(mainWindow)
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
      // Only this window's own design marks the result with its target.
      std::optional<double> designTarget;
      const std::optional<DesignMark> design = MessageDesign(*message);
      if (design && design->factor == kKfDesign)
        designTarget = design->target;
      fView->SetMainResult(*model, result, designTarget);
      return;
    }
    case MSG_NOTCH_KT_CLEARED:
      if (const NotchModel* model = NotchMessageModel(*message, fModels))
        fView->ClearMainResult(*model);
      return;
    case MSG_NOTCH_ACTIVATE:
      fOpen = true;
      ShowOpen(*this, fOpen);
      return;
    case MSG_CALCULATION_COLLECT:
      AnswerSectionRequest(*message, _Section(), fOpen, [this] { return fView->Report(); });
      return;
    case MSG_CALCULATION_RESTORE:
      if (const std::optional<SectionState> section =
              TakeSection(*message, kNotchFactorSectionKey))
        _Restore(*section);
      return;
    case MSG_NOTCH_CALCULATE:
      fView->Calculate();
      return;
    case MSG_NOTCH_SMALLEST_RADIUS:
      _SendDesign();
      return;
    case MSG_NOTCH_UNITS_MILLIMETRE:
      _SetUnits(UnitSystem::kMillimetreMegapascal);
      return;
    case MSG_NOTCH_UNITS_INCH:
      _SetUnits(UnitSystem::kInchKpsi);
      return;
  }
  if (DispatchFatigueCommand(message->what, MSG_NOTCH_QUIT_APPLICATION, kNotchFormCommands,
                             *fView))
    return;
  BWindow::MessageReceived(message);
}

// The design goes to the main window as the texts of its two fields; its
// Calculate! then sends the result back here, marked with the target.
void NotchWindow::_SendDesign()
{
  if (const std::optional<DesignRequest> design = fView->SmallestRadius())
    SendDesign(fMainWindow, *design, kKfDesign);
}

bool NotchWindow::QuitRequested()
{
  fOpen = false;
  Hide();
  return false;
}

void NotchWindow::_SetUnits(UnitSystem units)
{
  (units == UnitSystem::kInchKpsi ? fInchItem : fMillimetreItem)->SetMarked(true);
  fView->SetUnits(units);
}

SectionState NotchWindow::_Section() const
{
  SectionState section = DefaultSection(*SectionWithKey(kNotchFactorSectionKey));
  section.open = fOpen;
  for (size_t i = 0; i < section.texts.size() && i < std::size(kSectionFields); i++) {
    if (auto* field = dynamic_cast<BTextControl*>(FindView(kSectionFields[i]))) {
      const char* text = field->Text();
      section.texts[i] = std::string(text, static_cast<size_t>(field->TextLength()));
    }
  }
  section.units = UnitSystemKey(fView->Units());
  return section;
}

// The units first, so that what they convert is then replaced by the texts
// as saved; what was shown goes back to its blanks with the units, and the
// main window's next result computes afresh. The target Kf is typed back,
// never designed for: only Smallest r pressed by the user does that.
void NotchWindow::_Restore(const SectionState& section)
{
  if (const std::optional<UnitSystem> units = UnitSystemWithKey(section.units))
    _SetUnits(*units);
  for (size_t i = 0; i < section.texts.size() && i < std::size(kSectionFields); i++) {
    if (auto* field = dynamic_cast<BTextControl*>(FindView(kSectionFields[i])))
      field->SetText(section.texts[i].c_str());
  }
  fOpen = section.open;
  ShowOpen(*this, fOpen);
}
