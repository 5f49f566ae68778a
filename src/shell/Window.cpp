#include "shell/Window.h"

#include <string>

#include "model/ModelsNote.h"
#include "model/TextKey.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "shell/CalculationMessages.h"
#include "shell/FormLayout.h"
#include "shell/MenuTriggers.h"
#include "shell/NotchWindow.h"
#include "shell/QuitQuestion.h"
#include "shell/SafetyWindow.h"
#include "shell/ShellAlert.h"
#include "shell/ShellForm.h"
#include "shell/View.h"

namespace {

// Eleven lines, each centred (to within one blank) on a line of 33
// characters of the fixed-width font the alert shows it in.
constexpr const char* kAboutText = TextKey(
    "  Calculation of concentration's\n"
    "        factor of stress Kt\n"
    "\n"
    "           written  by\n"
    "        The Tarvex authors\n"
    "\n"
    "         to contact me :\n"
    "        the Tarvex README\n"
    "\n"
    "              2026\n"
    "\n");

}  // namespace

TarvexWindow::TarvexWindow(BRect frame, NotchModelList models)
    : BWindow(frame, be_locale->GetString("Tarvex"), B_TITLED_WINDOW, B_NOT_RESIZABLE,
              B_CURRENT_WORKSPACE),
      fModels(models),
      fModel(models.front())
{
  fMainView = new TarvexView(MainViewFrame(frame), kTarvexViewName);
  fMainView->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  AddChild(fMainView);
  // The view starts with the first of all models; a list that starts with
  // another hands it its own.
  if (fModel != NotchModels().front())
    fMainView->SetModel(*fModel);

  fMenuBar = new BMenuBar(kMenuBarFrame, kMenuBarName, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
                          B_ITEMS_IN_ROW, true);
  AddChild(fMenuBar);
  _BuildFileMenu();
  _BuildModelMenu();

  BMenu* fatigueMenu = NewMenu(TextKey("Fatigue"));
  fMenuBar->AddItem(fatigueMenu);
  fatigueMenu->AddItem(
      NewMenuItem(TextKey("Notch factor Kf…"), new BMessage(MSG_OPEN_NOTCH_WINDOW)));
  fatigueMenu->AddItem(
      NewMenuItem(TextKey("Safety factor n…"), new BMessage(MSG_OPEN_SAFETY_WINDOW)));

  BMenu* aboutMenu = NewMenu(TextKey("About"));
  fMenuBar->AddItem(aboutMenu);
  aboutMenu->AddItem(NewMenuItem(TextKey("About"), new BMessage(MSG_ABOUT)));

  // The File menu's keys; Ctrl+Q does what the close button does.
  AddShortcut('O', B_COMMAND_KEY, new BMessage(MSG_OPEN_CALCULATION));
  AddShortcut('S', B_COMMAND_KEY | B_SHIFT_KEY, new BMessage(MSG_SAVE_CALCULATION));
  AddShortcut('P', B_COMMAND_KEY, new BMessage(MSG_PRINT_REPORT));
  AddShortcut('Q', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED));

  Show();
}

// Its keys are the window's shortcuts (above); the items show them.
void TarvexWindow::_BuildFileMenu()
{
  BMenu* fileMenu = NewMenu(TextKey("File"));
  fMenuBar->AddItem(fileMenu);
  fileMenu->AddItem(NewMenuItem(TextKey("Open calculation…"),
                                new BMessage(MSG_OPEN_CALCULATION), 'O'));
  fileMenu->AddItem(NewMenuItem(TextKey("Save calculation"), new BMessage(MSG_SAVE_CALCULATION),
                                'S', B_SHIFT_KEY));
  fileMenu->AddItem(NewMenuItem(TextKey("Save calculation as…"),
                                new BMessage(MSG_SAVE_CALCULATION_AS)));
  fileMenu->AddSeparatorItem();
  fileMenu->AddItem(
      NewMenuItem(TextKey("Print report…"), new BMessage(MSG_PRINT_REPORT), 'P'));
  fileMenu->AddItem(
      NewMenuItem(TextKey("Save report as PDF…"), new BMessage(MSG_SAVE_REPORT_PDF)));
  fileMenu->AddSeparatorItem();
  fileMenu->AddItem(NewMenuItem(TextKey("Quit"), new BMessage(B_QUIT_REQUESTED), 'Q'));
}

