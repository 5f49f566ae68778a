// SectionMessages: what the notch-factor and safety-factor windows do alike
// with the main window's messages: answer its request for their section of
// a calculation file (with their report part when the report asks), take
// their section back from an opened file, send it the section Smallest r
// designs, and end their MessageReceived with Ctrl+Q and the context menu.
// What a section holds and what a design is for stay each window's.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/CalculationSections.h"
#include "model/NotchModel.h"
#include "platform/Message.h"
#include "platform/Messenger.h"
#include "shell/Messages.h"
#include "shell/ReportPart.h"
#include "shell/ShellForm.h"

class BWindow;

// What designed a result: the factor ("design": kKfDesign or kSafetyDesign)
// and its target.
struct DesignMark {
  std::string factor;
  double target;
};

// The design a MSG_CALCULATE_DESIGN or result message carries, if any.
std::optional<DesignMark> MessageDesign(const BMessage& message);
void AddDesign(BMessage& message, const DesignMark& design);

// A section Smallest r designed: the texts for the main window's two
// fields, the model it was designed under and the target it meets.
struct DesignRequest {
  const NotchModel* model;
  std::string radiusRatioText;
  std::string diameterRatioText;
  double target;
};

// Sends mainWindow the design as MSG_CALCULATE_DESIGN, marked as designed
// for factor (kKfDesign or kSafetyDesign).
void SendDesign(const BMessenger& mainWindow, const DesignRequest& design, const char* factor);

// Answers a MSG_CALCULATION_COLLECT: MSG_CALCULATION_SECTION to its "reply",
// with its "request" and section; when the request is the report's and the
// window is open, with the part report gives as well (none while the window
// shows no result). A request without "reply" or "request" is dropped.
void AnswerSectionRequest(const BMessage& request, const SectionState& section, bool open,
                          const std::function<std::optional<ReportPart>()>& report);

// The section a MSG_CALCULATION_RESTORE hands the window whose section key
// is key; none when it is another window's or not whole (FindSection).
std::optional<SectionState> TakeSection(const BMessage& message, const char* key);

// Shows the window and brings it to the front when open, else hides it.
void ShowOpen(BWindow& window, bool open);

// Asks the application to quit, as the main window's close button does.
void QuitApplication();

// For the end of a fatigue window's MessageReceived: its Ctrl+Q code ends
// the program, the context menu's commands go to view
// (DispatchExportCommand); false for any other code.
template <typename View>
bool DispatchFatigueCommand(uint32 what, uint32 quitCommand, const FormCommands& commands,
                            View& view)
{
  if (what == quitCommand) {
    QuitApplication();
    return true;
  }
  return DispatchExportCommand(what, commands, view);
}
