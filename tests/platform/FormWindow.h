// A window built like the application's form, for the kit's tests: a box
// with two entry fields, a label, a button aimed at the main view, two plain
// drawing areas and a menu bar. It records on which threads its hooks run and
// which messages reach the window.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Box.h"
#include "platform/Button.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/StringView.h"
#include "platform/TextControl.h"
#include "platform/View.h"
#include "platform/Window.h"

constexpr uint32 kMsgPress = 'Pres';
constexpr uint32 kMsgMenu = 'Menu';

struct HookLog {
  std::mutex mutex;
  std::thread::id attachedThread;
  std::thread::id drawThread;
  std::thread::id messageThread;
  std::vector<uint32> messages;
  std::atomic<int> draws{0};
  std::atomic<int> quitRequests{0};

  std::vector<uint32> Messages()
  {
    std::lock_guard lock(mutex);
    return messages;
  }
};

class FormView : public BView {
public:
  FormView(BRect frame, HookLog& log)
      : BView(frame, "FormView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW), fLog(log)
  {
  }

  void AttachedToWindow() override
  {
    fLog.attachedThread = std::this_thread::get_id();
    auto* box = new BBox(BRect(10, 10, 370, 340), "box", B_FOLLOW_NONE,
                         B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_FANCY_BORDER);
    box->SetLabel("A labelled box");
    AddChild(box);

    first = new BTextControl(BRect(10, 20, 180, 30), "txt1", "r/d :", "0.10", nullptr,
                             B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
    first->SetDivider(30);
    first->SetTarget(this);
    box->AddChild(first);
    second = new BTextControl(BRect(10, 40, 180, 50), "txt2", "D/d :", "1.2", nullptr,
                              B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
    second->SetDivider(30);
    second->SetTarget(this);
    box->AddChild(second);
    label = new BStringView(BRect(10, 70, 80, 80), "lbl1", "Kt : 0.00");
    box->AddChild(label);
    button = new BButton(BRect(90, 60, 180, 80), nullptr, "Press", new BMessage(kMsgPress),
                         B_FOLLOW_ALL_SIDES, B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW);
    button->SetTarget(this);
    box->AddChild(button);

    for (auto [frame, name] : {std::pair{BRect(20, 100, 330, 310), "drawView"},
                               std::pair{BRect(210, 20, 340, 80), "iconView"}}) {
      auto* area = new BView(frame, name, B_FOLLOW_ALL_SIDES, 0);
      area->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
      area->SetLowColor(ui_color(B_PANEL_BACKGROUND_COLOR));
      box->AddChild(area);
    }
  }

  // A fixed mark that every repaint restores: one black column at x = 5.
  void Draw(BRect) override
  {
    fLog.drawThread = std::this_thread::get_id();
    BView* area = FindView("drawView");
    area->SetHighColor({0, 0, 0, 255});
    area->StrokeLine(BPoint(5, 0), BPoint(5, 210));
    fLog.draws++;
  }

  BTextControl* first = nullptr;
  BTextControl* second = nullptr;
  BStringView* label = nullptr;
  BButton* button = nullptr;

private:
  HookLog& fLog;
};

class FormWindow : public BWindow {
public:
  explicit FormWindow(HookLog& log)
      : BWindow(BRect(20, 20, 400, 390), "Form", B_TITLED_WINDOW, B_NOT_RESIZABLE), fLog(log)
  {
    BRect frame = Frame();
    frame.OffsetTo(B_ORIGIN);
    frame.top += 19;
    view = new FormView(frame, log);
    view->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    AddChild(view);

    auto* bar = new BMenuBar(BRect(0, 0, 10000, 18), "MenuBar");
    AddChild(bar);
    auto* menu = new BMenu("Menu");
    bar->AddItem(menu);
    menu->AddItem(new BMenuItem("Item", new BMessage(kMsgMenu)));
  }

  void MessageReceived(BMessage* message) override
  {
    {
      std::lock_guard lock(fLog.mutex);
      fLog.messageThread = std::this_thread::get_id();
      fLog.messages.push_back(message->what);
    }
    BWindow::MessageReceived(message);
  }

  bool QuitRequested() override
  {
    fLog.quitRequests++;
    return true;
  }

  FormView* view;

private:
  HookLog& fLog;
};
