// ShellForm: what every form of the shell has, built the same way in every
// window: a titled box; labelled text fields with accessible names, read
// whole so that the model's strict number rule sees every byte; result
// lines; the default button Calculate!; a chart area; the context menu
// (Copy result, Copy chart, Save chart as… with Ctrl+C, Ctrl+Shift+C,
// Ctrl+S, and the Menu key or Shift+F10 on the default button); the alert
// that returns the focus to the field at fault, its text selected; and the
// chart's copy. A view owns one and adds the parts in its layout table's
// order; what the fields mean, what the lines say and what the chart draws
// stay the view's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/AlertTexts.h"
#include "shell/FormLayout.h"
#include "shell/Messages.h"
#include "shell/ShellAlert.h"

class BBox;
class BButton;
class BMenuItem;
class BPopUpMenu;
class BStringView;
class BTextControl;
class BView;

// A text field of the layout table: its part, where its label ends and its
// text begins, and the name a screen reader gives it, written as it stands
// (a symbol: "r/d", "Sut").
struct FormField {
  FormPart part;
  float divider;
  const char* accessibleName;
};

// A result line of the layout table. A screen reader reads a line by its
// text ("Kf : 1.58"): a name of its own would hide the value. opensMenu: a
// right-click on it opens the form's context menu.
struct FormLine {
  FormPart part;
  bool opensMenu;
};

class ShellForm {
public:
  explicit ShellForm(const FormCommands& commands);
  ~ShellForm();
  ShellForm(const ShellForm&) = delete;
  ShellForm& operator=(const ShellForm&) = delete;

  // Building, from the owner's AttachedToWindow, first the box, then the
  // parts in the order they are to take the focus by Tab and be read by a
  // screen reader, the context menu last. Keys are looked up here; a field's
  // label and a line's text come ready to show (they may depend on units).
  BBox* AddBox(BView* owner, const FormPart& part, const char* titleKey);
  // returnCommand, when not 0: Return in this field sends it to the owner
  // instead of pressing the default button (a field with a button of its
  // own, as the target's beside "Smallest r").
  BTextControl* AddField(const FormField& field, const char* label, const char* text,
                         uint32 returnCommand = 0);
  BStringView* AddLine(const FormLine& line, const char* text);
  // "Calculate!", sending the commands' calculate to the owner; Enter or
  // Return in any field presses it.
  BButton* AddDefaultButton(const FormPart& part);
  // A button besides the default one, sending command to the owner.
  BButton* AddButton(const FormPart& part, const char* labelKey, uint32 command);
  // A drawing area in the panel's colour, named for screen readers.
  BView* AddArea(const FormPart& part, const char* accessibleNameKey);
  // The same for the chart, the one the context menu and the copy take.
  // area, when given, is the chart view to use (made with part's frame and
  // name, such as a chart that reads out the curve under the pointer).
  BView* AddChart(const FormPart& part, const char* accessibleNameKey, BView* area = nullptr);
  // The menu of the chart and of the lines that open it; "Copy result"
  // stays disabled until EnableCopyResult.
  void AddContextMenu(const char* menuName);

  BBox* Box() const { return fBox; }
  BView* Chart() const { return fChart; }
  // Fields and lines by their index in the order they were added.
  BTextControl* Field(int index) const { return fFields[static_cast<size_t>(index)]; }
  BStringView* Line(int index) const { return fLines[static_cast<size_t>(index)]; }

  // The field's whole text: a NUL inside a pasted text is part of it (and
  // makes it no number), so the copy takes the length, not strlen.
  std::string FieldText(int index) const;
  // Sets the text only where it differs from the whole text shown: a text
  // left as it was keeps what SetText would cut at a NUL.
  void SetFieldText(int index, const std::string& text);
  void SetLine(int index, const char* text);

  // "Copy result" is offered only while the form shows a result.
  void EnableCopyResult(bool enabled);

  // Shows an outcome's alert (its title, its message looked up and filled
  // with alertValues, its button), then gives the focus back to the field
  // at fault with its text selected to be typed over. faultyField is an
  // enum whose first value (0) names no field and whose others name the
  // fields in the order they were added: RatioField, NotchField,
  // SafetyField.
  template <typename Outcome>
  void ShowAlert(ShellAlertKind kind, const Outcome& outcome)
  {
    _ShowAlert(kind, outcome.alert, outcome.alertValues,
               static_cast<int>(outcome.faultyField) - 1);
  }

  // The chart as it shows now, as an image on the clipboard.
  void CopyChart() const;

private:
  void _ShowAlert(ShellAlertKind kind, const AlertTexts& alert,
                  const std::vector<std::string>& values, int fieldIndex);

  FormCommands fCommands;
  BView* fOwner = nullptr;
  BBox* fBox = nullptr;
  std::vector<BTextControl*> fFields;
  std::vector<BStringView*> fLines;
  std::vector<BStringView*> fMenuLines;
  BButton* fDefaultButton = nullptr;
  BView* fChart = nullptr;
  std::unique_ptr<BPopUpMenu> fContextMenu;
  BMenuItem* fCopyResultItem = nullptr;
};

// For a window's MessageReceived: hands the context menu's three commands
// to view's CopyResult, CopyChart and SaveChart; false for any other code.
template <typename View>
bool DispatchExportCommand(uint32 what, const FormCommands& commands, View& view)
{
  if (what == commands.copyResult)
    view.CopyResult();
  else if (what == commands.copyChart)
    view.CopyChart();
  else if (what == commands.saveChart)
    view.SaveChart();
  else
    return false;
  return true;
}
