#include "platform/TextControl.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "platform/Window.h"
#include "platform/internal/threads/ControlLink.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/widgets/EntryDone.h"
#include "platform/internal/widgets/ReturnKey.h"
#include "platform/internal/threads/TextCache.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace {

// Alt with a letter is a menu's key (Alt+M) or none at all; it never types
// the letter. Qt would insert "t" for an Alt+T that no menu of the current
// language uses. AltGr's characters (@ on a German keyboard) come without
// the Alt modifier, and Ctrl+Alt is AltGr on some desktops, so both type.
//
// QLineEdit keeps every edit for undo, one entry per character typed,
// removed or pasted, and never forgets one while its text is only edited:
// a field retyped for each of thousands of calculations held hundreds of
// kilobytes of history. Once the edits since the history began reach
// kUndoEdits, the history starts again when the user is done with the text
// (Return, a button pressed, the focus leaving the field) or just before
// a key that types over selected text (as a field is retyped: select all,
// type); never in the middle of typing. What was typed since the last such
// moment can always be undone, and the edit that types over a selection
// back to the text it replaced.
class FieldEdit : public QLineEdit {
public:
  FieldEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
  {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
      const qsizetype change = edited.size() - fEditedLength;
      fUndoEdits += 1 + (change < 0 ? -change : change);
      fEditedLength = edited.size();
    });
  }

  // Edits that count towards a new start of the history: one per edit and
  // one per character by which it changed the text's length.
  static constexpr qsizetype kUndoEdits = 256;

protected:
  void keyPressEvent(QKeyEvent* event) override
  {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)
        && !event->text().isEmpty()) {
      event->ignore();
      return;
    }
    fEditedLength = text().size();
    const bool done = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (done || (hasSelectedText() && _TypesOverSelection(*event)))
      _StartHistoryIfLong();
    QLineEdit::keyPressEvent(event);
  }

  bool event(QEvent* event) override
  {
    if (event->type() == kEntryDoneEvent) {
      _StartHistoryIfLong();
      return true;
    }
    return QLineEdit::event(event);
  }

  void focusOutEvent(QFocusEvent* event) override
  {
    _StartHistoryIfLong();
    QLineEdit::focusOutEvent(event);
  }

private:
  // A printable character, Backspace or Delete: keys that replace or remove
  // the selection. Ctrl with a letter is a command (Ctrl+A, Ctrl+Z).
  static bool _TypesOverSelection(const QKeyEvent& event)
  {
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
      return true;
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).isPrint()
           && !(event.modifiers() & Qt::ControlModifier);
  }

  // setText empties QLineEdit's undo history; the text is the same, so is
  // what the window thread reads, and the cursor and selection are put back.
  void _StartHistoryIfLong()
  {
    if (fUndoEdits < kUndoEdits)
      return;
    fUndoEdits = 0;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    const bool modified = isModified();
    setText(text());
    if (start >= 0 && length > 0) {
      const bool cursorAtStart = cursor == start;
      setSelection(cursorAtStart ? start + length : start, cursorAtStart ? -length : length);
    } else {
      setCursorPosition(cursor);
    }
    setModified(modified);
  }

  qsizetype fUndoEdits = 0;
  qsizetype fEditedLength = 0;
};

struct TextControlBridge : ViewBridge {
  std::string label;
  int divider = 0;
  bool navigable = true;
  std::shared_ptr<TextCache> cache;
  std::shared_ptr<ControlLink> link;  // null: Return is the window's
  QPointer<QLabel> labelWidget;
  QPointer<QLineEdit> edit;

  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    auto* container = new QWidget(parent);
    // A field is as tall as its font needs (text height + 6: 20 px at 12 px)
    // when the frame is shorter; its top stays where the frame puts it.
    const int height = std::max(rect.height(), QFontMetrics(container->font()).height() + 6);
    container->setGeometry(rect.x(), rect.y(), rect.width(), height);

    labelWidget = new QLabel(QString::fromStdString(label), container);
    labelWidget->setGeometry(0, 0, divider, height);
    labelWidget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    edit = new FieldEdit(QString::fromStdString(cache->Get()), container);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(divider, 0, rect.width() - divider, height);
    edit->setFocusPolicy(navigable ? Qt::StrongFocus : Qt::ClickFocus);
    edit->setAccessibleName(QString::fromStdString(label));
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [weak = std::weak_ptr<TextCache>(cache)](const QString& text) {
                       if (auto live = weak.lock())
                         live->FromWidget(text.toStdString());
                     });
    labelWidget->setBuddy(edit);
    if (link) {
      // The field's own message on Return; the window's default button
      // leaves the key to a field marked so (WindowShortcut.cpp).
      edit->setProperty(kInvokesOnReturnProperty, true);
      QObject::connect(edit, &QLineEdit::returnPressed, edit, [target = link] { target->Send(); });
    }
    container->show();
    return container;
  }

  QWidget* AccessibleWidget() override { return edit.data(); }
};

}  // namespace

BTextControl::BTextControl(BRect frame, const char* name, const char* label,
                           const char* initialText, BMessage* message, uint32 resizingMode,
                           uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags),
      fDivider(frame.Width() / 2),
      fCache(std::make_shared<TextCache>())
{
  fCache->Set(initialText != nullptr ? initialText : "");
}

BTextControl::~BTextControl() = default;

std::shared_ptr<ViewBridge> BTextControl::_CreateBridge()
{
  auto bridge = std::make_shared<TextControlBridge>();
  bridge->label = Label();
  bridge->divider = static_cast<int>(fDivider);
  bridge->navigable = (Flags() & B_NAVIGABLE) != 0;
  bridge->cache = fCache;
  std::lock_guard lock(_Link()->mutex);
  if (_Link()->message) {
    bridge->link = _Link();
    _Link()->port = Window()->_Port();
  }
  return bridge;
}

void BTextControl::SetDivider(float divider)
{
  fDivider = divider;
  if (_Bridge() == nullptr)
    return;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), px = static_cast<int>(divider)] {
    auto* self = static_cast<TextControlBridge*>(bridge.get());
    if (!self->edit || !self->labelWidget)
      return;
    self->divider = px;
    const int height = self->edit->height();
    const int width = self->edit->parentWidget()->width();
    self->labelWidget->setGeometry(0, 0, px, height);
    self->edit->setGeometry(px, 0, width - px, height);
  });
}

void BTextControl::_LabelChanged()
{
  if (_Bridge() == nullptr)
    return;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), text = std::string(Label())] {
    auto* self = static_cast<TextControlBridge*>(bridge.get());
    if (self->labelWidget)
      self->labelWidget->setText(QString::fromStdString(text));
  });
}

const char* BTextControl::Text() const
{
  fTextCopy = fCache->Get();
  return fTextCopy.c_str();
}

int32 BTextControl::TextLength() const
{
  return static_cast<int32>(fTextCopy.size());
}

void BTextControl::SetText(const char* text)
{
  std::string value = text != nullptr ? text : "";
  if (_Bridge() == nullptr) {
    fCache->Set(value);
    return;
  }
  fCache->SetPending(value);
  GuiQueue::Instance().Run([bridge = _BridgeShared(), cache = fCache, value] {
    auto* self = static_cast<TextControlBridge*>(bridge.get());
    if (self->edit)
      self->edit->setText(QString::fromStdString(value));
    cache->Delivered();
  });
}
