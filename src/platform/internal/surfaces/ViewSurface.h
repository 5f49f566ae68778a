// The pixels a view draws into, at the screen's device pixel ratio, and the
// painter that stays open on them until the window publishes the frame; from
// one text to the next it keeps the font and pen while they stay the same.
// Straight lines in one colour and width are collected and handed to the painter in one
// call (a 279-segment curve is one call, not 279); any other drawing, and the
// end of the frame, hands over what was collected first, so the order of
// drawing is kept. Into a vector target they go as one path, drawn once
// however often the same path is drawn again. At a fractional ratio the image is rounded up to whole
// device pixels, so that it covers every pixel the screen gives the view.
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

namespace BPrivate {

struct ViewSurface {
  ViewSurface(int width, int height, float scale);

  // The painter for any drawing but straight lines, begun on first use:
  // antialiased, with a half-pixel translation so that integer coordinates
  // are pixel centres. The caller sets the pen and brush it needs and leaves
  // the font alone.
  QPainter& Painter();
  // A straight line in color, width pixels wide.
  void AddLine(const QLineF& line, const QColor& color, double width = 1.0);
  void End();

  // Ends the painter and fills the whole image with color. An image still
  // shared with the frame last published is replaced by a fresh one of the
  // same size instead: filling it would first copy every pixel only to
  // overwrite them all.
  void Clear(const QColor& color);

  // The painter's form of font. It is made once and kept while the view
  // draws in the same font, so that a repaint converts the chart's font once,
  // not once for each of its 16 labels.
  const QFont& TextFont(const BFont& font);
  // The painter for a text in font and colour, its pen and font set only
  // when they differ from the last text's. Qt keeps the font engine it finds
  // on the painter's font, so an unchanged font is also not looked up again.
  QPainter& TextPainter(const BFont& font, const QColor& color);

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
  void _Mark(double row);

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
