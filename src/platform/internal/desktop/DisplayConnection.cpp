#include "platform/internal/desktop/DisplayConnection.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct held_message {
  QtMsgType type;
  QString text;
};

const char* gProgram = "";
std::vector<held_message> gHeld;
QtMessageHandler gPrevious = nullptr;

// Qt reports a failed connection as a warning naming the display ("could not
// connect to display :58") followed by a fatal message about the platform
// plugin that would abort. The warning is the part worth showing.
void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
  if (type != QtFatalMsg) {
    gHeld.push_back({type, text});
    return;
  }
  const QString reason = gHeld.empty() ? text.section(QLatin1Char('\n'), 0, 0) : gHeld.front().text;
  std::fprintf(stderr, "%s: cannot open the display: %s\n", gProgram,
               reason.trimmed().toLocal8Bit().constData());
  std::fflush(stderr);
  // Nothing of the program runs yet; _Exit leaves Qt's half-made state alone.
  std::_Exit(1);
}

void (*gEndWindows)() = nullptr;

void EndWindowsAtExit()
{
  if (gEndWindows != nullptr)
    gEndWindows();
}

}  // namespace

namespace BPrivate {

void ConnectToDisplay(const char* programName, const std::function<void()>& connect)
{
  gProgram = programName;
  gPrevious = qInstallMessageHandler(HoldMessage);
  connect();
  qInstallMessageHandler(gPrevious);
  std::vector<held_message> held;
  held.swap(gHeld);
  for (const held_message& message : held) {
    switch (message.type) {
      case QtDebugMsg:
        qDebug("%s", qPrintable(message.text));
        break;
      case QtInfoMsg:
        qInfo("%s", qPrintable(message.text));
        break;
      case QtWarningMsg:
        qWarning("%s", qPrintable(message.text));
        break;
      case QtCriticalMsg:
      case QtFatalMsg:
        qCritical("%s", qPrintable(message.text));
        break;
    }
  }
}

void EndWindowsOnExit(void (*endWindows)())
{
  static bool registered = false;
  gEndWindows = endWindows;
  if (!registered)
    registered = std::atexit(EndWindowsAtExit) == 0;
}

}  // namespace BPrivate

namespace BPrivate {

bool OnWayland()
{
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace BPrivate
