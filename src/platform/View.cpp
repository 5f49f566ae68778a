// The view tree and its widgets: construction, children, attaching to a
// window, the repaint and publish walks over the tree, and what assistive
// technology is told. Drawing state and drawing calls are in ViewDrawing.cpp.
#include "platform/View.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Window.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/QtConvert.h"
#include "platform/internal/surfaces/SurfaceBridge.h"
#include "platform/internal/surfaces/ViewSurface.h"
#include "platform/internal/widgets/WindowBridge.h"
#include "platform/internal/threads/WindowPort.h"

using namespace BPrivate;

namespace {

constexpr rgb_color kWhite = {255, 255, 255, 255};
constexpr rgb_color kBlack = {0, 0, 0, 255};

}  // namespace

BView::BView(BRect frame, const char* name, uint32, uint32 flags)
    : BHandler(name),
      fFrame(frame),
      fFlags(flags),
      fViewColor(kWhite),
      fLowColor(kWhite),
      fHighColor(kBlack),
      fFont(be_plain_font)
{
}

BView::~BView()
{
  for (BView* child : fChildren)
    delete child;
  fChildren.clear();
}

void BView::AttachedToWindow() {}

void BView::Draw(BRect) {}

void BView::MessageReceived(BMessage* message)
{
  if (message->what == B_MOUSE_MOVED && fPointer) {
    _TakePointer();
    return;
  }
  BHandler::MessageReceived(message);
}

BHandler* BView::NextHandler() const
{
  if (fParent != nullptr)
    return fParent;
  return fWindow;
}

void BView::AddChild(BView* child)
{
  if (child == nullptr || child->fParent != nullptr)
    return;
  child->fParent = this;
  fChildren.push_back(child);
  if (fWindow != nullptr)
    child->_Attach(fWindow);
}

BView* BView::FindView(const char* name) const
{
  if (name == nullptr)
    return nullptr;
  for (BView* child : fChildren) {
    if (child->HasName() && std::strcmp(child->Name(), name) == 0)
      return child;
    if (BView* found = child->FindView(name))
      return found;
  }
  return nullptr;
}

BView* BView::ChildAt(int32 index) const
{
  if (index < 0 || index >= CountChildren())
    return nullptr;
  return fChildren[static_cast<size_t>(index)];
}

BRect BView::Bounds() const
{
  BRect bounds = fFrame;
  bounds.OffsetTo(B_ORIGIN);
  return bounds;
}

// The view enters a window: its widget is made (in the GUI thread, after
// its parent's), then the hook runs here, then the children follow.
void BView::_Attach(BWindow* window)
{
  fWindow = window;
  fBridge = _CreateBridge();

  std::shared_ptr<ViewBridge> parentBridge = fParent != nullptr ? fParent->fBridge : nullptr;
  std::shared_ptr<WindowBridge> windowBridge = window->_BridgeShared();
  QRect rect(static_cast<int>(std::lround(fFrame.left)), static_cast<int>(std::lround(fFrame.top)),
             static_cast<int>(std::lround(fFrame.Width())) + 1,
             static_cast<int>(std::lround(fFrame.Height())) + 1);
  GuiQueue::Instance().Run([bridge = fBridge, parentBridge, windowBridge, rect] {
    QWidget* parent = parentBridge != nullptr ? parentBridge->widget.data()
                                              : windowBridge->widget.data();
    if (parent == nullptr)
      return;
    bridge->widget = bridge->CreateWidget(parent, rect);
  });
  _ApplyAccessibility();
  if (fEventMask != 0)
    _WatchPointer();
  _ApplyToolTip();

  // Children added by the hook itself are attached as they are added; only
  // those that were here before follow now.
  const std::vector<BView*> earlier = fChildren;
  AttachedToWindow();
  for (BView* child : earlier)
    child->_Attach(window);
}

std::shared_ptr<ViewBridge> BView::_CreateBridge()
{
  return std::make_shared<SurfaceBridge>(fViewColor);
}

// Clears every plain view of the tree to its view colour, then lets each view
// that asked for it draw, parents before children.
void BView::_RepaintTree()
{
  std::vector<BView*> order;
  std::vector<BView*> pending = {this};
  while (!pending.empty()) {
    BView* view = pending.back();
    pending.pop_back();
    order.push_back(view);
    for (auto it = view->fChildren.rbegin(); it != view->fChildren.rend(); ++it)
      pending.push_back(*it);
  }
  for (BView* view : order)
    view->_ClearSurface();
  for (BView* view : order) {
    if ((view->fFlags & B_WILL_DRAW) != 0)
      view->Draw(view->Bounds());
  }
}

void BView::_PublishTree(std::vector<std::shared_ptr<ViewBridge>>& changed)
{
  if (fSurface && fSurface->dirty) {
    // The painter ends (the last lines drawn) before the frame is locked.
    fSurface->End();
    fSurface->dirty = false;
    if (auto* bridge = dynamic_cast<SurfaceBridge*>(fBridge.get())) {
      bridge->frame->Publish(*fSurface);
      changed.push_back(fBridge);
    }
  }
  for (BView* child : fChildren)
    child->_PublishTree(changed);
}

void BView::SetAccessibleName(const char* name)
{
  fAccessibleName = name != nullptr ? name : "";
  _ApplyAccessibility();
}

void BView::SetAccessibleDescription(const char* description)
{
  fAccessibleDescription = description != nullptr ? description : "";
  _ApplyAccessibility();
}

// A tip set before the view entered a window: on the view's whole widget: a labelled control shows it over its label too.
void BView::_ApplyToolTip()
{
  if (!fBridge || fToolTip.empty())
    return;
  GuiQueue::Instance().Run([bridge = fBridge, text = fToolTip] {
    if (QWidget* widget = bridge->widget.data())
      widget->setToolTip(QString::fromStdString(text));
  });
}

void BView::_ApplyAccessibility()
{
  if (!fBridge || (fAccessibleName.empty() && fAccessibleDescription.empty()))
    return;
  GuiQueue::Instance().Run([bridge = fBridge, name = fAccessibleName,
                            description = fAccessibleDescription] {
    QWidget* widget = bridge->AccessibleWidget();
    if (widget == nullptr)
      return;
    if (!name.empty())
      widget->setAccessibleName(QString::fromStdString(name));
    widget->setAccessibleDescription(QString::fromStdString(description));
  });
}

void BView::MakeFocus(bool focus)
{
  if (!fBridge)
    return;
  GuiQueue::Instance().Run([bridge = fBridge, focus] {
    QWidget* widget = bridge->AccessibleWidget();
    if (widget == nullptr)
      return;
    if (!focus) {
      widget->clearFocus();
      return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<QLineEdit*>(widget))
      field->selectAll();
  });
}

void BView::Erase()
{
  _Surface(true)->Clear(ToQColor(fViewColor));
  _Surface(true)->dirty = true;
}

void BView::Invalidate()
{
  if (fWindow != nullptr) {
    fWindow->PostMessage(kMsgRepaint);
    return;
  }
  BView* root = this;
  while (root->fParent != nullptr)
    root = root->fParent;
  root->_RepaintTree();
}
