// The window's look whatever the desktop: run under a plain set-up, at each
// scale from 1 to 3, with only another sans face installed, with a platform
// theme that asks for a 14 pt font (these two in English and in German), and
// under a dark theme (the test's CMakeLists says how). Every run checks that the form's texts fit
// and every menu shows (in the main window and the notch-factor window), that every widget and alert has the light panel palette, that the screen
// shows the areas' surfaces whole, and that an alert keeps its text on its lines beside a sharp
// icon.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RealWindowFixture.h"
#include "shell/FormLayout.h"
#include "drawing/AreaNames.h"
#include "platform/Box.h"
#include "platform/Locale.h"
#include "shell/NotchLayout.h"

using namespace kit_testing;

using LookTest = RealWindowFixture;

namespace {

// Which desktop the run imitates, as the test's registration says, so that
// each run first checks that its desktop really is what it claims.
std::string LookUnderTest()
{
  const char* look = std::getenv("TARVEX_LOOK");
  return look != nullptr ? look : "plain";
}

TEST(LookDesktop, IsWhatTheRunClaims)
{
  const std::string look = LookUnderTest();
  if (look == "other-sans") {
    EXPECT_NE(QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family(),
              QStringLiteral("DejaVu Sans"))
        << "DejaVu Sans should be missing";
  } else if (look == "large-font") {
    EXPECT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSize(), 14);
  } else if (look == "dark") {
    // Fusion's standard palette follows the platform theme.
    EXPECT_LT(QApplication::style()->standardPalette().color(QPalette::Base).lightness(), 100);
  } else {
    EXPECT_EQ(look, "plain");
  }
}

// The run's language is the one the window shows: its texts come from that
// catalog, so the fit below is measured against them.
TEST_F(LookTest, ShowsTheRunsLanguage)
{
  const char* language = std::getenv("LANGUAGE");
  const bool german = language != nullptr && std::strncmp(language, "de", 2) == 0;
  auto* box = dynamic_cast<BBox*>(window->FindView(kBoxName));
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->Label(), german ? "Berechnung der Kerbformzahl Kt"
                                    : "Calculation of concentration's factor Kt");
  EXPECT_EQ(CalculateButton()->text(),
            german ? QStringLiteral("Berechnen!") : QStringLiteral("Calculate!"));
}

void ExpectInside(const QWidget* widget, const QRect& inner, const char* what)
{
  EXPECT_TRUE(widget->rect().contains(inner))
      << what << " of " << widget->metaObject()->className() << " \""
      << widget->objectName().toStdString() << "\": " << inner.width() << " x " << inner.height()
      << " in " << widget->width() << " x " << widget->height();
}

// The texts of a window's menu bar, labels, buttons and box fit, and the
// box's controls keep clear of each other. firstField: the widget of the
// box's first field, which the box's title must end above.
void ExpectFormFits(QWidget* windowWidget, BBox* box, const QWidget* firstField,
                    qsizetype menuCount)
{
  auto* bar = windowWidget->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (auto* extension : bar->findChildren<QToolButton*>())
    EXPECT_FALSE(extension->isVisible()) << "the menu bar's overflow button shows";
  ASSERT_EQ(bar->actions().size(), menuCount);
  for (QAction* action : bar->actions()) {
    const QRect item = bar->actionGeometry(action);
    EXPECT_FALSE(item.isEmpty()) << action->text().toStdString();
    ExpectInside(bar, item, "menu title");
  }

  for (const QLabel* label : windowWidget->findChildren<QLabel*>()) {
    const QFontMetrics metrics(label->font());
    ExpectInside(label, QRect(0, 0, label->sizeHint().width(), metrics.height()), "text");
  }
  for (const QPushButton* button : windowWidget->findChildren<QPushButton*>()) {
    const QFontMetrics metrics(button->font());
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    ExpectInside(button,
                 QRect(0, 0, metrics.horizontalAdvance(button->text()) + 2 * margin,
                       metrics.height() + 2 * frame),
                 "text");
  }

  // The box title stands in the frame's top line, 8 px in, with 3 px either
  // side, and must end above the first field.
  ASSERT_NE(box, nullptr);
  QWidget* boxWidget = WidgetOf(box);
  const QFontMetrics boxMetrics(boxWidget->font());
  ExpectInside(boxWidget,
               QRect(0, 0, 8 + boxMetrics.horizontalAdvance(QString::fromUtf8(box->Label())) + 6,
                     boxMetrics.height()),
               "box title");
  EXPECT_LE(boxMetrics.height(), firstField->geometry().top());

  // The box's controls keep clear of each other.
  QList<QWidget*> controls;
  for (QObject* child : boxWidget->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && widget->isVisible())
      controls.append(widget);
  }
  for (qsizetype i = 0; i < controls.size(); i++) {
    for (qsizetype j = i + 1; j < controls.size(); j++)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->metaObject()->className() << " and "
          << controls[j]->metaObject()->className() << " overlap";
  }
}

