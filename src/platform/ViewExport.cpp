#include "platform/ViewExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>

#include "platform/View.h"
#include "platform/internal/widgets/QtConvert.h"
#include "platform/internal/surfaces/SurfaceBridge.h"
#include "platform/internal/surfaces/ViewSurface.h"
#include "platform/internal/files/WholeFile.h"

using namespace BPrivate;

namespace BPrivate {

struct VectorCapture {
  QByteArray bytes;
  QBuffer buffer{&bytes};
  QSvgGenerator generator;
};

}  // namespace BPrivate

namespace {

status_t WriteWhole(const char* path, const QByteArray& bytes, std::string* error)
{
  return WriteWholeFile(path, bytes.constData(), static_cast<size_t>(bytes.size()), error);
}

// Qt writes the drawing's size in millimetres, which viewers round to whole
// pixels each their own way (211 px becomes 55.8271 mm, and 212 px again).
// The size in plain pixels, the viewBox's, reads back exactly.
QByteArray PixelSized(const QByteArray& svg, int width, int height)
{
  const QRegularExpression kSize(QStringLiteral("<svg width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
  QString text = QString::fromUtf8(svg);
  text.replace(kSize, QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(width).arg(height));
  return text.toUtf8();
}

}  // namespace

status_t WriteViewPng(BView* view, const char* path, std::string* error)
{
  if (view == nullptr || path == nullptr)
    return B_BAD_VALUE;
  ViewSurface* surface = view->_Surface(true);
  surface->End();
  QImage image = surface->image;
  SurfaceBridge::ComposeOverlaySurfaces(view, QPointF(0, 0), image);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    if (error != nullptr)
      *error = "the image could not be encoded";
    return B_ERROR;
  }
  return WriteWhole(path, bytes, error);
}

// The capture draws on the view's own surface with its painter, so every
// rule the surface follows (the half-pixel shift, the pens, the baseline of
// text) holds for the vector shapes too. The background is the view colour,
// as on a freshly cleared surface.
BVectorCapture::BVectorCapture(BView* view, const char* title)
    : fView(view), fCapture(std::make_unique<VectorCapture>())
{
  if (fView == nullptr)
    return;
  const int width = static_cast<int>(std::lround(fView->Bounds().Width())) + 1;
  const int height = static_cast<int>(std::lround(fView->Bounds().Height())) + 1;
  fCapture->generator.setOutputDevice(&fCapture->buffer);
  // At 96 dots per inch a pixel is one CSS pixel, so viewers show the
  // drawing at the size of the view on a screen of density 1.
  fCapture->generator.setResolution(96);
  fCapture->generator.setSize(QSize(width, height));
  fCapture->generator.setViewBox(QRect(0, 0, width, height));
  fCapture->generator.setTitle(
      QString::fromUtf8(title != nullptr && *title != '\0' ? title : fView->Name()));

  ViewSurface* surface = fView->_Surface(true);
  surface->End();
  surface->target = &fCapture->generator;
  surface->drawnPaths.clear();
  QPainter& painter = surface->Painter(QRectF(-0.5, -0.5, width, height));
  painter.fillRect(QRectF(-0.5, -0.5, width, height), ToQColor(fView->ViewColor()));
}

BVectorCapture::~BVectorCapture()
{
  if (fView != nullptr && fCapture) {
    ViewSurface* surface = fView->_Surface(false);
    if (surface != nullptr) {
      surface->End();
      surface->target = nullptr;
    }
  }
}

status_t BVectorCapture::WriteSvg(const char* path, std::string* error)
{
  if (fView == nullptr || !fCapture || path == nullptr)
    return B_BAD_VALUE;
  const std::string svg = TakeSvg();
  return WriteWholeFile(path, svg.data(), svg.size(), error);
}

std::string BVectorCapture::TakeSvg()
{
  if (fView == nullptr || !fCapture)
    return {};
  ViewSurface* surface = fView->_Surface(false);
  if (surface != nullptr) {
    surface->End();
    surface->target = nullptr;
  }
  const int width = static_cast<int>(std::lround(fView->Bounds().Width())) + 1;
  const int height = static_cast<int>(std::lround(fView->Bounds().Height())) + 1;
  const QByteArray bytes = PixelSized(fCapture->bytes, width, height);
  fCapture.reset();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
