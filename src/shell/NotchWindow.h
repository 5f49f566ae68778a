// NotchWindow: the window of the fatigue notch factor Kf. The main window
// makes it when it is first asked for and from then on only sends it
// messages: its last Kt result, a change of model, and a request to come to
// the front. It holds the Units menu (a radio pair), dispatches the form's
// commands to its view and hides when closed, keeping what was typed; it
// ends with the application.
#pragma once

#include "platform/Message.h"
#include "platform/Window.h"

class BMenuItem;
class NotchView;
struct CalculateOutcome;
struct LoadModel;

// The messages this window handles, as four-character codes.
enum : uint32 {
  // From the main window: a result, with "r/d", "D/d" and "Kt" (doubles, Kt
  // as the model computed it) and "geometry" and "load" (int32, the model's
  // Geometry and LoadCase).
  MSG_NOTCH_KT_RESULT = 'NKtr',
  // From the main window: another model is chosen ("geometry", "load"); its
  // result is gone.
  MSG_NOTCH_KT_CLEARED = 'NKtc',
  // From the main window: show the window and bring it to the front.
  MSG_NOTCH_ACTIVATE = 'NKac',
  // The form, the Units menu, the context menu and the shortcut.
  MSG_NOTCH_CALCULATE = 'NKca',
  MSG_NOTCH_UNITS_MILLIMETRE = 'NKum',
  MSG_NOTCH_UNITS_INCH = 'NKui',
  MSG_NOTCH_COPY_RESULT = 'NKcr',
  MSG_NOTCH_COPY_CHART = 'NKcc',
  MSG_NOTCH_SAVE_CHART = 'NKsv',
};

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
  // Builds the window; its maker shows it once its first message is queued.
  explicit NotchWindow(BRect frame);

  void MessageReceived(BMessage* message) override;
  // Closing hides the window; the application's end quits it.
  bool QuitRequested() override;

private:
  NotchView* fView;
  BMenuItem* fMillimetreItem;
  BMenuItem* fInchItem;
};
