// TarvexWindow: the application's only window. It builds the main view and
// the menu bar, holds which load model is chosen (the Model menu's radio
// group, one item per model of LoadModels), dispatches the commands
// (Calculate!, the copies, the models, the note about them, About) to its
// main view or its alerts, and ends the application when it is closed.
#pragma once

#include <vector>

#include "platform/Window.h"

class BMenu;
class BMenuBar;
class BMenuItem;
class TarvexView;
struct LoadModel;

// The commands this window handles, as four-character message codes: what
// the button, the menu items, the context menu and the shortcut send. A
// model's own item sends the code its value carries (LoadModel::menuCommand).
enum : uint32 {
  MSG_CALCULATE = 'Calc',
  MSG_ABOUT_MODELS = 'mnam',
  MSG_ABOUT = 'mnab',
  MSG_COPY_RESULT = 'cpyr',
  MSG_COPY_CHART = 'cpyc',
  MSG_SAVE_CHART = 'savc',
};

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

  TarvexView* fMainView;
  BMenuBar* fMenuBar;
  BMenu* fModelMenu;
  std::vector<BMenuItem*> fModelItems;  // in the order of LoadModels
  const LoadModel* fModel;
};
