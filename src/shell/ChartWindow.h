// ChartWindow: the main chart in a resizable window of its own, titled "Kt
// chart – " and the chosen model's notch ("shoulder fillet in bending").
// The main window makes it when it is first asked for and from then on only
// sends it messages: the whole pile after every change to it (a press, Clear
// chart, a repaint, a change of model) and a request to come to the front.
// Its context menu copies and saves the chart at the window's size; closing
// it (or Ctrl+W) hides it, Ctrl+Q ends the program.
#pragma once

#include <memory>

#include "model/NotchModels.h"
#include "platform/Rect.h"
#include "platform/Window.h"

class BPopUpMenu;
class ChartWindowView;
struct NotchModel;

inline constexpr const char* kChartWindowViewName = "ChartWindowView";
// The smallest chart window, in pixels: about half the main chart.
inline constexpr float kChartWindowMinWidth = 160;
inline constexpr float kChartWindowMinHeight = 110;

// The window's first frame: as large as four main charts, to the right of
// the main window (whose Frame and DecoratorFrame are given), 10 px apart.
BRect ChartWindowFrame(BRect mainContent, BRect mainDecorated);

// "Kt chart – shoulder fillet in bending", looked up.
std::string ChartWindowTitle(const NotchModel& model);

class ChartWindow : public BWindow {
public:
  // Shown by its maker once the first pile is queued; models: the list the
  // piles name their model in.
  ChartWindow(BRect frame, NotchModelList models);
  ~ChartWindow() override;

  void MessageReceived(BMessage* message) override;
  // Closing hides the window; the application's end quits it.
  bool QuitRequested() override;

private:
  NotchModelList fModels;
  ChartWindowView* fView;
  std::unique_ptr<BPopUpMenu> fMenu;
};
