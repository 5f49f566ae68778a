// A rectangular area of a window that draws and holds child views. Drawing
// calls paint at once into the view's own surface, which the window shows at
// the end of each message; a repaint clears the surface to the view colour and
// calls Draw. Widgets and pixels are the kit's business, not the caller's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/DrawingRecord.h"
#include "platform/Font.h"
#include "platform/GraphicsDefs.h"
#include "platform/Handler.h"
#include "platform/InterfaceDefs.h"
#include "platform/Rect.h"

class BWindow;
namespace BPrivate {
struct PointerState;
struct SurfaceBridge;
struct ViewBridge;
struct ViewSurface;
class KitTestAccess;
}  // namespace BPrivate

class BView : public BHandler {
public:
  BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
  ~BView() override;

  // Hooks.
  virtual void AttachedToWindow();
  virtual void Draw(BRect updateRect);
  void MessageReceived(BMessage* message) override;
  // The pointer moved over the view (transit B_INSIDE_VIEW), came onto it
  // (B_ENTERED_VIEW) or left it (B_EXITED_VIEW, where its last place there),
  // in the view's coordinates; only for a view that asked for its moves
  // (SetEventMask). Moves that come faster than the window handles them
  // arrive as one, at the latest place. dragMessage is always null here.
  virtual void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage);
  // The view's frame has taken another size, width x height (Bounds's
  // right and bottom), as its window was resized; a repaint follows.
  virtual void FrameResized(float width, float height);

  // The hierarchy. A child is appended and owned from then on; a view that
  // thereby enters a window gets AttachedToWindow at once, in this thread.
  void AddChild(BView* child);
  BView* FindView(const char* name) const;  // any descendant; null if none
  int32 CountChildren() const { return static_cast<int32>(fChildren.size()); }
  BView* ChildAt(int32 index) const;  // in the order added; null if none
  BWindow* Window() const { return fWindow; }

  BRect Frame() const { return fFrame; }
  BRect Bounds() const;
  uint32 Flags() const { return fFlags; }
  uint32 ResizingMode() const { return fResizingMode; }

  // Drawing state. A view colour of alpha 0 makes the view an overlay: its
  // surface clears to transparent, the screen shows its parent through it
  // (mouse events too pass through to the parent), and the parent's pixels
  // as copied or saved include it. Set it before the view enters a window.
  void SetViewColor(rgb_color color);
  rgb_color ViewColor() const { return fViewColor; }
  void SetLowColor(rgb_color color);
  rgb_color LowColor() const { return fLowColor; }
  void SetHighColor(rgb_color color);
  rgb_color HighColor() const { return fHighColor; }
  void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);
  void GetFont(BFont* font) const { *font = fFont; }
  void MovePenTo(BPoint point);
  BPoint PenLocation() const { return fPen; }
  // The width of lines and Bézier curves, 1 at first; a filled triangle's
  // outline and text keep their own. A size that is not a finite number
  // greater than 0 leaves the pen as it was.
  void SetPenSize(float size);
  float PenSize() const { return fPenSize; }

  // Drawing operations, in the view's coordinates (pixel centres at integers).
  void StrokeLine(BPoint end, pattern p = B_SOLID_HIGH);
  void StrokeLine(BPoint start, BPoint end, pattern p = B_SOLID_HIGH);
  void StrokeBezier(BPoint* controlPoints, pattern p = B_SOLID_HIGH);
  void FillTriangle(BPoint p1, BPoint p2, BPoint p3, pattern p = B_SOLID_HIGH);
  void DrawString(const char* text);

  // The drawing calls from BeginGroup(name) to EndGroup() form one named
  // group: a vector export writes them inside <g data-label="name">, the
  // pixels are the same either way. Groups do not nest: a BeginGroup while
  // one is open ends it first, an EndGroup with none open does nothing.
  void BeginGroup(const char* name);
  void EndGroup();

  // Asks for a repaint: the surfaces are cleared and Draw is called again.
  void Invalidate();
  // Clears this view's surface to its view colour at once, without a
  // repaint: its parent and children keep what they show. For a layer that
  // is drawn afresh in full, as an overlay's labels are.
  void Erase();

  // Gives the view the keyboard focus within its window (the window's own
  // activation is the user's); a text field's whole text is selected, so
  // that typing replaces it. Views take the focus by Tab in the order they
  // were added to the window, those flagged B_NAVIGABLE.
  void MakeFocus(bool focus = true);

  // B_POINTER_EVENTS: the view gets MouseMoved for the pointer over it
  // (0: no moves, as views have by default, since most have no use for
  // them). Set it before or after the view enters a window.
  void SetEventMask(uint32 mask);
  uint32 EventMask() const { return fEventMask; }

  // A tip beside the pointer: shown at once where the pointer is over the
  // view, and whenever it rests there later; null or empty hides it and
  // takes it away.
  void SetToolTip(const char* text);
  void HideToolTip() { SetToolTip(nullptr); }
  const char* ToolTipText() const { return fToolTip.c_str(); }

  // What assistive technology (a screen reader) announces for the view.
  void SetAccessibleName(const char* name);
  void SetAccessibleDescription(const char* description);

  // Every drawing call is appended to record (null stops): what tests
  // compare with their tables, and what an export can replay.
  void SetDrawingRecord(BDrawingRecord* record) { fRecord = record; }

