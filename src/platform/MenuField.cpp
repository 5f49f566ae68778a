#include "platform/MenuField.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Menu.h"
#include "platform/MenuItem.h"
#include "platform/Window.h"
#include "platform/internal/threads/ControlLink.h"
#include "platform/internal/threads/GuiQueue.h"
#include "platform/internal/threads/WindowPort.h"
#include "platform/internal/widgets/MenuBridge.h"
#include "platform/internal/widgets/ViewBridge.h"

using namespace BPrivate;

namespace BPrivate {

// The user's last choice, written by the GUI thread and read by the window
// thread. The count of choices tells the window thread whether one came
// since it last looked; the window's own marks are not counted, so that
// their echo never undoes a mark the window made after them.
struct MenuChoice {
  std::mutex mutex;
  int32 index = -1;
  int64 choices = 0;
};

}  // namespace BPrivate

namespace {

// The button's accessible side. On Linux Qt names a combo box by its current
// text and leaves the label to a relation; a screen reader would then say
// "Hot-rolled" without saying of what. The field is named by its own name
// instead ("Surface"), its value is the chosen item's text, and the label
// (the button's buddy) stays its labelling relation.
constexpr char kFieldButtonProperty[] = "bMenuFieldButton";

class FieldButtonAccessible : public QAccessibleWidget {
public:
  explicit FieldButtonAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override
  {
    auto* box = static_cast<QComboBox*>(widget());
    if (kind == QAccessible::Name)
      return box->accessibleName();
    if (kind == QAccessible::Value)
      return box->currentText();
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override
  {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override
  {
    if (action == showMenuAction() || action == pressAction())
      static_cast<QComboBox*>(widget())->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* FieldButtonFactory(const QString& className, QObject* object)
{
  if (className != QLatin1String("QComboBox") || object == nullptr ||
      !object->property(kFieldButtonProperty).toBool())
    return nullptr;
  return new FieldButtonAccessible(static_cast<QComboBox*>(object));
}

// GUI thread, before the first button is made.
void InstallAccessibleFactory()
{
  static const bool installed = [] {
    QAccessible::installFactory(FieldButtonFactory);
    return true;
  }();
  (void)installed;
}

struct FieldEntry {
  std::string label;
  bool separator = false;
  std::shared_ptr<ControlLink> link;
  std::shared_ptr<MenuItemBridge> item;
};

// GUI thread: posts a copy of the chosen item's message, with its index, to
// the field's target. A disabled item or one without a message sends nothing.
void SendChoice(const FieldEntry& entry, const std::shared_ptr<ControlLink>& field, int32 index)
{
  std::unique_ptr<BMessage> copy;
  {
    std::lock_guard lock(entry.link->mutex);
    if (!entry.link->message || !entry.link->enabled)
      return;
    copy = std::make_unique<BMessage>(*entry.link->message);
  }
  copy->AddInt32("index", index);
  std::lock_guard lock(field->mutex);
  if (std::shared_ptr<WindowPort> port = field->port.lock())
    port->Post({std::move(copy), field->target, false});
}

// GUI thread: the user chose row (by mouse, keys or wheel), perhaps the one
// already shown, which sends its message again as a menu item would.
void Chosen(const std::vector<FieldEntry>& entries, const std::shared_ptr<ControlLink>& link,
            const std::shared_ptr<MenuChoice>& choice, int row)
{
  if (row < 0 || row >= static_cast<int>(entries.size()))
    return;
  const FieldEntry& entry = entries[static_cast<size_t>(row)];
  if (entry.item->action)
    entry.item->action->setChecked(true);
  {
    std::lock_guard lock(choice->mutex);
    choice->index = row;
    choice->choices++;
  }
  SendChoice(entry, link, row);
}

struct MenuFieldBridge : ViewBridge {
  std::string name;
  std::string label;
  int divider = 0;
  int marked = -1;
  bool navigable = true;
  std::vector<FieldEntry> entries;
  std::shared_ptr<ControlLink> link;
  std::shared_ptr<MenuChoice> choice;
  QPointer<QLabel> labelWidget;
  QPointer<QComboBox> box;

  QWidget* CreateWidget(QWidget* parent, const QRect& rect) override
  {
    InstallAccessibleFactory();
    auto* container = new QWidget(parent);
    box = new QComboBox(container);
    box->setProperty(kFieldButtonProperty, true);
    // As tall as the button needs when the frame is shorter, top kept, as a
    // text field grows to its font.
    const int height = std::max(rect.height(), box->sizeHint().height());
    container->setGeometry(rect.x(), rect.y(), rect.width(), height);

    labelWidget = new QLabel(QString::fromStdString(label), container);
    labelWidget->setGeometry(0, 0, divider, height);
    labelWidget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labelWidget->setBuddy(box);

    box->setGeometry(divider, 0, rect.width() - divider, height);
    box->setFocusPolicy(navigable ? Qt::StrongFocus : Qt::ClickFocus);
    box->setAccessibleName(QString::fromStdString(name));
    // Row i is item i, separators included, so that an index means the same
    // on both sides. Each item also gets a checkable action of one exclusive
    // group: the item's SetMarked on the window thread checks it, and the
    // button follows.
    auto* group = new QActionGroup(box);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int row = 0; row < static_cast<int>(entries.size()); row++) {
      const FieldEntry& entry = entries[static_cast<size_t>(row)];
      if (entry.separator) {
        box->insertSeparator(row);
        continue;
      }
      box->addItem(QString::fromStdString(entry.label));
      auto* action = new QAction(QString::fromStdString(entry.label), group);
      action->setCheckable(true);
      entry.item->action = action;
      QObject::connect(action, &QAction::toggled, box, [combo = box.data(), row](bool on) {
        if (on)
          combo->setCurrentIndex(row);
      });
    }
    if (marked >= 0) {
      box->setCurrentIndex(marked);
      entries[static_cast<size_t>(marked)].item->action->setChecked(true);
    }
    QObject::connect(box, &QComboBox::activated, box,
                     [entries = entries, link = link, choice = choice](int row) {
                       Chosen(entries, link, choice, row);
                     });
    container->show();
    return container;
  }

  QWidget* AccessibleWidget() override { return box.data(); }
};

}  // namespace

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
                       uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, nullptr, resizingMode, flags),
      fDivider(frame.Width() / 2),
      fMenu(menu != nullptr ? menu : new BMenu(name)),
      fChoice(std::make_shared<MenuChoice>())
{
}

BMenuField::~BMenuField() = default;

std::shared_ptr<ViewBridge> BMenuField::_CreateBridge()
{
  auto bridge = std::make_shared<MenuFieldBridge>();
  bridge->name = Name();
  bridge->label = Label();
  bridge->divider = static_cast<int>(fDivider);
  bridge->navigable = (Flags() & B_NAVIGABLE) != 0;
  bridge->link = _Link();
  bridge->choice = fChoice;
  {
    std::lock_guard lock(_Link()->mutex);
    _Link()->port = Window()->_Port();
  }
  // One radio group, whatever mode the menu was filled in.
  BMenuItem* first = nullptr;
  for (int32 i = 0; i < fMenu->CountItems(); i++) {
    BMenuItem* item = fMenu->ItemAt(i);
    item->fInRadioGroup = !item->fSeparator;
    if (first == nullptr && !item->fSeparator)
      first = item;
    bridge->entries.push_back({item->Label(), item->fSeparator, item->_Link(), item->fBridge});
  }
  if (fMenu->FindMarked() == nullptr && first != nullptr)
    first->SetMarked(true);
  for (int32 i = 0; i < fMenu->CountItems(); i++) {
    if (fMenu->ItemAt(i)->IsMarked())
      bridge->marked = i;
  }
  fLastRead = fMenu->FindMarked();
  return bridge;
}

void BMenuField::SetDivider(float divider)
{
  fDivider = divider;
  if (_Bridge() == nullptr)
    return;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), px = static_cast<int>(divider)] {
    auto* self = static_cast<MenuFieldBridge*>(bridge.get());
    if (!self->box || !self->labelWidget)
      return;
    self->divider = px;
    const int height = self->box->height();
    const int width = self->box->parentWidget()->width();
    self->labelWidget->setGeometry(0, 0, px, height);
    self->box->setGeometry(px, 0, width - px, height);
  });
}

