// TarvexWindow: the application's main window. It builds the main view and
// the menu bar, holds which notch model is chosen (the Model menu's radio
// group, one item per model of its list), dispatches the commands
// (Calculate!, the copies, the models, the note about them, About) to its
// main view or its alerts, and ends the application when it is closed. It
// opens the notch-factor window when first asked for and sends it each
// result and each change of model.
#pragma once

#include <vector>

#include "model/NotchModels.h"
#include "platform/Messenger.h"
#include "platform/Window.h"
#include "shell/Messages.h"

class BMenu;
class BMenuBar;
class BMenuItem;
class TarvexView;

class TarvexWindow : public BWindow {
public:
  // models: what the Model menu offers, the first chosen at start; the
  // notch-factor window finds the models of its messages in the same list.
  explicit TarvexWindow(BRect frame, NotchModelList models = NotchModels());

  void MessageReceived(BMessage* message) override;
  bool QuitRequested() override;

private:
  void _BuildModelMenu();
  // The model whose item sends command; null for any other code.
  const NotchModel* _ModelFor(uint32 command) const;
  void _ChooseModel(const NotchModel& model);
  void _ShowModelsAlert();
  void _ShowAboutAlert();
  void _Calculate();
  // Makes the notch-factor window beside this one, with the last result, or
  // brings it to the front.
  void _OpenNotchWindow();

  TarvexView* fMainView;
  BMenuBar* fMenuBar;
  BMenu* fModelMenu;
  NotchModelList fModels;
  std::vector<BMenuItem*> fModelItems;  // in the order of fModels
  const NotchModel* fModel;
  BMessenger fNotchWindow;  // to nothing until the window is first opened
};