// One item per model, in the list's order, with a separator wherever the
// geometry changes between neighbours, all of them one radio group; then,
// with radio mode off, the note about them.
void TarvexWindow::_BuildModelMenu()
{
  fModelMenu = NewMenu(TextKey("Model"));
  fModelMenu->SetRadioMode(true);
  fMenuBar->AddItem(fModelMenu);
  const NotchModel* previous = nullptr;
  for (const NotchModel* model : fModels) {
    if (previous != nullptr && previous->geometry != model->geometry)
      fModelMenu->AddSeparatorItem();
    BMenuItem* item = NewMenuItem(model->menuLabel, new BMessage(model->menuCommand));
    fModelMenu->AddItem(item);
    fModelItems.push_back(item);
    if (model == fModel)
      item->SetMarked(true);
    previous = model;
  }
  fModelMenu->SetRadioMode(false);
  fModelMenu->AddSeparatorItem();
  fModelMenu->AddItem(NewMenuItem(TextKey("About the models"), new BMessage(MSG_ABOUT_MODELS)));
}

void TarvexWindow::MessageReceived(BMessage* message)
{
  switch (message->what) {
    case MSG_CALCULATE:
      _Calculate();
      return;
    case MSG_CLEAR_CHART:
      fMainView->ClearChart();
      return;
    case MSG_ABOUT_MODELS:
      _ShowModelsAlert();
      return;
    case MSG_ABOUT:
      _ShowAboutAlert();
      return;
    case MSG_OPEN_NOTCH_WINDOW:
      _OpenNotchWindow();
      return;
    case MSG_OPEN_SAFETY_WINDOW:
      _OpenSafetyWindow();
      return;
    case MSG_CALCULATE_DESIGN:
      _CalculateDesign(*message);
      return;
    case MSG_OPEN_CALCULATION:
      _ChooseCalculationToOpen();
      return;
    case MSG_OPEN_CALCULATION_FILE: {
      std::string path;
      if (message->FindString("path", &path) == B_OK)
        _OpenCalculation(path);
      return;
    }
    case MSG_CALCULATE_OPENED:
      _CalculateOpened();
      return;
    case MSG_SAVE_CALCULATION:
      _Gather(fFilePath.empty() ? Gathering::kSaveAs : Gathering::kSave);
      return;
    case MSG_SAVE_CALCULATION_AS:
      _Gather(Gathering::kSaveAs);
      return;
    case MSG_SAVE_REPORT_PDF:
      _Gather(Gathering::kReport);
      return;
    case MSG_PRINT_REPORT:
      _Gather(Gathering::kPrint);
      return;
    case MSG_CALCULATION_SECTION:
      _SectionArrived(*message);
      return;
  }
  if (DispatchExportCommand(message->what, kMainFormCommands, *fMainView))
    return;
  if (const NotchModel* model = _ModelFor(message->what)) {
    _ChooseModel(*model);
    return;
  }
  BWindow::MessageReceived(message);
}

// With a calculation file kept, the window first looks for changes to it
// and may ask about them; it stays until the answer ends the program.
bool TarvexWindow::QuitRequested()
{
  if (QuitAsksMainWindow()) {
    if (!fGather)
      _Gather(Gathering::kQuit);
    return false;
  }
  be_app->PostMessage(B_QUIT_REQUESTED);
  return true;
}

const NotchModel* TarvexWindow::_ModelFor(uint32 command) const
{
  for (const NotchModel* model : fModels) {
    if (model->menuCommand == command)
      return model;
  }
  return nullptr;
}

