// TarvexView: the window's content. Attached to the window it builds the
// input form; Draw repaints the shaft sketch and the chart frame; Calculate
// turns the two entry texts into a result and a plotted curve, or a warning.
#pragma once

#include "platform/View.h"

class BStringView;
class BTextControl;

class TarvexView : public BView {
public:
  TarvexView(BRect frame, const char* name);

  void AttachedToWindow() override;
  void Draw(BRect updateRect) override;
  virtual void Calculate();

private:
  BTextControl* fRadiusRatioText = nullptr;
  BTextControl* fDiameterRatioText = nullptr;
  BStringView* fResultLabel = nullptr;
};
