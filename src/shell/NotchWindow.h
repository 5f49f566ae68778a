// NotchWindow: the window of the fatigue notch factor Kf. The main window
// makes it when it is first asked for and from then on only sends it
// messages: its last Kt result, a change of model, a request to come to
// the front, and the requests for its section of a calculation file
// (CalculationMessages.h); it sends the main window back only the sections
// Smallest r designs (MSG_CALCULATE_DESIGN) and its own section of a file.
// It holds the Units menu (a radio pair), dispatches the form's
// commands to its view and hides when closed, keeping what was typed; it
// ends with the application.
#pragma once

#include <optional>
#include <string>

#include "model/CalculationSections.h"
#include "model/NotchModels.h"
#include "platform/Message.h"
#include "platform/Messenger.h"
#include "platform/Window.h"
#include "shell/Messages.h"
#include "shell/SectionMessages.h"

class BMenuItem;
class NotchView;
struct CalculateOutcome;

// The message of a result of the main window, and of a change to model.
// design: what the result was calculated for, when a design produced it.
BMessage NotchResultMessage(const CalculateOutcome& outcome,
                            const std::optional<DesignMark>& design = std::nullopt);
BMessage NotchClearedMessage(const NotchModel& model);

// The model of models that a result or clear message names by its identity;
// null if none.
const NotchModel* NotchMessageModel(const BMessage& message, NotchModelList models);

// The window's frame beside the main window's: to its right, a gap of 10 px
// between the window manager's borders, at the same top. mainContent and
// mainDecorated are the main window's Frame and DecoratorFrame; this
// window's border is taken to be as wide as the main window's.
BRect NotchWindowFrame(BRect mainContent, BRect mainDecorated);

class NotchWindow : public BWindow {
public:
  // Builds the window; its maker shows it once its first message is queued.
  // models: the list the main window's messages name their model in;
  // mainWindow: where designs go.
  NotchWindow(BRect frame, NotchModelList models, BMessenger mainWindow);

  void MessageReceived(BMessage* message) override;
  // Closing hides the window; the application's end quits it.
  bool QuitRequested() override;

private:
  void _SendDesign();
  // The window's section of a calculation file, and one taken back.
  SectionState _Section() const;
  void _Restore(const SectionState& section);
  void _SetUnits(UnitSystem units);

  NotchModelList fModels;
  BMessenger fMainWindow;
  NotchView* fView;
  bool fOpen = true;  // shown, not closed (hidden) by the user
  BMenuItem* fMillimetreItem;
  BMenuItem* fInchItem;
};
