// A line of static text. SetText from the window's thread shows the new text
// soon after; Text() returns it at once. The text is shown in the controls'
// font; of a font set here only the face counts (bold or regular), so that a
// line can stand out without leaving the size the window fits its texts to.
#pragma once

#include <memory>
#include <string>

#include "platform/View.h"

namespace BPrivate {
struct TextCache;
}

class BStringView : public BView {
public:
  BStringView(BRect frame, const char* name, const char* text,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);
  ~BStringView() override;

  void SetText(const char* text);
  const char* Text() const;
  // Also the view's drawing font, as BView::SetFont; the shown text follows
  // the face only.
  void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);

protected:
  std::shared_ptr<BPrivate::ViewBridge> _CreateBridge() override;

private:
  std::shared_ptr<BPrivate::TextCache> fCache;
  mutable std::string fTextCopy;
};
