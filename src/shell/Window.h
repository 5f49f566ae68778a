// TarvexWindow: the application's main window. It builds the main view and
// the menu bar, holds which notch model is chosen (the Model menu's radio
// group, one item per model of its list), dispatches the commands
// (Calculate!, the copies, the models, the note about them, About) to its
// main view or its alerts, and ends the application when it is closed. It
// opens the notch-factor and safety-factor windows when first asked for and
// sends them each result and each change of model.
#pragma once

#include <optional>
#include <vector>

#include "model/NotchModels.h"
#include "platform/Messenger.h"
#include "platform/Window.h"
#include "shell/Messages.h"
#include "shell/NotchWindow.h"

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
  // Calculate! as pressed; design: the design it calculates, carried on to
  // the fatigue windows with the result.
  void _Calculate(const std::optional<DesignMark>& design = std::nullopt);
  // A design of a fatigue window: its texts into the fields, then
  // Calculate!; dropped when designed under a model no longer chosen.
  void _CalculateDesign(const BMessage& design);
  // Makes the notch-factor window beside this one, with the last result, or
  // brings it to the front.
  void _OpenNotchWindow();
  // The same for the safety-factor window.
  void _OpenSafetyWindow();
  // Sends message to each of the fatigue windows that is open.
  void _Publish(const BMessage& message);

  TarvexView* fMainView;
  BMenuBar* fMenuBar;
  BMenu* fModelMenu;
  NotchModelList fModels;
  std::vector<BMenuItem*> fModelItems;  // in the order of fModels
  const NotchModel* fModel;
  BMessenger fNotchWindow;   // to nothing until the window is first opened
  BMessenger fSafetyWindow;  // the same
};
