#include "platform/internal/widgets/MenuText.h"

#include <cctype>

#include "platform/InterfaceDefs.h"

namespace BPrivate {

namespace {

qsizetype TriggerIndex(const QString& label, const QString& trigger)
{
  if (trigger.isEmpty())
    return -1;
  const qsizetype exact = label.indexOf(trigger, 0, Qt::CaseSensitive);
  return exact >= 0 ? exact : label.indexOf(trigger, 0, Qt::CaseInsensitive);
}

}  // namespace

QString MenuText(const std::string& label, const std::string& trigger)
{
  const QString text = QString::fromStdString(label);
  const qsizetype marked = TriggerIndex(text, QString::fromStdString(trigger));
  QString shown;
  for (qsizetype i = 0; i < text.size(); i++) {
    if (i == marked)
      shown += QLatin1Char('&');
    if (text[i] == QLatin1Char('&'))
      shown += QLatin1Char('&');
    shown += text[i];
  }
  return shown;
}

QKeySequence ShortcutKeys(char shortcut, unsigned int modifiers)
{
  const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(shortcut)));
  if (key < 'A' || key > 'Z')
    return QKeySequence();
  const auto letter = static_cast<Qt::Key>(Qt::Key_A + (key - 'A'));
  if ((modifiers & B_SHIFT_KEY) != 0)
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, letter));
  return QKeySequence(QKeyCombination(Qt::ControlModifier, letter));
}

}  // namespace BPrivate