// Choosing the load already chosen changes nothing; another one moves the
// mark and hands the model to the view, which resets the label, repaints
// and calculates nothing until Calculate! is pressed.
void TarvexWindow::_ChooseModel(const NotchModel& model)
{
  if (&model == fModel)
    return;
  fModel = &model;
  for (size_t i = 0; i < fModels.size(); i++) {
    if (fModels[i] == fModel)
      fModelItems[i]->SetMarked(true);
  }
  fMainView->SetModel(model);
  _Publish(NotchClearedMessage(model));
}

// A refused entry clears the fatigue windows as a change of model does,
// before the alert shows: their notch was the result now gone. A designed
// section's result carries its design on, for the window that asked.
void TarvexWindow::_Calculate(const std::optional<DesignMark>& design)
{
  const bool calculated =
      fMainView->Calculate([this] { _Publish(NotchClearedMessage(*fModel)); });
  if (calculated)
    _Publish(NotchResultMessage(*fMainView->Result(), design));
}

void TarvexWindow::_Publish(const BMessage& message)
{
  for (BMessenger* window : {&fNotchWindow, &fSafetyWindow}) {
    if (window->IsValid())
      window->SendMessage(&message);
  }
}

// The texts are set as typed ones would be, and then the press is the
// user's: the label, the chart's pile, the alerts and the notch-factor
// window all follow from it.
void TarvexWindow::_CalculateDesign(const BMessage& design)
{
  std::string radiusRatio;
  std::string diameterRatio;
  const std::optional<DesignMark> mark = MessageDesign(design);
  if (NotchMessageModel(design, fModels) != fModel ||
      design.FindString("r/d", &radiusRatio) != B_OK ||
      design.FindString("D/d", &diameterRatio) != B_OK || !mark)
    return;
  fMainView->SetRatioTexts(radiusRatio, diameterRatio);
  _Calculate(mark);
}

// The window is made only now, so that starting Tarvex costs nothing of it.
// It follows this window's model and gets its last result, if any, as the
// first message in its queue; it is shown only then, so that its first frame
// already holds that result.
void TarvexWindow::_OpenNotchWindow()
{
  if (fNotchWindow.IsValid()) {
    fNotchWindow.SendMessage(MSG_NOTCH_ACTIVATE);
    return;
  }
  NotchWindow* window =
      new NotchWindow(NotchWindowFrame(Frame(), DecoratorFrame()), fModels, BMessenger(this));
  fNotchWindow = BMessenger(window);
  _HandPendingSection(kNotchFactorSectionKey, fNotchWindow);
  const BMessage first = fMainView->Result() ? NotchResultMessage(*fMainView->Result())
                                             : NotchClearedMessage(*fModel);
  fNotchWindow.SendMessage(&first);
  window->Show();
}

// Made only now, as the notch-factor window is, beside this window one
// title bar below the notch-factor window's place.
void TarvexWindow::_OpenSafetyWindow()
{
  if (fSafetyWindow.IsValid()) {
    fSafetyWindow.SendMessage(MSG_SAFETY_ACTIVATE);
    return;
  }
  SafetyWindow* window =
      new SafetyWindow(SafetyWindowFrame(Frame(), DecoratorFrame()), fModels, BMessenger(this));
  fSafetyWindow = BMessenger(window);
  _HandPendingSection(kSafetyFactorSectionKey, fSafetyWindow);
  const BMessage first = fMainView->Result() ? NotchResultMessage(*fMainView->Result())
                                             : NotchClearedMessage(*fModel);
  fSafetyWindow.SendMessage(&first);
  // Shown only now, as the notch-factor window is, so that its first frame
  // already holds that result.
  window->Show();
}

// The note lines up its indented lines, so it is shown in the fixed-width
// font, as the About text is.
void TarvexWindow::_ShowModelsAlert()
{
  const std::string note =
      ComposeModelsNote([](const char* key) { return std::string(be_locale->GetString(key)); });
  ShowShellAlert(ShellAlertKind::kFixedWidthNote, "About the models", note);
}

void TarvexWindow::_ShowAboutAlert()
{
  ShowShellAlert(ShellAlertKind::kFixedWidthNote, "About", be_locale->GetString(kAboutText));
}
