#include "shell/SectionMessages.h"

#include "platform/Application.h"
#include "platform/Window.h"
#include "shell/CalculationMessages.h"

std::optional<DesignMark> MessageDesign(const BMessage& message)
{
  DesignMark design{};
  if (message.FindString("design", &design.factor) != B_OK ||
      message.FindDouble("target", &design.target) != B_OK)
    return std::nullopt;
  return design;
}

void AddDesign(BMessage& message, const DesignMark& design)
{
  message.AddString("design", design.factor.c_str());
  message.AddDouble("target", design.target);
}

void SendDesign(const BMessenger& mainWindow, const DesignRequest& design, const char* factor)
{
  BMessage message(MSG_CALCULATE_DESIGN);
  message.AddString("r/d", design.radiusRatioText.c_str());
  message.AddString("D/d", design.diameterRatioText.c_str());
  message.AddString("model", design.model->identity);
  AddDesign(message, DesignMark{factor, design.target});
  mainWindow.SendMessage(&message);
}

void AnswerSectionRequest(const BMessage& request, const SectionState& section, bool open,
                          const std::function<std::optional<ReportPart>()>& report)
{
  BMessenger reply;
  int32 number = 0;
  if (request.FindMessenger("reply", &reply) != B_OK ||
      request.FindInt32("request", &number) != B_OK)
    return;
  BMessage answer(MSG_CALCULATION_SECTION);
  answer.AddInt32("request", number);
  AddSection(answer, section);
  // The report takes the part of a window that shows a result.
  bool forReport = false;
  if (request.FindBool(kReportRequestName, &forReport) == B_OK && forReport && open) {
    if (const std::optional<ReportPart> part = report())
      AddReportPart(answer, *part);
  }
  reply.SendMessage(&answer);
}

std::optional<SectionState> TakeSection(const BMessage& message, const char* key)
{
  std::optional<SectionState> section = FindSection(message);
  if (!section || section->key != key)
    return std::nullopt;
  return section;
}

void ShowOpen(BWindow& window, bool open)
{
  if (open) {
    window.Show();
    window.Activate();
  } else {
    window.Hide();
  }
}

void QuitApplication()
{
  be_app->PostMessage(B_QUIT_REQUESTED);
}
