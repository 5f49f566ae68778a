// SafetyWindow: the window of the fatigue safety factor n. The main window
// makes it when it is first asked for and from then on only sends it
// messages: its last result (the notch-factor window's result message), a
// change of model or a refused entry, a request to come to the front, and
// the requests for its section of a calculation file (CalculationMessages.h);
// it sends the main window back only the sections Smallest r designs
// (MSG_CALCULATE_DESIGN) and its own section of a file. It holds the Units
// menu and the Criterion menu (radio groups), dispatches the
// form's commands to its view and hides when closed, keeping what was typed;
// it ends with the application.
#pragma once

#include "model/CalculationSections.h"
#include "model/NotchModels.h"
#include "platform/Message.h"
#include "platform/Messenger.h"
#include "platform/Window.h"
#include "shell/Messages.h"

class BMenuItem;
class SafetyView;

// The window's frame beside the main window's, as the notch-factor window's
// (NotchWindowFrame) but one title bar lower and further right, so that
// with both open each shows its title.
BRect SafetyWindowFrame(BRect mainContent, BRect mainDecorated);

class SafetyWindow : public BWindow {
public:
  // Builds the window; its maker shows it once its first message is queued.
  // models: the list the main window's messages name their model in;
  // mainWindow: where Smallest r sends its designs.
  SafetyWindow(BRect frame, NotchModelList models, BMessenger mainWindow);

  void MessageReceived(BMessage* message) override;
  // Closing hides the window; the application's end quits it.
  bool QuitRequested() override;

private:
  void _BuildMenus();
  void _SendDesign();
  void _SetUnits(UnitSystem units);
  void _SetCriterion(Criterion criterion);
  // The window's section of a calculation file, and one taken back.
  SectionState _Section() const;
  void _Restore(const SectionState& section);

  NotchModelList fModels;
  BMessenger fMainWindow;
  SafetyView* fView;
  bool fOpen = true;  // shown, not closed (hidden) by the user
  BMenuItem* fMillimetreItem;
  BMenuItem* fInchItem;
  BMenuItem* fCriterionItems[4];
};
