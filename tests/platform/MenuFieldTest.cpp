// The pop-up field: its label beside the button, what assistive technology
// reads of it, a choice by keys and by the mouse reaching the field's target
// as the item's message, and the chosen item as the window thread reads it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <mutex>
#include <vector>

#include "KitTesting.h"
#include "platform/Menu.h"
#include "platform/MenuField.h"
#include "platform/MenuItem.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

constexpr float kDivider = 70;
const char* const kSurfaces[] = {"Ground", "Machined or cold-drawn", "Hot-rolled", "As-forged"};
constexpr uint32 kSurfaceCodes[] = {'grnd', 'mach', 'hotr', 'forg'};

int32 IndexIn(const BMenu* menu, const BMenuItem* item)
{
  for (int32 i = 0; i < menu->CountItems(); i++) {
    if (menu->ItemAt(i) == item)
      return i;
  }
  return -1;
}

struct Sent {
  uint32 what;
  int32 index;
};

// The field's target: notes every message that reaches it.
class TargetView : public BView {
public:
  explicit TargetView(BRect frame) : BView(frame, "target", B_FOLLOW_ALL_SIDES, 0) {}

  void MessageReceived(BMessage* message) override
  {
    int32 index = -1;
    message->FindInt32("index", &index);
    std::lock_guard lock(fMutex);
    fSent.push_back({message->what, index});
  }

  std::vector<Sent> SentSoFar()
  {
    std::lock_guard lock(fMutex);
    return fSent;
  }

private:
  std::mutex fMutex;
  std::vector<Sent> fSent;
};

class FieldWindow : public BWindow {
public:
  FieldWindow() : BWindow(BRect(20, 20, 320, 120), "Field", B_TITLED_WINDOW, B_NOT_RESIZABLE)
  {
    target = new TargetView(BRect(0, 0, 300, 100));
    target->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    AddChild(target);
    auto* menu = new BMenu("Surface");
    for (int i = 0; i < 4; i++)
      menu->AddItem(new BMenuItem(kSurfaces[i], new BMessage(kSurfaceCodes[i])));
    menu->ItemAt(1)->SetMarked(true);
    field = new BMenuField(BRect(10, 10, 290, 30), "Surface", "Surface : ", menu);
    field->SetDivider(kDivider);
    field->SetTarget(target);
    target->AddChild(field);
  }

  TargetView* target;
  BMenuField* field;
};

class MenuFieldTest : public testing::Test {
protected:
  void SetUp() override
  {
    window = new FieldWindow;
    window->Show();
    // The widget appears only once the window has published its first
    // frame; a click before that would reach a hidden box.
    ASSERT_TRUE(WaitUntilShown(window->field));
    box = WidgetOf(window->field)->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    label = WidgetOf(window->field)->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
  }

  void TearDown() override
  {
    window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
    BPrivate::WindowRegistry::Instance().JoinFinished();
  }

  QString AccessibleValue()
  {
    return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value);
  }

  // The item the window thread reads as chosen, by its index.
  int32 MarkedOnWindowThread()
  {
    int32 index = -2;
    RunInWindow(window, [&] {
      BMenuItem* item = window->field->MarkedItem();
      index = IndexIn(window->field->Menu(), item);
    });
    return index;
  }

  bool SentIs(const std::vector<std::pair<uint32, int32>>& expected)
  {
    const std::vector<Sent> sent = window->target->SentSoFar();
    if (sent.size() != expected.size())
      return false;
    for (size_t i = 0; i < sent.size(); i++) {
      if (sent[i].what != expected[i].first || sent[i].index != expected[i].second)
        return false;
    }
    return true;
  }

  FieldWindow* window = nullptr;
  QComboBox* box = nullptr;
  QLabel* label = nullptr;
};

TEST_F(MenuFieldTest, LabelStandsBeforeTheButtonInsideItsDivider)
{
  EXPECT_EQ(label->text(), QStringLiteral("Surface : "));
  EXPECT_EQ(label->geometry(), QRect(0, 0, kDivider, box->height()));
  EXPECT_EQ(label->buddy(), box);
  EXPECT_EQ(box->geometry().left(), kDivider);
  EXPECT_EQ(box->geometry().right(), 280);  // the frame's width, 281 px, less one
  EXPECT_EQ(WidgetOf(window->field)->geometry().topLeft(), QPoint(10, 10));

  // What the screen shows: the label's ink lies left of the divider, on the
  // panel's colour, and the button begins at the divider.
  ASSERT_TRUE(WaitUntilShown(window->field));
  ASSERT_TRUE(PumpUntil([&] { return !ShownPixels(window->field).isNull(); }));
  const QImage shown = ShownPixels(window->field).convertToFormat(QImage::Format_RGB32);
  const qreal scale = shown.devicePixelRatio();
  int inkRight = -1;
  for (int y = 0; y < shown.height(); y++) {
    for (int x = 0; x < static_cast<int>(kDivider * scale); x++) {
      if (qGray(shown.pixel(x, y)) < 100)
        inkRight = std::max(inkRight, x);
    }
  }
  EXPECT_GT(inkRight, 0) << "no text drawn in the label";
  EXPECT_LT(inkRight, static_cast<int>(kDivider * scale) - 1);
}