protected:
  // A control of the kit replaces the plain drawing surface by a widget of
  // its own; called when the view enters a window.
  virtual std::shared_ptr<BPrivate::ViewBridge> _CreateBridge();
  BHandler* NextHandler() const override;

  // The view's widget side; null until the view is in a window.
  BPrivate::ViewBridge* _Bridge() const { return fBridge.get(); }
  const std::shared_ptr<BPrivate::ViewBridge>& _BridgeShared() const { return fBridge; }

private:
  // The window attaches its top view, repaints the tree and publishes it.
  friend class BWindow;
  friend class BPrivate::KitTestAccess;
  // The clipboard and the pop-up menu reach the view's widget; the export
  // draws on or reads its surface.
  friend class BClipboard;
  friend class BPopUpMenu;
  friend class BVectorCapture;
  // The surface bridge finds the overlays' widgets and surfaces.
  friend struct BPrivate::SurfaceBridge;
  friend status_t WriteViewPng(BView* view, const char* path, std::string* error);

  BPrivate::ViewSurface* _Surface(bool create);
  void _ClearSurface();
  void _Attach(BWindow* window);
  void _PublishTree(std::vector<std::shared_ptr<BPrivate::ViewBridge>>& changed);
  void _RepaintTree();
  // The window was resized: the frame grows by (dw, dh), the surface and
  // widget with it, and the children follow by their resizing modes
  // (B_FOLLOW_ALL_SIDES both ways, B_FOLLOW_LEFT_RIGHT in width only).
  void _ResizeBy(float dw, float dh);

  // Appends a call to the drawing record; nothing is built when none is kept.
  template <typename... Points>
  void _Record(BDrawingOp op, Points... points)
  {
    if (fRecord != nullptr)
      _RecordCall(op, {points...}, nullptr);
  }
  void _RecordText(BDrawingOp op, BPoint pen, const char* text)
  {
    if (fRecord != nullptr)
      _RecordCall(op, {pen}, text);
  }
  void _RecordCall(BDrawingOp op, std::vector<BPoint> points, const char* text);
  // Notes on the last recorded call whether it used the high colour.
  void _RecordPattern(const pattern& p);
  void _StrokeSegment(BPoint start, BPoint end, pattern p);
  void _ApplyAccessibility();
  void _WatchPointer();
  void _TakePointer();
  void _ApplyToolTip();

  BRect fFrame;
  uint32 fFlags;
  uint32 fResizingMode;
  BView* fParent = nullptr;
  BWindow* fWindow = nullptr;
  std::vector<BView*> fChildren;

  rgb_color fViewColor;
  rgb_color fLowColor;
  rgb_color fHighColor;
  BFont fFont;
  BPoint fPen;
  float fPenSize = 1;

  uint32 fEventMask = 0;
  std::shared_ptr<BPrivate::PointerState> fPointer;
  std::string fToolTip;

  std::string fAccessibleName;
  std::string fAccessibleDescription;
  BDrawingRecord* fRecord = nullptr;
  bool fInGroup = false;
  std::shared_ptr<BPrivate::ViewBridge> fBridge;
  std::unique_ptr<BPrivate::ViewSurface> fSurface;
};
