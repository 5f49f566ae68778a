#include "shell/Window.h"

#include <string>

#include "model/LoadModels.h"
#include "model/ModelsNote.h"
#include "model/TextKey.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "shell/FormLayout.h"
#include "shell/ShellAlert.h"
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

TarvexWindow::TarvexWindow(BRect frame)
    : BWindow(frame, be_locale->GetString("Tarvex"), B_TITLED_WINDOW, B_NOT_RESIZABLE,
              B_CURRENT_WORKSPACE),
      fModel(LoadModels().front())
{
  fMainView = new TarvexView(MainViewFrame(frame), kTarvexViewName);
  fMainView->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  AddChild(fMainView);

  fMenuBar = new BMenuBar(kMenuBarFrame, kMenuBarName, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
                          B_ITEMS_IN_ROW, true);
  AddChild(fMenuBar);
  _BuildModelMenu();

  BMenu* aboutMenu = new BMenu(be_locale->GetString("About"), B_ITEMS_IN_COLUMN);
  fMenuBar->AddItem(aboutMenu);
  aboutMenu->AddItem(new BMenuItem(be_locale->GetString("About"), new BMessage(MSG_ABOUT), 0, 0));

  AddShortcut('C', B_COMMAND_KEY, new BMessage(MSG_COPY_RESULT));

  Show();
}

// One item per model, in the list's order, with a separator wherever the
// geometry changes between neighbours; then the note about them. Radio mode
// is set before the menu joins the bar, which shows it at once.
void TarvexWindow::_BuildModelMenu()
{
  fModelMenu = new BMenu(be_locale->GetString("Model"), B_ITEMS_IN_COLUMN);
  fModelMenu->SetRadioMode(true);
  fMenuBar->AddItem(fModelMenu);
  const LoadModel* previous = nullptr;
  for (const LoadModel* model : LoadModels()) {
    if (previous != nullptr && previous->geometry != model->geometry)
      fModelMenu->AddSeparatorItem();
    BMenuItem* item = new BMenuItem(be_locale->GetString(model->menuLabel),
                                    new BMessage(model->menuCommand), 0, 0);
    fModelMenu->AddItem(item);
    fModelItems.push_back(item);
    if (model == fModel)
      item->SetMarked(true);
    previous = model;
  }
  fModelMenu->AddSeparatorItem();
  fModelMenu->AddItem(new BMenuItem(be_locale->GetString("About the models"),
                                    new BMessage(MSG_ABOUT_MODELS), 0, 0));
}

void TarvexWindow::MessageReceived(BMessage* message)
{
  switch (message->what) {
    case MSG_CALCULATE:
      fMainView->Calculate();
      return;
    case MSG_COPY_RESULT:
      fMainView->CopyResult();
      return;
    case MSG_COPY_CHART:
      fMainView->CopyChart();
      return;
    case MSG_SAVE_CHART:
      fMainView->SaveChart();
      return;
    case MSG_ABOUT_MODELS:
      _ShowModelsAlert();
      return;
    case MSG_ABOUT:
      _ShowAboutAlert();
      return;
  }
  if (const LoadModel* model = _ModelFor(message->what)) {
    _ChooseModel(*model);
    return;
  }
  BWindow::MessageReceived(message);
}

bool TarvexWindow::QuitRequested()
{
  be_app->PostMessage(B_QUIT_REQUESTED);
  return true;
}

const LoadModel* TarvexWindow::_ModelFor(uint32 command)
{
  for (const LoadModel* model : LoadModels()) {
    if (model->menuCommand == command)
      return model;
  }
  return nullptr;
}

// Choosing the load already chosen changes nothing; another one moves the
// mark and hands the model to the view, which resets the label, repaints
// and calculates nothing until Calculate! is pressed.
void TarvexWindow::_ChooseModel(const LoadModel& model)
{
  if (&model == fModel)
    return;
  fModel = &model;
  const auto models = LoadModels();
  for (size_t i = 0; i < models.size(); i++) {
    if (models[i] == fModel)
      fModelItems[i]->SetMarked(true);
  }
  fMainView->SetModel(model);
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
