// NotchWindow: the window of the fatigue notch factor Kf. The main window
// makes it when it is first asked for and from then on only sends it
// messages: its last Kt result, a change of model, and a request to come to
// the front. It holds the Units menu (a radio pair), dispatches the form's
// commands to its view and hides when closed, keeping what was typed; it
// ends with the application.
#pragma once

#include "platform/Message.h"
#include "platform/Window.h"
#include "shell/Messages.h"

class BMenuItem;
class NotchView;
struct CalculateOutcome;
struct LoadModel;

// The message of a result of the main window, and of a change to model.
BMessage NotchResultMessage(const CalculateOutcome& outcome);
BMessage NotchClearedMessage(const LoadModel& model);

// The model a result or clear message names; null if none in LoadModels.
const LoadModel* NotchMessageModel(const BMessage& message);

// The window's frame beside the main window's: to its right, a gap of 10 px
// between the window manager's borders, at the same top. mainContent and
// mainDecorated are the main window's Frame and DecoratorFrame; this
// window's border is taken to be as wide as the main window's.
BRect NotchWindowFrame(BRect mainContent, BRect mainDecorated);

class NotchWindow : public BWindow {
public:
  // Builds the window and shows it.
  explicit NotchWindow(BRect frame);

  void MessageReceived(BMessage* message) override;
  // Closing hides the window; the application's end quits it.
  bool QuitRequested() override;

private:
  NotchView* fView;
  BMenuItem* fMillimetreItem;
  BMenuItem* fInchItem;
};