TEST_F(LookTest, FormTextsFitAndEveryMenuShows)
{
  ExpectFormFits(windowWidget, dynamic_cast<BBox*>(window->FindView(kBoxName)),
                 Field(kRadiusRatioFieldName)->parentWidget(), 4);
}

// The notch-factor window's texts fit too, with the longer labels of either
// unit system.
TEST_F(LookTest, NotchWindowTextsFitInBothUnitSystems)
{
  Menu(kFatigueMenu)->actions()[0]->trigger();
  BWindow* notch = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
      if (live != window)
        notch = live;
    }
    return notch != nullptr && WindowWidgetOf(notch) != nullptr &&
           WindowWidgetOf(notch)->isVisible();
  }));
  RunInWindow(notch, [] {});
  QWidget* notchWidget = WindowWidgetOf(notch);
  auto* box = dynamic_cast<BBox*>(notch->FindView(kNotchBoxName));
  const QWidget* field = WidgetOf(notch->FindView(kNotchDiameterFieldName));
  for (int units = 0; units < 2; units++) {
    SCOPED_TRACE(units);
    auto* bar = notchWidget->findChild<QMenuBar*>();
    bar->actions().at(0)->menu()->actions().at(units)->trigger();
    RunInWindow(notch, [] {});
    ASSERT_TRUE(PumpUntil([&] {
      const auto* label = WidgetOf(notch->FindView(kNotchStrengthFieldName))->findChild<QLabel*>();
      return label != nullptr &&
             label->text() == QString::fromUtf8(be_locale->GetString(
                                  units == 0 ? "Sut (MPa) : " : "Sut (kpsi) : "));
    }));
    ExpectFormFits(notchWidget, box, field, 1);
  }
  notch->Quit();
  EXPECT_TRUE(PumpUntil([&] {
    const auto live = BPrivate::WindowRegistry::Instance().LiveWindows();
    return std::find(live.begin(), live.end(), notch) == live.end();
  }));
}

// Panel grey windows and buttons, white fields, black text: the palette the
// drawing is designed for, checked against the colours themselves.
void ExpectPanelPalette(const QWidget* widget)
{
  const QColor panel(216, 216, 216);
  struct RoleRow {
    QPalette::ColorRole role;
    QColor colour;
  };
  const RoleRow rows[] = {
      {QPalette::Window, panel},
      {QPalette::Button, panel},
      {QPalette::Base, Qt::white},
      {QPalette::Text, Qt::black},
      {QPalette::WindowText, Qt::black},
      {QPalette::ButtonText, Qt::black},
      {QPalette::Highlight, QColor(48, 140, 198)},
  };
  for (const RoleRow& row : rows) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      EXPECT_EQ(widget->palette().color(group, row.role), row.colour)
          << widget->metaObject()->className() << " \"" << widget->objectName().toStdString()
          << "\", role " << row.role << ", group " << group;
    }
  }
}

