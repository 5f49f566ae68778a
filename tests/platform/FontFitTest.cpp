// The control font fits the texts a window shows, whatever their language: a
// button whose frame holds its English label at the control font's size, given
// the German label (wider at that size), gets a smaller font when the window is
// first shown, and keeps the full size with its English label.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <ostream>
#include <string>

#include "KitTesting.h"
#include "platform/Button.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/internal/widgets/KitLook.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;

namespace {

constexpr const char* kEnglishLabel = "Calculate!";
constexpr const char* kGermanLabel = "Berechnen!";

// Fusion's margin on either side of a push button's text.
int ButtonMargin()
{
  QPushButton probe;
  return probe.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &probe);
}

int NeededWidth(const char* label, const QFont& font)
{
  return QFontMetrics(font).horizontalAdvance(QString::fromUtf8(label)) + 2 * ButtonMargin();
}

class ButtonWindow : public BWindow {
public:
  ButtonWindow(const char* label, int buttonWidth)
      : BWindow(BRect(20, 20, 220, 80), "Fit", B_TITLED_WINDOW, B_NOT_RESIZABLE)
  {
    auto* view = new BView(BRect(0, 0, 200, 60), "Main", B_FOLLOW_ALL_SIDES, 0);
    AddChild(view);
    view->AddChild(new BButton(BRect(10, 10, static_cast<float>(10 + buttonWidth - 1), 30), "Button", label,
                               new BMessage('pres')));
  }
};

struct FitCase {
  const char* language;
  const char* label;
  bool smallerThanTheControlFont;
};

void PrintTo(const FitCase& fit, std::ostream* out)
{
  *out << fit.language;
}

class FontFitTest : public testing::TestWithParam<FitCase> {
protected:
  void TearDown() override
  {
    if (window != nullptr)
      window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
    BPrivate::WindowRegistry::Instance().JoinFinished();
  }

  BWindow* window = nullptr;
};

TEST_P(FontFitTest, ButtonLabelFitsItsFrame)
{
  const FitCase& fit = GetParam();
  const QFont controlFont = BPrivate::KitControlFont();
  // The frame holds the English label at the control font's size, with two
  // pixels to spare, and not the German one: that is what makes the case.
  const int frameWidth = NeededWidth(kEnglishLabel, controlFont) + 2;
  ASSERT_GT(NeededWidth(kGermanLabel, controlFont), frameWidth);

  window = new ButtonWindow(fit.label, frameWidth);
  window->Show();
  QPushButton* button = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    button = qobject_cast<QPushButton*>(WidgetOf(window->FindView("Button")));
    return button != nullptr && button->isVisible();
  }));
  ASSERT_EQ(button->width(), frameWidth);
  EXPECT_LE(NeededWidth(fit.label, button->font()), button->width())
      << fit.label << " at " << button->font().pixelSize() << " px";
  if (fit.smallerThanTheControlFont)
    EXPECT_LT(button->font().pixelSize(), controlFont.pixelSize());
  else
    EXPECT_EQ(button->font(), controlFont);
}

INSTANTIATE_TEST_SUITE_P(Languages, FontFitTest,
                         testing::Values(FitCase{"English", kEnglishLabel, false},
                                         FitCase{"German", kGermanLabel, true}),
                         [](const testing::TestParamInfo<FitCase>& param) {
                           return std::string(param.param.language);
                         });

}  // namespace
