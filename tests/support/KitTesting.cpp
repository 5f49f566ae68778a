#include "KitTesting.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/View.h"
#include "platform/Window.h"
#include "KitTestAccess.h"
#include "platform/internal/surfaces/SurfaceBridge.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/WindowPort.h"
#include "platform/internal/widgets/WindowBridge.h"

namespace kit_testing {

using Access = BPrivate::KitTestAccess;

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs)
      return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

namespace {

[[noreturn]] void GiveUp(const char* what, int timeoutMs)
{
  std::fprintf(stderr, "%s within %d s\n", what, timeoutMs / 1000);
  std::abort();
}

// Takes note of the one event posted to it.
class Marker : public QObject {
public:
  bool delivered = false;

protected:
  bool event(QEvent* event) override
  {
    if (event->type() != QEvent::User)
      return QObject::event(event);
    delivered = true;
    return true;
  }
};

bool PortIsEmpty(const BWindow* window)
{
  const auto& port = Access::Port(window);
  std::lock_guard lock(port->mutex);
  return port->queue.empty();
}

}  // namespace

void FlushGuiEvents(int timeoutMs)
{
  // Qt keeps its posted events in order of priority and puts an event posted
  // meanwhile ahead of every one of lower priority, so a marker posted at the
  // lowest priority of all arrives only once nothing else is queued ahead of
  // it. Window-system events (an expose, a resize) are delivered after the
  // posted ones of the same pass and may post more: a second marker follows
  // them.
  for (int pass = 0; pass < 2; ++pass) {
    Marker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User),
                                std::numeric_limits<int>::min());
    if (!PumpUntil([&] { return marker.delivered; }, timeoutMs))
      GiveUp("FlushGuiEvents: the GUI thread's queued events were not handled", timeoutMs);
  }
}

void SettleWindow(BWindow* window, int timeoutMs)
{
  // A round: the GUI thread hands over all it has queued; the window handles
  // it (a message it posts to itself, such as a repaint, comes after the
  // probe, so the probe also notes whether anything was left); the GUI
  // thread runs what the window handed it, in order, up to the probe's own
  // task, and handles what that queued. A round is quiet when it leaves
  // nothing for the window on either side. A message the GUI thread posts
  // late in a round may already be taken when the round looks at the queue;
  // the next round's probe comes after it and sees what it did, so the window
  // is at rest after two quiet rounds in a row.
  constexpr int kRounds = 100;
  bool lastQuiet = false;
  for (int round = 0; round < kRounds; ++round) {
    FlushGuiEvents(timeoutMs);
    bool leftNothing = false;
    auto handedOver = std::make_shared<std::atomic<bool>>(false);
    RunInWindow(window, [&] {
      leftNothing = PortIsEmpty(window);
      BPrivate::GuiQueue::Instance().Post([handedOver] { handedOver->store(true); });
    }, timeoutMs);
    if (!PumpUntil([&] { return handedOver->load(); }, timeoutMs))
      GiveUp("SettleWindow: the GUI thread did not run the window's tasks", timeoutMs);
    FlushGuiEvents(timeoutMs);
    const bool quiet = leftNothing && PortIsEmpty(window);
    if (quiet && lastQuiet)
      return;
    lastQuiet = quiet;
  }
  std::fprintf(stderr, "SettleWindow: the window was still busy after %d rounds\n", kRounds);
  std::abort();
}

QWidget* WidgetOf(const BView* view)
{
  BPrivate::ViewBridge* bridge = view != nullptr ? Access::Bridge(view) : nullptr;
  return bridge != nullptr ? bridge->widget.data() : nullptr;
}

QWidget* WindowWidgetOf(const BWindow* window)
{
  auto bridge = Access::Bridge(window);
  return bridge ? bridge->widget.data() : nullptr;
}

QMessageBox* CurrentAlert()
{
  // An alert's box is the only child of its own top-level window.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != QLatin1String("BAlertWindow"))
      continue;
    auto* box = window->findChild<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (box != nullptr && box->objectName() == QLatin1String("BAlert") && box->isVisible())
      return box;
  }
  return nullptr;
}

