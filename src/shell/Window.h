// TarvexWindow: the application's main window. It builds the main view and
// the menu bar, holds which load model is chosen (the Model menu's radio
// group, one item per model of LoadModels), dispatches the commands
// (Calculate!, the copies, the models, the note about them, About) to its
// main view or its alerts, and ends the application when it is closed. It
// opens the notch-factor window when first asked for and sends it each
// result and each change of model.
#pragma once

#include <vector>

#include "platform/Messenger.h"
#include "platform/Window.h"
#include "shell/Messages.h"

class BMenu;
class BMenuBar;
class BMenuItem;
class TarvexView;
struct LoadModel;

class TarvexWindow : public BWindow {
public:
  explicit TarvexWindow(BRect frame);

  void MessageReceived(BMessage* message) override;
  bool QuitRequested() override;

private:
  void _BuildModelMenu();
  // The model whose item sends command; null for any other code.
  static const LoadModel* _ModelFor(uint32 command);
  void _ChooseModel(const LoadModel& model);
  void _ShowModelsAlert();
  void _ShowAboutAlert();
  void _Calculate();
  // Makes the notch-factor window beside this one, with the last result, or
  // brings it to the front.
  void _OpenNotchWindow();

  TarvexView* fMainView;
  BMenuBar* fMenuBar;
  BMenu* fModelMenu;
  std::vector<BMenuItem*> fModelItems;  // in the order of LoadModels
  const LoadModel* fModel;
  BMessenger fNotchWindow;  // to nothing until the window is first opened
};
