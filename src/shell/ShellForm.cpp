#include "shell/ShellForm.h"

#include "model/TextTemplate.h"
#include "platform/Box.h"
#include "platform/Button.h"
#include "platform/Locale.h"
#include "platform/MenuItem.h"
#include "platform/PopUpMenu.h"
#include "platform/StringView.h"
#include "platform/TextControl.h"
#include "platform/Window.h"
#include "shell/ResultExport.h"

namespace {

constexpr uint32 kFieldFlags = B_WILL_DRAW | B_NAVIGABLE;

}  // namespace

ShellForm::ShellForm(const FormCommands& commands) : fCommands(commands) {}

ShellForm::~ShellForm() = default;

// Frames of the parts are in the box's coordinates.
BBox* ShellForm::AddBox(BView* owner, const FormPart& part, const char* titleKey)
{
  fOwner = owner;
  fBox = new BBox(part.frame, part.name, B_FOLLOW_NONE,
                  B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_FANCY_BORDER);
  fBox->SetLabel(be_locale->GetString(titleKey));
  owner->AddChild(fBox);
  return fBox;
}

BTextControl* ShellForm::AddField(const FormField& field, const char* label, const char* text,
                                  uint32 returnCommand)
{
  BMessage* invocation = returnCommand != 0 ? new BMessage(returnCommand) : nullptr;
  BTextControl* control = new BTextControl(field.part.frame, field.part.name, label, text,
                                           invocation, B_FOLLOW_LEFT | B_FOLLOW_TOP, kFieldFlags);
  control->SetDivider(field.divider);
  control->SetTarget(fOwner);
  fBox->AddChild(control);
  control->SetAccessibleName(field.accessibleName);
  fFields.push_back(control);
  return control;
}

BStringView* ShellForm::AddLine(const FormLine& line, const char* text)
{
  BStringView* view =
      new BStringView(line.part.frame, line.part.name, text, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                      B_WILL_DRAW);
  fBox->AddChild(view);
  fLines.push_back(view);
  if (line.opensMenu)
    fMenuLines.push_back(view);
  return view;
}

// Tab goes through the fields, then Calculate!, and round.
BButton* ShellForm::AddDefaultButton(const FormPart& part)
{
  BButton* button = new BButton(part.frame, part.name, be_locale->GetString("Calculate!"),
                                new BMessage(fCommands.calculate), B_FOLLOW_ALL_SIDES,
                                B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_NAVIGABLE);
  button->SetTarget(fOwner);
  fBox->AddChild(button);
  // The kit calls AttachedToWindow only for a view in a window; the check
  // keeps a stray call on a lone view from reaching through a missing one.
  if (BWindow* window = fOwner->Window())
    window->SetDefaultButton(button);
  fDefaultButton = button;
  return button;
}

BButton* ShellForm::AddButton(const FormPart& part, const char* labelKey, uint32 command)
{
  BButton* button = new BButton(part.frame, part.name, be_locale->GetString(labelKey),
                                new BMessage(command), B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                B_WILL_DRAW | B_NAVIGABLE);
  button->SetTarget(fOwner);
  fBox->AddChild(button);
  return button;
}

BView* ShellForm::AddArea(const FormPart& part, const char* accessibleNameKey)
{
  BView* area = new BView(part.frame, part.name, B_FOLLOW_ALL_SIDES, 0);
  area->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  area->SetLowColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  fBox->AddChild(area);
  area->SetAccessibleName(be_locale->GetString(accessibleNameKey));
  return area;
}

BView* ShellForm::AddChart(const FormPart& part, const char* accessibleNameKey, BView* area)
{
  if (area == nullptr) {
    fChart = AddArea(part, accessibleNameKey);
    return fChart;
  }
  area->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  area->SetLowColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  fBox->AddChild(area);
  area->SetAccessibleName(be_locale->GetString(accessibleNameKey));
  fChart = area;
  return fChart;
}

// The shortcuts, shown beside the items, work wherever the focus is in the
// window, in every language: Ctrl+C (unless a field has a selection to
// copy), Ctrl+Shift+C, Ctrl+S and, where the form has it, Ctrl+L (Clear
// chart). The Menu key and Shift+F10 open the menu
// on Calculate!; a field keeps its own edit menu.
void ShellForm::AddContextMenu(const char* menuName)
{
  fContextMenu = std::make_unique<BPopUpMenu>(menuName);
  fCopyResultItem = new BMenuItem(be_locale->GetString("Copy result"),
                                  new BMessage(fCommands.copyResult), 'C');
  fCopyResultItem->SetEnabled(false);
  fContextMenu->AddItem(fCopyResultItem);
  fContextMenu->AddItem(new BMenuItem(be_locale->GetString("Copy chart"),
                                      new BMessage(fCommands.copyChart), 'C', B_SHIFT_KEY));
  fContextMenu->AddItem(new BMenuItem(be_locale->GetString("Save chart as…"),
                                      new BMessage(fCommands.saveChart), 'S'));
  if (fCommands.clearChart != 0)
    fContextMenu->AddItem(new BMenuItem(be_locale->GetString("Clear chart"),
                                        new BMessage(fCommands.clearChart), 'L'));
  fContextMenu->AttachTo(fChart);
  for (BStringView* line : fMenuLines)
    fContextMenu->AttachTo(line);
  fContextMenu->AttachKeyboardTo(fDefaultButton, fChart);
}

std::string ShellForm::FieldText(int index) const
{
  const BTextControl* field = Field(index);
  const char* text = field->Text();
  if (text == nullptr)
    return std::string();
  return std::string(text, static_cast<size_t>(field->TextLength()));
}

void ShellForm::SetFieldText(int index, const std::string& text)
{
  if (text != FieldText(index))
    Field(index)->SetText(text.c_str());
}

void ShellForm::SetLine(int index, const char* text)
{
  Line(index)->SetText(text);
}

void ShellForm::EnableCopyResult(bool enabled)
{
  fCopyResultItem->SetEnabled(enabled);
}

void ShellForm::_ShowAlert(ShellAlertKind kind, const AlertTexts& alert,
                           const std::vector<std::string>& values, int fieldIndex)
{
  ShowShellAlert(kind, alert.title, FillPlaceholders(be_locale->GetString(alert.message), values),
                 alert.button);
  if (fieldIndex >= 0 && static_cast<size_t>(fieldIndex) < fFields.size())
    Field(fieldIndex)->MakeFocus();
}

void ShellForm::CopyChart() const
{
  CopyChartImage(fChart);
}