void BMenuField::_LabelChanged()
{
  if (_Bridge() == nullptr)
    return;
  GuiQueue::Instance().Run([bridge = _BridgeShared(), text = std::string(Label())] {
    auto* self = static_cast<MenuFieldBridge*>(bridge.get());
    if (self->labelWidget)
      self->labelWidget->setText(QString::fromStdString(text));
  });
}

BMenuItem* BMenuField::MarkedItem() const
{
  int32 chosen = -1;
  {
    std::lock_guard lock(fChoice->mutex);
    if (fChoice->choices != fChoicesSeen) {
      fChoicesSeen = fChoice->choices;
      chosen = fChoice->index;
    }
  }
  // A choice the window has not seen yet wins. The screen shows it already,
  // so the marks follow without a word to the GUI thread (which would put an
  // older choice back on screen over one made since); only when the window
  // marked an item meanwhile is the screen told again, so that both agree.
  if (BMenuItem* item = fMenu->ItemAt(chosen); item != nullptr && !item->fSeparator) {
    if (fMenu->FindMarked() != fLastRead) {
      item->SetMarked(true);
    } else {
      for (int32 i = 0; i < fMenu->CountItems(); i++)
        fMenu->ItemAt(i)->fMarked = i == chosen;
    }
  }
  fLastRead = fMenu->FindMarked();
  return fLastRead;
}