TEST_F(MenuFieldTest, AssistiveTechnologyReadsNameRoleAndChoice)
{
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Surface"));
  EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
  EXPECT_EQ(AccessibleValue(), QStringLiteral("Machined or cold-drawn"));
  EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
  ASSERT_EQ(box->count(), 4);
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(box->itemText(i).toStdString(), kSurfaces[i]);
}

TEST_F(MenuFieldTest, KeysChooseAndTheItemsMessageReachesTheTarget)
{
  EXPECT_EQ(MarkedOnWindowThread(), 1);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  ASSERT_TRUE(PumpUntil([&] { return SentIs({{'hotr', 2}}); }));
  EXPECT_EQ(AccessibleValue(), QStringLiteral("Hot-rolled"));
  EXPECT_EQ(MarkedOnWindowThread(), 2);

  QTest::keyClick(box, Qt::Key_Up);
  QTest::keyClick(box, Qt::Key_Up);
  ASSERT_TRUE(PumpUntil([&] { return SentIs({{'hotr', 2}, {'mach', 1}, {'grnd', 0}}); }));
  EXPECT_EQ(MarkedOnWindowThread(), 0);
  // Past the first item the choice stays there (Qt takes the key as choosing
  // the shown item again, which sends its message again, as choosing a
  // marked menu item does).
  QTest::keyClick(box, Qt::Key_Up);
  SettleWindow(window);
  const std::vector<Sent> sent = window->target->SentSoFar();
  for (size_t i = 3; i < sent.size(); i++)
    EXPECT_EQ(sent[i].index, 0);
  EXPECT_EQ(MarkedOnWindowThread(), 0);
  // The items' marks follow, one at a time.
  bool marks[4] = {};
  RunInWindow(window, [&] {
    for (int i = 0; i < 4; i++)
      marks[i] = window->field->Menu()->ItemAt(i)->IsMarked();
  });
  EXPECT_TRUE(marks[0]);
  EXPECT_FALSE(marks[1] || marks[2] || marks[3]);
}

TEST_F(MenuFieldTest, MouseOpensTheListAndChoosesAnItem)
{
  // Qt ignores a release on the list within a double-click interval of the
  // press that opened it (the press-drag-release gesture); the test's click
  // comes at once, so the interval is set to none for it.
  const int interval = QApplication::doubleClickInterval();
  QApplication::setDoubleClickInterval(0);
  struct Restore {
    int interval;
    ~Restore() { QApplication::setDoubleClickInterval(interval); }
  } restore{interval};
  QTest::mouseClick(box, Qt::LeftButton);
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(PumpUntil([&] { return list->isVisible(); }));
  const QRect row = list->visualRect(list->model()->index(3, 0));
  ASSERT_TRUE(row.isValid());
  QTest::mouseMove(list->viewport(), row.center());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  ASSERT_TRUE(PumpUntil([&] { return SentIs({{'forg', 3}}); }));
  EXPECT_TRUE(PumpUntil([&] { return !list->isVisible(); }));
  EXPECT_EQ(box->currentText(), QStringLiteral("As-forged"));
  EXPECT_EQ(MarkedOnWindowThread(), 3);
}

TEST_F(MenuFieldTest, WindowsOwnMarkIsReadBackAtOnceAndShown)
{
  int32 seen = -2;
  RunInWindow(window, [&] {
    window->field->Menu()->ItemAt(3)->SetMarked(true);
    seen = IndexIn(window->field->Menu(), window->field->MarkedItem());
  });
  EXPECT_EQ(seen, 3);
  EXPECT_TRUE(PumpUntil([&] { return box->currentIndex() == 3; }));
  EXPECT_EQ(AccessibleValue(), QStringLiteral("As-forged"));
  // Marking sends nothing: only the user's choices do.
  SettleWindow(window);
  EXPECT_TRUE(window->target->SentSoFar().empty());

  // A later choice by the user wins over the window's earlier mark.
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Up);
  ASSERT_TRUE(PumpUntil([&] { return SentIs({{'hotr', 2}}); }));
  EXPECT_EQ(MarkedOnWindowThread(), 2);
}

}  // namespace
