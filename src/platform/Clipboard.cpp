#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <string>

#include "platform/View.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/surfaces/SurfaceBridge.h"

using namespace BPrivate;

namespace {

BClipboard sSystemClipboard("system");

}  // namespace

BClipboard* be_clipboard = &sSystemClipboard;

BClipboard::BClipboard(const char*)
{
}

status_t BClipboard::SetText(const char* text)
{
  if (text == nullptr)
    return B_BAD_VALUE;
  GuiQueue::Instance().Run([value = std::string(text)] {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
      clipboard->setText(QString::fromStdString(value));
  });
  return B_OK;
}

// The published frame is what the screen shows: the window hands it over at
// the end of each message, so a copy made from a later message holds every
// drawing call before it. The view's overlays are drawn over it, as the
// screen shows them. The image keeps its device pixels.
status_t BClipboard::SetViewImage(const BView* view)
{
  auto* bridge = view != nullptr ? dynamic_cast<SurfaceBridge*>(view->_Bridge()) : nullptr;
  if (bridge == nullptr)
    return B_BAD_VALUE;
  if (bridge->frame->IsNull())
    return B_ERROR;
  GuiQueue::Instance().Run([frame = bridge->frame, overlays = OverlayFramesOf(view)] {
    const QImage image = ComposeOverlays(frame->Copy(), overlays);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
      clipboard->setImage(image);
  });
  return B_OK;
}
