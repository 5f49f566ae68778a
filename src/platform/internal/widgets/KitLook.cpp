#include "platform/internal/widgets/KitLook.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QEvent>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include "platform/GraphicsDefs.h"
#include "platform/internal/widgets/AlertIcons.h"
#include "platform/internal/widgets/ControlFont.h"
#include "platform/internal/widgets/QtConvert.h"

namespace BPrivate {

namespace {

// What the form's fixed frames were measured with, DejaVu Sans at 12 px: a
// line is 14 px high (the menu bar needs 14 + 5 = 19 rows, a field 14 + 6 =
// 20). A face that stands in for DejaVu Sans is taken at the largest size
// whose line fits; how wide its texts are is measured later, against the
// texts a window actually shows (FitTextsToFrames).
constexpr int kMeasuredLineHeight = 14;
constexpr int kSmallestSize = 8;

// Whether `widget`'s own one-line text fits its frame in its current font,
// measured the way the widget lays it out. Widgets without such a text fit.
bool TextFits(const QWidget* widget)
{
  if (widget->isHidden())
    return true;
  const QFontMetrics metrics(widget->font());
  if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
    // Every title has a place in the bar; none went to the overflow.
    for (QAction* action : bar->actions()) {
      const QRect item = bar->actionGeometry(action);
      if (action->isVisible() && (item.isEmpty() || !bar->rect().contains(item)))
        return false;
    }
    return true;
  }
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return button->text().isEmpty() ||
           metrics.horizontalAdvance(button->text()) + 2 * margin <= button->width();
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    return label->text().isEmpty() || label->wordWrap() ||
           label->sizeHint().width() <= label->width();
  const QString title = widget->property(kTitleProperty).toString();
  return title.isEmpty() ||
         kTitleIndent + metrics.horizontalAdvance(title) + kTitlePadding <= widget->width();
}

bool TextsFit(const QWidget* window)
{
  if (!TextFits(window))
    return false;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!TextFits(widget))
      return false;
  }
  return true;
}

// The texts come from the application's catalog in the user's language, and
// the kit cannot know them ahead; by the time a window is first shown, every
// widget holds its text in its fixed frame. So the fit is measured there, for
// exactly the texts shown: if any of them is wider than its frame (a wide
// fallback face, or a long translation), the window's kit font steps down a
// pixel at a time until all fit. One size for the whole window keeps its
// texts alike. A text set later is not measured again: the shell changes
// only the result label afterwards, to results of the form of its first text,
// and its frame leaves room beyond that. Alerts, menus and dialogs size
// themselves to their texts.
void FitTextsToFrames(QWidget* window, const QFont& kitFont)
{
  QList<QWidget*> kitFonted;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->font() == kitFont)
      kitFonted.append(widget);
  }
  if (window->font() == kitFont)
    kitFonted.append(window);
  QFont font = kitFont;
  for (int size = font.pixelSize(); size > kSmallestSize && !TextsFit(window); size--) {
    font.setPixelSize(size - 1);
    for (QWidget* widget : kitFonted)
      widget->setFont(font);
  }
}

// Fusion, with the kit's own drawn alert icons in place of the theme's or
// Qt's 32 px bitmaps, which blur when scaled.
class KitStyle : public QProxyStyle {
public:
  KitStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override
  {
    QIcon icon = AlertIcon(which);
    return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
  }
};

// Every widget gets the kit's font and palette before it is first shown,
// unless the kit gave it its own (the alert's fixed-width text): set on the
// widget itself, they win over the application's defaults and over the
// per-class fonts and palettes a platform theme installs.
class LookFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (!watched->isWidgetType())
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Polish)
      Apply(widget);
    else if (event->type() == QEvent::Show && _IsFixedWindow(widget))
      FitTextsToFrames(widget, fFont);
    return false;
  }

private:
  void Apply(QWidget* widget)
  {
    if (!widget->testAttribute(Qt::WA_SetFont))
      widget->setFont(fFont);
    if (!widget->testAttribute(Qt::WA_SetPalette))
      widget->setPalette(fPalette);
  }

  // A kit window, shown for the first time: a plain top-level window, whose
  // frames are fixed. Dialogs (alerts, the save panel), menus and tool tips
  // are other window types and size themselves to their texts.
  static bool _IsFixedWindow(QWidget* widget)
  {
    if (widget->windowType() != Qt::Window || widget->property(kFittedProperty).toBool())
      return false;
    widget->setProperty(kFittedProperty, true);
    return true;
  }

  static constexpr const char* kFittedProperty = "kitTextsFitted";
  QFont fFont = KitControlFont();
  QPalette fPalette = KitPalette();
};

}  // namespace

QPalette KitPalette()
{
  // Fusion's light palette, written out: Fusion's standardPalette() follows
  // the platform theme, so on a dark desktop it is dark. Every role of every
  // group is set, since a role left unset would be taken from the theme
  // (that is how the fields turned dark while the panel stayed grey).
  struct RoleColour {
    QPalette::ColorRole role;
    QColor active;
    QColor disabled;
  };
  const QColor panel = ToQColor(ui_color(B_PANEL_BACKGROUND_COLOR));
  const QColor disabledText(190, 190, 190);
  const RoleColour table[] = {
      {QPalette::WindowText, Qt::black, disabledText},
      {QPalette::Button, panel, panel},
      {QPalette::Light, QColor(255, 255, 255), QColor(255, 255, 255)},
      {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
      {QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190)},
      {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
      {QPalette::Text, Qt::black, disabledText},
      {QPalette::BrightText, Qt::white, Qt::white},
      {QPalette::ButtonText, Qt::black, disabledText},
      {QPalette::Base, Qt::white, QColor(239, 239, 239)},
      {QPalette::Window, panel, panel},
      {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
      {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
      {QPalette::HighlightedText, Qt::white, Qt::white},
      {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255)},
      {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255)},
      {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
      {QPalette::NoRole, Qt::black, Qt::black},
      {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
      {QPalette::ToolTipText, Qt::black, Qt::black},
      {QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128)},
  };
  QPalette palette;
  for (const RoleColour& entry : table) {
    palette.setColor(QPalette::Active, entry.role, entry.active);
    palette.setColor(QPalette::Inactive, entry.role, entry.active);
    palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
  }
  return palette;
}

QFont KitControlFont()
{
  QFont font = ToQFont(*ControlFont());
  while (font.pixelSize() > kSmallestSize && QFontMetrics(font).height() > kMeasuredLineHeight)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

void InstallKitLook(QApplication& application)
{
  QApplication::setStyle(new KitStyle);
  QApplication::setFont(KitControlFont());
  QApplication::setPalette(KitPalette());
  application.installEventFilter(new LookFilter(&application));
}

}  // namespace BPrivate
