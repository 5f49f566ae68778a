// The main window's File menu: opening a calculation file (the texts put
// back, the windows shown or hidden as saved, and everything calculated
// afresh), saving one (every window's section gathered by message first),
// and the question about unsaved changes before Tarvex ends.
#include "shell/Window.h"

#include <string>

#include "model/CalculationRefusal.h"
#include "model/NotchModels.h"
#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Alert.h"
#include "platform/Application.h"
#include "platform/FilePanel.h"
#include "platform/Locale.h"
#include "platform/TextControl.h"
#include "platform/WholeFileIO.h"
#include "shell/CalculationJson.h"
#include "shell/CalculationMessages.h"
#include "shell/FormLayout.h"
#include "shell/NotchWindow.h"
#include "shell/QuitQuestion.h"
#include "shell/ShellAlert.h"
#include "shell/View.h"

namespace {

constexpr const char* kNotSavedTitle = TextKey("Calculation not saved");
// %1: the file's name; %2: the reason, in the system's words.
constexpr const char* kNotSavedText = TextKey("The calculation could not be saved as %1:\n%2");
// %1: the file's name.
constexpr const char* kNotRegularText = TextKey("%1 is not a regular file.");
// %1: the file's name.
constexpr const char* kSaveChangesText = TextKey("Save the changes to %1?");

// The main window's fields, in the order of its section's texts.
constexpr const char* kMainFields[] = {kRadiusRatioFieldName, kDiameterRatioFieldName};

std::string NameOf(const std::string& path)
{
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

BTextControl* FieldOf(const BWindow* window, const char* name)
{
  return dynamic_cast<BTextControl*>(window->FindView(name));
}

}  // namespace

void TarvexWindow::_ChooseCalculationToOpen()
{
  BFilePanel panel(be_locale->GetString("Open calculation"), B_OPEN_PANEL);
  panel.AddFilter(be_locale->GetString("Tarvex calculation"), kCalculationExtension);
  std::string path;
  if (panel.Go(&path, nullptr) == B_OK)
    _OpenCalculation(path);
}

// Nothing changes unless the whole file passes; then it is as if its texts
// had been typed and Calculate! pressed: the main window first, and only if
// that gives a result the other open windows, in the order of the menus.
void TarvexWindow::_OpenCalculation(const std::string& path)
{
  const CalculationReading reading = ReadCalculationFile(path, fModels);
  if (reading.fault != CalculationFault::kNone) {
    const CalculationRefusal refusal = RefusalOf(reading, NameOf(path));
    ShowShellAlert(ShellAlertKind::kWarning, kCalculationNotOpenedTitle,
                   FillPlaceholders(be_locale->GetString(refusal.message), refusal.values));
    return;
  }
  _Restore(reading.calculation);
  _KeepFile(path, reading.calculation);
  // A change of model repaints the chart when its message is done; the
  // calculation comes after that, so that the repaint does not wipe its
  // curve.
  PostMessage(MSG_CALCULATE_OPENED);
}

void TarvexWindow::_CalculateOpened()
{
  _Calculate();
  if (!fMainView->Result())
    return;
  const auto layouts = CalculationSections();
  for (size_t i = 0; i < layouts.size() && i < fFileCalculation.sections.size(); i++) {
    if (layouts[i].alwaysOpen || !fFileCalculation.sections[i].open)
      continue;
    const std::string key = layouts[i].key;
    if (key == kNotchFactorSectionKey && fNotchWindow.IsValid())
      fNotchWindow.SendMessage(MSG_NOTCH_CALCULATE);
    else if (key == kSafetyFactorSectionKey && fSafetyWindow.IsValid())
      fSafetyWindow.SendMessage(MSG_SAFETY_CALCULATE);
  }
}

// The other windows get their sections before the main window calculates,
// so that its result reaches them with their texts in place. A window not
// made yet is made if it was open, and otherwise keeps its section waiting.
void TarvexWindow::_Restore(const Calculation& calculation)
{
  _ChooseModel(*calculation.model);
  const auto layouts = CalculationSections();
  for (size_t i = 0; i < layouts.size() && i < calculation.sections.size(); i++) {
    const SectionState& section = calculation.sections[i];
    if (layouts[i].alwaysOpen) {
      for (size_t field = 0; field < section.texts.size() && field < std::size(kMainFields);
           field++) {
        if (BTextControl* control = FieldOf(this, kMainFields[field]))
          control->SetText(section.texts[field].c_str());
      }
      continue;
    }
    BMessenger* window = _WindowOfSection(section.key);
    if (window == nullptr)
      continue;
    if (!window->IsValid() && !section.open) {
      fPendingSections[section.key] = section;
      continue;
    }
    fPendingSections.erase(section.key);
    if (!window->IsValid())
      _OpenWindowOfSection(section.key);
    BMessage restore(MSG_CALCULATION_RESTORE);
    AddSection(restore, section);
    window->SendMessage(&restore);
  }
}

BMessenger* TarvexWindow::_WindowOfSection(const std::string& key)
{
  if (key == kNotchFactorSectionKey)
    return &fNotchWindow;
  if (key == kSafetyFactorSectionKey)
    return &fSafetyWindow;
  return nullptr;
}

void TarvexWindow::_OpenWindowOfSection(const std::string& key)
{
  if (key == kNotchFactorSectionKey)
    _OpenNotchWindow();
  else if (key == kSafetyFactorSectionKey)
    _OpenSafetyWindow();
}

void TarvexWindow::_HandPendingSection(const char* key, BMessenger& window)
{
  auto pending = fPendingSections.find(key);
  if (pending == fPendingSections.end())
    return;
  SectionState section = pending->second;
  section.open = true;
  fPendingSections.erase(pending);
  BMessage restore(MSG_CALCULATION_RESTORE);
  AddSection(restore, section);
  window.SendMessage(&restore);
}

SectionState TarvexWindow::_MainSection() const
{
  SectionState section = DefaultSection(CalculationSections().front());
  for (size_t i = 0; i < section.texts.size() && i < std::size(kMainFields); i++) {
    if (BTextControl* field = FieldOf(this, kMainFields[i])) {
      const char* text = field->Text();
      section.texts[i] = std::string(text, static_cast<size_t>(field->TextLength()));
    }
  }
  return section;
}

void TarvexWindow::_Gather(Gathering purpose)
{
  if (fGather)
    return;  // one gathering at a time; the next command waits for none
  const auto layouts = CalculationSections();
  Gather gather{purpose, ++fLastRequest, DefaultCalculation(*fModel), 0,
                std::vector<std::optional<ReportPart>>(layouts.size())};
  for (size_t i = 0; i < layouts.size(); i++) {
    if (layouts[i].alwaysOpen) {
      gather.calculation.sections[i] = _MainSection();
      continue;
    }
    BMessenger* window = _WindowOfSection(layouts[i].key);
    if (window != nullptr && window->IsValid()) {
      BMessage ask(MSG_CALCULATION_COLLECT);
      ask.AddMessenger("reply", BMessenger(this));
      ask.AddInt32("request", gather.request);
      if (purpose == Gathering::kReport || purpose == Gathering::kPrint)
        ask.AddBool(kReportRequestName, true);
      if (window->SendMessage(&ask) == B_OK) {
        gather.awaited++;
        continue;
      }
    }
    if (auto pending = fPendingSections.find(layouts[i].key); pending != fPendingSections.end())
      gather.calculation.sections[i] = pending->second;
  }
  fGather = gather;
  if (fGather->awaited == 0)
    _Gathered();
}

void TarvexWindow::_SectionArrived(const BMessage& message)
{
  int32 request = 0;
  const std::optional<SectionState> section = FindSection(message);
  if (!fGather || message.FindInt32("request", &request) != B_OK ||
      request != fGather->request || !section)
    return;
  const auto layouts = CalculationSections();
  for (size_t i = 0; i < layouts.size(); i++) {
    if (section->key == layouts[i].key) {
      fGather->calculation.sections[i] = *section;
      if (fGather->purpose == Gathering::kReport || fGather->purpose == Gathering::kPrint)
        fGather->parts[i] = FindReportPart(message);
    }
  }
  if (--fGather->awaited == 0)
    _Gathered();
}

void TarvexWindow::_Gathered()
{
  const Gather gather = *fGather;
  fGather.reset();
  switch (gather.purpose) {
    case Gathering::kSave:
      _Save(gather.calculation, false);
      return;
    case Gathering::kSaveAs:
      _Save(gather.calculation, true);
      return;
    case Gathering::kReport:
    case Gathering::kPrint: {
      std::vector<ReportPart> parts;
      for (const std::optional<ReportPart>& part : gather.parts) {
        if (part)
          parts.push_back(*part);
      }
      if (gather.purpose == Gathering::kPrint)
        fMainView->PrintReport(NameOf(fFilePath), parts);
      else
        fMainView->SaveReport(NameOf(fFilePath), parts);
      return;
    }
    case Gathering::kQuit:
      if (SameEntries(gather.calculation, fFileCalculation)) {
        SetQuitAsksMainWindow(false);
        be_app->PostMessage(B_QUIT_REQUESTED);
        return;
      }
      _AskBeforeQuit(gather.calculation);
      return;
  }
}

bool TarvexWindow::_Save(const Calculation& calculation, bool choose)
{
  std::string path = fFilePath;
  if (choose || path.empty()) {
    BFilePanel panel(be_locale->GetString("Save calculation as"));
    panel.AddFilter(be_locale->GetString("Tarvex calculation"), kCalculationExtension);
    const std::string proposed =
        fFilePath.empty() ? ProposedCalculationName(*fModel, calculation.sections[0].texts[1])
                          : NameOf(fFilePath);
    panel.SetSaveText(proposed.c_str());
    if (panel.Go(&path, nullptr) != B_OK)
      return false;
  }
  std::string error;
  const status_t status = WriteWholeFile(path, CalculationText(calculation), &error);
  if (status == B_NOT_A_REGULAR_FILE) {
    ShowShellAlert(ShellAlertKind::kWarning, kNotSavedTitle,
                   FillPlaceholders(be_locale->GetString(kNotRegularText), {NameOf(path)}));
    return false;
  }
  if (status != B_OK) {
    ShowShellAlert(ShellAlertKind::kWarning, kNotSavedTitle,
                   FillPlaceholders(be_locale->GetString(kNotSavedText), {NameOf(path), error}));
    return false;
  }
  BFilePanel::KeepFolderOf(path.c_str());
  _KeepFile(path, calculation);
  return true;
}

// Save, Don't save, Cancel: Save is the default, Escape cancels. A save that
// fails or is cancelled in its panel keeps Tarvex open.
void TarvexWindow::_AskBeforeQuit(const Calculation& calculation)
{
  const std::string text =
      FillPlaceholders(be_locale->GetString(kSaveChangesText), {NameOf(fFilePath)});
  BAlert* alert = new BAlert(be_locale->GetString("Tarvex"), text.c_str(),
                             be_locale->GetString("Cancel"), be_locale->GetString("Don't save"),
                             be_locale->GetString("Save"), B_WIDTH_AS_USUAL, B_OFFSET_SPACING,
                             B_WARNING_ALERT);
  alert->SetShortcut(0, B_ESCAPE);
  const int32 answer = alert->Go();
  if (answer == 2 && !_Save(calculation, false))
    return;
  if (answer != 1 && answer != 2)
    return;
  SetQuitAsksMainWindow(false);
  be_app->PostMessage(B_QUIT_REQUESTED);
}

void TarvexWindow::_KeepFile(const std::string& path, const Calculation& calculation)
{
  fFilePath = path;
  fFileCalculation = calculation;
  SetTitle(FillPlaceholders(be_locale->GetString("Tarvex – %1"), {NameOf(path)}).c_str());
  SetQuitAsksMainWindow(true);
}
