#include "shell/ChartWindow.h"

#include <optional>
#include <string>

#include "model/TextKey.h"
#include "model/TextTemplate.h"
#include "platform/Application.h"
#include "platform/Locale.h"
#include "platform/MenuItem.h"
#include "platform/PopUpMenu.h"
#include "shell/ChartPileMessage.h"
#include "shell/ChartWindowView.h"
#include "shell/Messages.h"

namespace {

constexpr float kGapBetweenWindows = 10;
constexpr float kFirstWidth = 622;
constexpr float kFirstHeight = 422;

}  // namespace

BRect ChartWindowFrame(BRect mainContent, BRect mainDecorated)
{
  const float borderLeft = mainContent.left - mainDecorated.left;
  const float left = mainDecorated.right + 1 + kGapBetweenWindows + borderLeft;
  const float top = mainContent.top;
  return BRect(left, top, left + kFirstWidth - 1, top + kFirstHeight - 1);
}

std::string ChartWindowTitle(const NotchModel& model)
{
  // %1: the notch and its load, as in "shoulder fillet in bending".
  return FillPlaceholders(be_locale->GetString(TextKey("Kt chart – %1")),
                          {be_locale->GetString(model.notchName)});
}

ChartWindow::ChartWindow(BRect frame, NotchModelList models)
    : BWindow(frame, ChartWindowTitle(*models.front()).c_str(), B_TITLED_WINDOW, 0,
              B_CURRENT_WORKSPACE),
      fModels(models)
{
  BRect bounds = frame;
  bounds.OffsetTo(B_ORIGIN);
  fView = new ChartWindowView(bounds, kChartWindowViewName);
  AddChild(fView);
  // Below half the main chart's size there is no plot left to read.
  SetSizeLimits(kChartWindowMinWidth - 1, 100000, kChartWindowMinHeight - 1, 100000);

  // The menu's keys, shown beside its items, work wherever the pointer is.
  fMenu = std::make_unique<BPopUpMenu>("ChartWindowMenu");
  fMenu->AddItem(new BMenuItem(be_locale->GetString("Copy chart"),
                               new BMessage(MSG_CHART_WINDOW_COPY), 'C', B_SHIFT_KEY));
  fMenu->AddItem(new BMenuItem(be_locale->GetString("Save chart as…"),
                               new BMessage(MSG_CHART_WINDOW_SAVE), 'S'));
  fMenu->AttachTo(fView);

  // Ctrl+W closes (hides) the window as its close button does; Ctrl+Q ends
  // the program from here as the main window's close button does.
  AddShortcut('W', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED));
  AddShortcut('Q', B_COMMAND_KEY, new BMessage(MSG_CHART_WINDOW_QUIT_APPLICATION));
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::MessageReceived(BMessage* message)
{
  switch (message->what) {
    case MSG_CHART_PILE:
      if (const std::optional<ChartPile> pile = ChartPileFromMessage(*message, fModels)) {
        const std::string title = ChartWindowTitle(pile->Model());
        if (title != Title())
          SetTitle(title.c_str());
        fView->SetPile(*pile);
      }
      return;
    case MSG_CHART_WINDOW_ACTIVATE:
      Show();
      Activate();
      return;
    case MSG_CHART_WINDOW_COPY:
      fView->CopyChart();
      return;
    case MSG_CHART_WINDOW_SAVE:
      fView->SaveChart();
      return;
    case MSG_CHART_WINDOW_QUIT_APPLICATION:
      be_app->PostMessage(B_QUIT_REQUESTED);
      return;
  }
  BWindow::MessageReceived(message);
}

bool ChartWindow::QuitRequested()
{
  Hide();
  return false;
}
