#include "PainterReplay.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

QPointF At(BPoint point)
{
  return {point.x, point.y};
}

}  // namespace

void BeginLikeTheKit(QPainter& painter, QImage& image)
{
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(0.5, 0.5);
}

QFont ToPainterFont(const BFont& font)
{
  QFont qfont(QString::fromUtf8(font.Family()));
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size()))));
  qfont.setStyleHint(font.IsFixed() ? QFont::Monospace : QFont::SansSerif);
  return qfont;
}

void ReplayOnPainter(QPainter& painter, const BDrawingRecord& calls, const BFont& font)
{
  painter.setFont(ToPainterFont(font));
  QColor color(Qt::black);
  painter.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(color);
  QPointF pen;
  double penSize = 1.0;
  for (const BDrawingCall& call : calls) {
    const std::vector<BPoint>& p = call.points;
    switch (call.op) {
      case BDrawingOp::SetHighColor:
        color = QColor(call.color.red, call.color.green, call.color.blue, call.color.alpha);
        painter.setPen(QPen(color, penSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(color);
        break;
      case BDrawingOp::SetPenSize:
        penSize = call.size;
        painter.setPen(QPen(color, penSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        break;
      case BDrawingOp::SetLowColor:
      case BDrawingOp::SetViewColor:
      case BDrawingOp::BeginGroup:  // named groups change no pixel
      case BDrawingOp::EndGroup:
        break;
      case BDrawingOp::SetFont:
        painter.setFont(ToPainterFont(BFont(call.text.c_str(), call.size)));
        break;
      case BDrawingOp::MovePenTo:
        pen = At(p[0]);
        break;
      case BDrawingOp::StrokeLine:
        painter.drawLine(QLineF(At(p[0]), At(p[1])));
        pen = At(p[1]);
        break;
      case BDrawingOp::StrokeLineTo:
        painter.drawLine(QLineF(pen, At(p[0])));
        pen = At(p[0]);
        break;
      case BDrawingOp::StrokeBezier: {
        QPainterPath path(At(p[0]));
        path.cubicTo(At(p[1]), At(p[2]), At(p[3]));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(color);
        break;
      }
      case BDrawingOp::FillTriangle: {
        const QPointF corners[3] = {At(p[0]), At(p[1]), At(p[2])};
        painter.drawPolygon(corners, 3);
        break;
      }
      case BDrawingOp::DrawString:
        painter.drawText(QPointF(p[0].x - 0.5, p[0].y + 0.5), QString::fromStdString(call.text));
        break;
    }
  }
}
