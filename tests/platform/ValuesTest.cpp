// The kit's plain values: rectangles, strings with two-decimal floats, colours
// and the text lookup without a catalog.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/GraphicsDefs.h"
#include "platform/Locale.h"
#include "platform/Rect.h"
#include "platform/String.h"
#include "platform/internal/threads/TextCache.h"

namespace {

TEST(Rect, IncludesItsEdgesAndMovesToTheOrigin)
{
  BRect frame(20, 20, 400, 390);
  frame.OffsetTo(B_ORIGIN);
  EXPECT_EQ(frame, BRect(0, 0, 380, 370));
  frame.top += 19;
  EXPECT_EQ(frame.Height(), 351.0f);
}

struct FloatRow {
  float value;
  const char* expected;
};

TEST(String, AppendsFloatsWithExactlyTwoDecimalsInAnyLocale)
{
  const FloatRow rows[] = {
      {0.0f, "0.00"},      {0.05f, "0.05"},   {0.25f, "0.25"}, {3.5f, "3.50"},
      {1.6050000191f, "1.61"}, {1.6349999905f, "1.63"},
      {std::numeric_limits<float>::infinity(), "inf"},
  };
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test needs de_DE.UTF-8";
  for (const FloatRow& row : rows) {
    BString text;
    text << row.value;
    EXPECT_STREQ(text.String(), row.expected) << row.value;
  }
  std::setlocale(LC_ALL, "C");
  BString joined;
  EXPECT_STREQ(joined.String(), "");
  joined << "Kt : " << 1.5f;
  EXPECT_STREQ(joined.String(), "Kt : 1.50");
}

TEST(Locale, WithoutAnEntryTheKeyComesBack)
{
  EXPECT_STREQ(be_locale->GetString("No such key in any catalog\nsecond line"),
               "No such key in any catalog\nsecond line");
  EXPECT_STREQ(be_locale->GetString(nullptr), "");
}

TEST(TextCache, AWindowsLaterTextIsNotUndoneByTheWidgetsEchoOfAnEarlierOne)
{
  BPrivate::TextCache cache;
  cache.SetPending("A");
  cache.SetPending("B");
  cache.FromWidget("A");  // the widget shows A and echoes it
  cache.Delivered();
  EXPECT_EQ(cache.Get(), "B");
  cache.FromWidget("B");
  cache.Delivered();
  EXPECT_EQ(cache.Get(), "B");
  cache.FromWidget("typed");  // nothing pending: the user's edit counts
  EXPECT_EQ(cache.Get(), "typed");
}

TEST(Colours, PanelBackgroundIsTheClassicGrey)
{
  EXPECT_EQ(ui_color(B_PANEL_BACKGROUND_COLOR), (rgb_color{216, 216, 216, 255}));
}

}  // namespace