QMessageBox* WaitForAlert(int timeoutMs)
{
  QMessageBox* box = nullptr;
  PumpUntil([&] { return (box = CurrentAlert()) != nullptr; }, timeoutMs);
  return box;
}

QImage PublishedImage(const BView* view)
{
  auto* bridge = dynamic_cast<BPrivate::SurfaceBridge*>(Access::Bridge(view));
  if (bridge == nullptr)
    return {};
  return BPrivate::ComposeOverlays(bridge->frame->Copy(), BPrivate::OverlayFramesOf(view));
}

rgb_color PublishedPixel(const BView* view, int x, int y)
{
  QImage image = PublishedImage(view);
  const double scale = image.devicePixelRatio();
  if (!image.valid(static_cast<int>(x * scale), static_cast<int>(y * scale)))
    return kNoPixel;
  QColor color = image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
  return {static_cast<uint8>(color.red()), static_cast<uint8>(color.green()),
          static_cast<uint8>(color.blue()), static_cast<uint8>(color.alpha())};
}

QImage ShownPixels(const BView* view)
{
  QWidget* widget = WidgetOf(view);
  if (widget == nullptr)
    return {};
  QWidget* top = widget->window();
  QBackingStore* store = top->backingStore();
  // The offscreen platform's backing store paints into a QImage. Reading it,
  // rather than rendering the widgets afresh, shows what the window last
  // painted: a frame published but never painted stays unseen. (Qt 6.4's
  // offscreen screen grab cannot serve: it clips native pixels against the
  // window's logical size.)
  const QImage* backing =
      store != nullptr ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
  if (backing == nullptr || backing->isNull())
    return {};
  const qreal scale = backing->devicePixelRatio();
  const QRect logical(widget->mapTo(top, QPoint(0, 0)), widget->size());
  const QRect device(qRound(logical.x() * scale), qRound(logical.y() * scale),
                     qRound(logical.width() * scale), qRound(logical.height() * scale));
  QImage pixels = backing->copy(device);
  pixels.setDevicePixelRatio(scale);
  return pixels;
}

bool WaitUntilShown(const BView* view, int timeoutMs)
{
  return PumpUntil(
      [&] {
        const QImage shown = ShownPixels(view);
        const QImage published = PublishedImage(view);
        return !shown.isNull() &&
               (published.isNull() || shown == published.convertToFormat(shown.format()));
      },
      timeoutMs);
}

namespace {

// A handler that runs one piece of work when its message arrives.
class WorkHandler : public BHandler {
public:
  WorkHandler(std::function<void()> work, std::shared_ptr<std::atomic<bool>> done)
      : fWork(std::move(work)), fDone(std::move(done))
  {
  }
  void MessageReceived(BMessage*) override
  {
    fWork();
    fDone->store(true);
    delete this;
  }

private:
  std::function<void()> fWork;
  std::shared_ptr<std::atomic<bool>> fDone;
};

}  // namespace

void RunInWindow(BWindow* window, std::function<void()> work, int timeoutMs)
{
  auto done = std::make_shared<std::atomic<bool>>(false);
  window->PostMessage(new BMessage('work'), new WorkHandler(std::move(work), done));
  // The work refers to the caller's locals: giving up on it would let it run
  // later against a finished test, so a window that does not answer ends the
  // test program.
  if (!PumpUntil([&] { return done->load(); }, timeoutMs))
    GiveUp("RunInWindow: the window thread did not answer", timeoutMs);
}

QString MenuLabel(const QAction* action)
{
  const QString text = action->text();
  QString label;
  for (qsizetype i = 0; i < text.size(); i++) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size())
      i++;
    label += text[i];
  }
  return label;
}

QString MenuTriggerOf(const QAction* action)
{
  const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
  if (mnemonic.isEmpty())
    return QString();
  const QKeyCombination combination = mnemonic[0];
  return QKeySequence(combination.key()).toString().toLower();
}

}  // namespace kit_testing
