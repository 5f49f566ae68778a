// The pixels a view draws into, at the screen's device pixel ratio, and the
// painter that stays open on them until the window publishes the frame; from
// one text to the next it keeps the font and pen while they stay the same.
// Straight lines in one colour and width are collected and handed to the painter in one
// call (a 279-segment curve is one call, not 279); any other drawing, and the
// end of the frame, hands over what was collected first, so the order of
// drawing is kept. Into a vector target they go as one path, drawn once
// however often the same path is drawn again. At a fractional ratio the image is rounded up to whole
// device pixels, so that it covers every pixel the screen gives the view.
// The surface notes which pixels each message draws on, and at the end of
// the message hands just those over into the view's published frame; the
// image itself is never shared with that frame, so drawing never makes Qt
// copy it.
// Kit-internal (namespace BPrivate); docs/kit.md says which thread owns what,
// docs/desktops.md how fractional scales are met.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QString>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/GraphicsDefs.h"
#include "platform/internal/surfaces/DrawingGeometry.h"
#include "platform/internal/surfaces/DirtyRows.h"

namespace BPrivate {

struct ViewSurface {
  ViewSurface(int width, int height, float scale);

  // The painter for any drawing but straight lines, begun on first use:
  // antialiased, with a half-pixel translation so that integer coordinates
  // are pixel centres. The caller sets the pen and brush it needs and leaves
  // the font alone. bounds holds, in the view's coordinates, the points of
  // what will be drawn (its outline before the pen's width): the pixels the
  // pen can reach around them are marked as drawn on.
  QPainter& Painter(const QRectF& bounds);
  // A straight line in color, width pixels wide, clipped to LineClip()
  // (widened by the width) by the caller. The pen is compared by the colour's
  // four bytes, not as a QColor: a curve adds 279 lines.
  void AddLine(const QLineF& line, rgb_color color, double width = 1.0);
  // Two logical pixels beyond the image on each side.
  const ClipBox& LineClip() const { return fLineClip; }

  // Ends the painter, so that image holds every pixel drawn so far.
  void End();

  // Ends the painter and fills the whole image with color. An image shared
  // with anything else is replaced by a fresh one of the same size instead:
  // filling it would first copy every pixel only to overwrite them all.
  void Clear(const QColor& color);

  // Brings front (the view's published frame) up to date with image, whose
  // painter the caller has ended (so that no drawing happens under the
  // frame's mutex): the pixels drawn on since the last call are copied into
  // it. When every pixel was (after a Clear), the two images trade places
  // instead, and image takes front's pixels back before it is next drawn on
  // or read, unless a Clear comes first. A front of another size is
  // replaced by a copy of image. The caller holds the frame's mutex.
  void PublishInto(QImage& front);

  // The painter's form of font. It is made once and kept while the view
  // draws in the same font, so that a repaint converts the chart's font once,
  // not once for each of its 16 labels.
  const QFont& TextFont(const BFont& font);
  // The painter for a text in font and colour, its pen and font set only
  // when they differ from the last text's. Qt keeps the font engine it finds
  // on the painter's font, so an unchanged font is also not looked up again.
  // The text's pen starts at (x, baseline) and moves by advance; the pixels
  // its glyphs can reach around that are marked as drawn on.
  QPainter& TextPainter(const BFont& font, const QColor& color, double x, double baseline,
                        double advance);

  // The logical edge on which a text whose pen is on row y stands: y + 1,
  // except on the view's last rows, where the definition says more.
  double TextBaseline(double y, const QFont& font, const QString& text) const;

  // For a vector target: where a named group of drawing calls begins and
  // ends, drawn into the target as a mark that the export replaces by the
  // group's element (the mark's row is the name's index in groupNames, -1
  // for an end). Nothing for pixels.
  void MarkGroup(const std::string& name);
  void MarkGroupEnd();
  bool groupOpen = false;
  // The column of every mark: far outside any view.
  static constexpr double kGroupMarkX = -31337;

  // The view's pixels once End() has run (before it, a painter may still
  // hold lines back, or image may still wait for the published pixels).
  QImage image;
  bool dirty = false;
  // When set, drawing goes here instead of into image (a vector export).
  QPaintDevice* target = nullptr;
  // For a vector target: the colour and points of every path drawn into it;
  // emptied whenever a target is set.
  std::set<std::vector<double>> drawnPaths;
  // For a vector target: the names of the groups marked, in order; emptied
  // whenever a target is set.
  std::vector<std::string> groupNames;

private:
  QPainter& _Begin();
  void _EndPainter();
  // Takes the published pixels back after PublishInto traded the images.
  void _CatchUp();
  // Marks the device pixels that drawing within the logical rectangle
  // [left, right] x [top, bottom], widened by margin, can touch.
  void _Mark(double left, double top, double right, double bottom, double margin);

  DirtyRows fDirty;
  double fScale = 1.0;
  ClipBox fLineClip{};
  // The colour of the line pen the painter holds, while it holds one.
  rgb_color fLineColor{};
  // The box around the lines added since the last mark, in the view's
  // coordinates; marked when it would grow past kLineBox, and before the
  // lines are drawn.
  static constexpr double kLineBox = 12.0;
  struct LineBox {
    double left, top, right, bottom;
    bool used;
  };
  LineBox fLineBox{0, 0, 0, 0, false};
  void _MarkLineBox();
  // Set while image waits for the published pixels: the frame's image, shared.
  QImage fCatchUpFrom;

  // Device rows that lie wholly inside the view: at 1.5, 211 rows are 316.5
  // device rows, of which 316 are whole.
  int fWholeRows;

  // The pens the surface sets: straight lines draw with the line pen (square
  // caps, mitred joins), texts with Qt's plain pen of their colour.
  enum class PenKind { kNone, kLine, kText };
  void _FlushLines();
  void _DrawLinesAsPath();
  // Sets the painter's pen of kind in color unless it holds it already;
  // lines collected with another pen are drawn first.
  void _UsePen(PenKind kind, const QColor& color, double width = 1.0);
  // Draws the mark of a group's start (row >= 0) or end (-1).
  void _DrawGroupMark(double row);

  std::unique_ptr<QPainter> fPainter;
  std::vector<QLineF> fLines;
  // The pen the painter holds, as far as the surface set it.
  PenKind fPenKind = PenKind::kNone;
  QColor fPenColor;
  double fPenWidth = 1.0;
  BFont fTextFontOf;
  QFont fTextFont;
  bool fHasTextFont = false;
  bool fPainterHasTextFont = false;
};

}  // namespace BPrivate
