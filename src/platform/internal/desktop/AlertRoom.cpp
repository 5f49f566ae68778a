#include "platform/internal/desktop/AlertRoom.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "platform/internal/desktop/DisplayConnection.h"

namespace BPrivate {

namespace {

QMargins ReportedMargins(const QWidget* window)
{
  const QWindow* native = window != nullptr ? window->windowHandle() : nullptr;
  return native != nullptr ? native->frameMargins() : QMargins();
}

const QScreen* ScreenOf(const QWidget* window)
{
  if (window == nullptr)
    return nullptr;
  if (const QWidget* owner = window->parentWidget())
    return owner->window()->screen();
  return window->screen();
}

}  // namespace

QMargins AlertFrameMargins(const QWidget* window)
{
  if (window == nullptr)
    return QMargins();
  const QWidget* top = window->window();
  if (const QMargins own = ReportedMargins(top); !own.isNull())
    return own;
  if (const QWidget* owner = top->parentWidget())
    return ReportedMargins(owner->window());
  return QMargins();
}

QRect AlertArea(const QWidget* window)
{
  const QScreen* screen = ScreenOf(window != nullptr ? window->window() : nullptr);
  if (screen == nullptr)
    return QRect();
  if (!OnWayland())
    return screen->availableGeometry();
  QRect area = screen->geometry();
  area.setHeight(static_cast<int>(std::floor(area.height() * kWaylandAlertShare)));
  return area;
}

int AlertContentRoom(const QWidget* window)
{
  const QMargins frame = AlertFrameMargins(window);
  return AlertArea(window).height() - frame.top() - frame.bottom();
}

}  // namespace BPrivate
