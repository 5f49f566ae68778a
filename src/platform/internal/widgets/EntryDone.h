// Tells the focused text field that the user is done with its text for the
// moment: a button was pressed (by the pointer, or as the window's default
// on Return, which the field itself never sees). The field may then start
// its undo history again (TextControl.cpp); what it does is its own
// business. GUI thread only.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace BPrivate {

inline const QEvent::Type kEntryDoneEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

inline void NotifyEntryDone()
{
  if (QWidget* focus = QApplication::focusWidget()) {
    QEvent done(kEntryDoneEvent);
    QCoreApplication::sendEvent(focus, &done);
  }
}

}  // namespace BPrivate
