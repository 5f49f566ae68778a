// The floor of a press's cost end to end: a plain Qt 6 window as large as
// Tarvex's (381 x 371, at (410, 20), beside Tarvex's place) with an r/d and a
// D/d field and a white 311 x 211 chart at Tarvex's chart's place (30, 129).
// Return in either field enters the point: a D/d not seen before adds its
// curve, and the chart is drawn again whole with the ink Tarvex shows for
// the pile: every entered point's two green cross lines, every curve as one
// antialiased 280-point polyline, every curve's short label ("D/d 1.50"),
// the point entered last and its curve on top. No layout, no model: the
// curve is a simple closed form of the chart's shape. script/bench-press
// times it beside Tarvex from outside (bench_press_pixels).
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kSamples = 280;
const QColor kGreen(0, 200, 50);

// A curve with the look of a Kt curve on the shoulder fillet's axis: one
// sample a column from column 31, 200 - 50 Kt, Kt = 1 + c(D/d) / sqrt(r/d).
QPolygonF CurveOf(double diameterRatio)
{
  const double c = 0.3 * (1 - std::exp(-3 * (diameterRatio - 1)));
  QPolygonF points;
  points.reserve(kSamples);
  for (int i = 1; i <= kSamples; i++) {
    const double kt = 1 + c / std::sqrt(i * 0.001);
    points << QPointF(30 + i, std::max(-50.0, 200 - 50 * kt));
  }
  return points;
}

double KtOf(double radiusRatio, double diameterRatio)
{
  const double c = 0.3 * (1 - std::exp(-3 * (diameterRatio - 1)));
  return 1 + c / std::sqrt(std::max(radiusRatio, 1e-6));
}

class Chart : public QWidget {
public:
  explicit Chart(QWidget* parent) : QWidget(parent)
  {
    setAttribute(Qt::WA_OpaquePaintEvent);
    fFont.setPixelSize(10);  // about the size of Tarvex's chart texts
  }

  void Enter(double radiusRatio, double diameterRatio)
  {
    auto curve = std::find(fRatios.begin(), fRatios.end(), diameterRatio);
    if (curve == fRatios.end()) {
      fRatios.push_back(diameterRatio);
      fCurves.push_back(CurveOf(diameterRatio));
      fLabels.push_back(QStringLiteral("D/d %1").arg(diameterRatio, 0, 'f', 2));
      curve = fRatios.end() - 1;
    }
    const QPointF point(30 + 1000 * radiusRatio, 200 - 50 * KtOf(radiusRatio, diameterRatio));
    auto seen = std::find(fPoints.begin(), fPoints.end(), point);
    if (seen == fPoints.end()) {
      fPoints.push_back(point);
      seen = fPoints.end() - 1;
    }
    fLastPoint = static_cast<size_t>(seen - fPoints.begin());
    fLastCurve = static_cast<size_t>(curve - fRatios.begin());
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
    const QPen green(kGreen, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen black(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const auto crossLines = [&](size_t i) {
      const QPointF& p = fPoints[i];
      painter.drawLine(p, QPointF(p.x(), 200));
      painter.drawLine(p, QPointF(30, p.y()));
    };
    painter.setPen(green);
    for (size_t i = 0; i < fPoints.size(); i++) {
      if (i != fLastPoint)
        crossLines(i);
    }
    painter.setPen(black);
    for (size_t i = 0; i < fCurves.size(); i++) {
      if (i != fLastCurve)
        painter.drawPolyline(fCurves[i]);
    }
    if (!fPoints.empty()) {
      painter.setPen(green);
      crossLines(fLastPoint);
      painter.setPen(black);
      painter.drawPolyline(fCurves[fLastCurve]);
    }
    painter.setFont(fFont);
    // Each label just above its curve, at a column of its own along the
    // plot, so that the labels spread over the chart as Tarvex's do.
    for (size_t i = 0; i < fCurves.size(); i++) {
      const int sample = 40 + static_cast<int>((i * 37) % 200);
      const QPointF& at = fCurves[i][sample];
      painter.drawText(QPointF(at.x(), at.y() - 3), fLabels[i]);
    }
  }

private:
  QFont fFont;
  std::vector<double> fRatios;
  std::vector<QPolygonF> fCurves;
  std::vector<QString> fLabels;
  std::vector<QPointF> fPoints;
  size_t fLastPoint = 0;
  size_t fLastCurve = 0;
};

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor chart"));
  window.setFixedSize(381, 371);
  window.move(410, 20);

  auto* radius = new QLineEdit(QStringLiteral("0.10"), &window);
  radius->setGeometry(20, 49, 171, 20);
  auto* diameter = new QLineEdit(QStringLiteral("1.2"), &window);
  diameter->setGeometry(20, 71, 171, 20);
  auto* chart = new Chart(&window);
  chart->setGeometry(30, 129, 311, 211);
  const auto enter = [&] {
    bool radiusOk = false, diameterOk = false;
    const double r = radius->text().toDouble(&radiusOk);
    const double d = diameter->text().toDouble(&diameterOk);
    if (radiusOk && diameterOk && r > 0 && d > 1)
      chart->Enter(r, d);
  };
  QObject::connect(radius, &QLineEdit::returnPressed, enter);
  QObject::connect(diameter, &QLineEdit::returnPressed, enter);

  window.show();
  window.activateWindow();
  radius->setFocus();
  return QApplication::exec();
}