TEST_F(LookTest, EveryWidgetMenuAndAlertHasThePanelPalette)
{
  ExpectPanelPalette(windowWidget);
  for (const QWidget* widget : windowWidget->findChildren<QWidget*>())
    ExpectPanelPalette(widget);
  for (int menu : {kFileMenu, kModelMenu, kFatigueMenu}) {
    Menu(menu)->popup(windowWidget->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(PumpUntil([&] { return Menu(menu)->isVisible(); }));
    ExpectPanelPalette(Menu(menu));
    Menu(menu)->hide();
  }

  // The Model menu's last item opens the note about the models.
  Menu(kModelMenu)->actions().last()->trigger();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  ExpectPanelPalette(box);
  for (const QWidget* widget : box->findChildren<QWidget*>())
    ExpectPanelPalette(widget);
  box->buttons()[0]->click();
  Settle();
}

// A view's widget starts on the device row its top edge rounds to and the
// screen gives it the rows up to where its bottom edge rounds to (at 1.5 the
// chart's 211 rows start at 193.5 and get rows 194 to 509).
struct DeviceRange {
  int first;
  int end;
};
DeviceRange DeviceSpan(int logicalStart, int logicalLength, double scale)
{
  return {static_cast<int>(std::lround(logicalStart * scale)),
          static_cast<int>(std::lround((logicalStart + logicalLength) * scale))};
}

TEST_F(LookTest, ScreenShowsTheAreasWithNothingCutAndNoStrayLine)
{
  PressCalculate();
  QWindow* handle = windowWidget->windowHandle();
  ASSERT_NE(handle, nullptr);
  // What the screen holds of the window, in device pixels (the X server's
  // own, so the run needs a real X display).
  QImage shown;
  ASSERT_TRUE(PumpUntil([&] {
    shown = handle->screen()->grabWindow(windowWidget->winId()).toImage();
    return !shown.isNull();
  }));
  const double scale = shown.devicePixelRatio();
  SCOPED_TRACE("scale " + std::to_string(scale));

  for (const char* name : {kChartAreaName, kSketchAreaName}) {
    SCOPED_TRACE(name);
    BView* area = window->FindView(name);
    QWidget* widget = WidgetOf(area);
    const QPoint origin = widget->mapTo(windowWidget, QPoint(0, 0));
    const DeviceRange rows = DeviceSpan(origin.y(), widget->height(), scale);
    const DeviceRange columns = DeviceSpan(origin.x(), widget->width(), scale);
    const QImage surface = PublishedImage(area);
    ASSERT_GE(surface.height(), rows.end - rows.first);
    ASSERT_GE(surface.width(), columns.end - columns.first);
    // Every device pixel the area has on the screen is its surface's pixel.
    int differing = 0;
    for (int y = rows.first; y < rows.end; y++) {
      for (int x = columns.first; x < columns.end; x++)
        differing += shown.pixel(x, y) != surface.pixel(x - columns.first, y - rows.first);
    }
    EXPECT_EQ(differing, 0);
    if (std::strcmp(name, kChartAreaName) != 0)
      continue;
    // The r/d tick labels on the chart's last row end on rows the screen shows.
    for (int penX = 30; penX <= 280; penX += 50) {
      for (int y = rows.end - rows.first; y < surface.height(); y++) {
        for (int x = static_cast<int>((penX + 1) * scale); x < (penX + 24) * scale; x++)
          ASSERT_GE(qGray(surface.pixel(x, y)), 150)
              << "ink the screen does not show: label at " << penX << ", row " << y;
      }
    }
  }
}

// Checks the shown alert's text and icon; the caller dismisses it either way.
void ExpectLinesKeptAndIconSharp(QMessageBox* box)
{
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  const QFontMetrics metrics(label->font());
  const QStringList lines = label->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2);
  for (const QString& line : lines)
    EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
  EXPECT_LT(label->height(), 3 * metrics.lineSpacing()) << "the text takes more than its two lines";

  auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  ASSERT_NE(icon, nullptr);
  const QPixmap pixmap = icon->pixmap();
  ASSERT_FALSE(pixmap.isNull());
  const double scale = box->window()->windowHandle()->devicePixelRatio();
  const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
  // Drawn at the pixels it is shown at, not a smaller bitmap scaled up.
  EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), scale);
  EXPECT_NEAR(pixmap.width(), iconSize * scale, 1.0);
}

TEST_F(LookTest, AlertKeepsItsTextOnItsLinesBesideASharpIcon)
{
  Enter("0.31", "1.2");
  CalculateButton()->click();
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(
      PumpUntil([&] { return box->window()->windowHandle() != nullptr && box->isVisible(); }));
  ExpectLinesKeptAndIconSharp(box);
  box->buttons()[0]->click();
  Settle();
}

}  // namespace
