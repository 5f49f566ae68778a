// Writing a view to a file: the PNG holds the surface's device pixels at any
// density, the SVG holds each drawing call as a shape or text at the same
// coordinates, a PDF keeps every line it is given, and a write that fails
// leaves nothing behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "platform/PdfDocument.h"
#include "platform/View.h"
#include "platform/ViewExport.h"
#include "KitTestAccess.h"
#include "ToolRun.h"
#include "platform/internal/surfaces/SurfaceScale.h"
#include "platform/internal/surfaces/ViewSurface.h"

using namespace BPrivate;

namespace {

constexpr rgb_color kPanel = {216, 216, 216, 255};

// Resets the surfaces' density after each case.
class ExportTest : public testing::Test {
protected:
  void TearDown() override { SetSurfaceScale(1); }

  QString Path(const char* name) { return folder.filePath(QString::fromUtf8(name)); }
  QByteArray Read(const char* name)
  {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static void DrawInto(BView& view)
  {
    view.SetHighColor({0, 0, 0, 255});
    view.StrokeLine(BPoint(30, 0), BPoint(30, 200));
    view.MovePenTo(BPoint(31, 50));
    view.StrokeLine(BPoint(32, 60));
    view.MovePenTo(BPoint(10, 10));
    view.DrawString("Kt");
  }

  QTemporaryDir folder;
};

TEST_F(ExportTest, APngHoldsTheDevicePixelsAtEveryDensity)
{
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    SetSurfaceScale(scale);
    BView view(BRect(20, 100, 330, 310), "drawView", B_FOLLOW_ALL_SIDES, 0);
    view.SetViewColor(kPanel);
    DrawInto(view);
    std::string error;
    ASSERT_EQ(WriteViewPng(&view, Path("area.png").toUtf8().constData(), &error), B_OK) << error;
    QImage saved;
    ASSERT_TRUE(saved.load(Path("area.png"), "PNG"));
    EXPECT_EQ(saved.size(), QSize(311, 211) * static_cast<int>(scale));
    EXPECT_EQ(saved.pixelColor(static_cast<int>(30 * scale), static_cast<int>(100 * scale)),
              QColor(Qt::black));
    EXPECT_EQ(saved.pixelColor(static_cast<int>(200 * scale), static_cast<int>(100 * scale)),
              QColor(216, 216, 216));
  }
}

TEST_F(ExportTest, AnSvgHoldsTheCallsAtTheirCoordinates)
{
  BView view(BRect(20, 100, 330, 310), "drawView", B_FOLLOW_ALL_SIDES, 0);
  view.SetViewColor(kPanel);
  std::string error;
  {
    BVectorCapture capture(&view);
    DrawInto(view);
    ASSERT_EQ(capture.WriteSvg(Path("area.svg").toUtf8().constData(), &error), B_OK) << error;
    EXPECT_NE(capture.WriteSvg(Path("again.svg").toUtf8().constData(), &error), B_OK);
  }
  const QByteArray svg = Read("area.svg");
  EXPECT_TRUE(svg.contains("<svg width=\"311\" height=\"211\"")) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 311 211\""));
  EXPECT_TRUE(svg.contains("fill=\"#d8d8d8\""));  // the view colour behind
  // Lines of one colour drawn one after another are one path.
  EXPECT_TRUE(svg.contains("d=\"M30,0 L30,200 M31,50 L32,60\"")) << svg.toStdString();
  EXPECT_TRUE(svg.contains(">Kt</text>"));
  EXPECT_TRUE(svg.contains("font-size=\"10\""));
  // Half a pixel, as on the surface: integer coordinates are pixel centres.
  EXPECT_TRUE(svg.contains("transform=\"matrix(1,0,0,1,0.5,0.5)\""));
  EXPECT_FALSE(QFile::exists(Path("again.svg")));

  // After the capture the view draws into its surface again.
  view.StrokeLine(BPoint(100, 0), BPoint(100, 200));
  ViewSurface* surface = KitTestAccess::Surface(&view, false);
  ASSERT_NE(surface, nullptr);
  surface->End();
  EXPECT_EQ(surface->target, nullptr);
  EXPECT_EQ(surface->image.pixelColor(100, 100), QColor(Qt::black));
}

// A chain of segments is one subpath; the same chain drawn again in the same
// colour is written once, in another colour again; a text between two lines
// keeps them apart, so the drawing order stays. The title is the one given.
TEST_F(ExportTest, AnSvgMergesLinesIntoPathsAndDrawsARepeatedPathOnce)
{
  BView view(BRect(0, 0, 99, 99), "drawView", B_FOLLOW_ALL_SIDES, 0);
  const rgb_color black{0, 0, 0, 255}, green{0, 192, 0, 255};
  std::string error;
  {
    BVectorCapture capture(&view, "Kt curve for axial force");
    for (rgb_color color : {black, black, green}) {
      view.SetHighColor(color);
      view.MovePenTo(BPoint(10, 10));
      view.StrokeLine(BPoint(20, 15));
      view.StrokeLine(BPoint(30, 25));
      view.StrokeLine(BPoint(40, 40));
      view.MovePenTo(BPoint(5, 90));
      view.DrawString("x");
    }
    ASSERT_EQ(capture.WriteSvg(Path("paths.svg").toUtf8().constData(), &error), B_OK) << error;
  }
  const QByteArray svg = Read("paths.svg");
  EXPECT_EQ(svg.count("d=\"M10,10 L20,15 L30,25 L40,40\""), 2) << svg.toStdString();
  EXPECT_EQ(svg.count("<polyline"), 0);
  EXPECT_EQ(svg.count(">x</text>"), 3);
  EXPECT_TRUE(svg.contains("<title>Kt curve for axial force</title>"));
}

// Named groups: each holds exactly the calls drawn between its start and end,
// with their own attributes, the file stays well formed, a name is escaped,
// and the pixels are the same with the groups as without.
TEST_F(ExportTest, AnSvgWritesANamedGroupAroundItsCalls)
{
  auto draw = [](BView& view, bool grouped) {
    view.SetHighColor({0, 0, 0, 255});
    view.StrokeLine(BPoint(1, 1), BPoint(90, 1));  // outside any group
    if (grouped)
      view.BeginGroup("D/d 1.50");
    view.MovePenTo(BPoint(10, 30));
    view.DrawString("D/d 1.50");
    view.SetHighColor({128, 128, 128, 255});
    view.StrokeLine(BPoint(20, 34), BPoint(40, 60));
    if (grouped) {
      view.EndGroup();
      view.BeginGroup("a <\"b\"> & c");
    }
    view.MovePenTo(BPoint(50, 80));
    view.DrawString("two");
    if (grouped)
      view.EndGroup();
  };
  BView view(BRect(0, 0, 99, 99), "drawView", B_FOLLOW_ALL_SIDES, 0);
  std::string error;
  {
    BVectorCapture capture(&view, "groups");
    draw(view, true);
    ASSERT_EQ(capture.WriteSvg(Path("groups.svg").toUtf8().constData(), &error), B_OK) << error;
  }
  const QByteArray svg = Read("groups.svg");
  EXPECT_FALSE(svg.contains("-31337")) << "a mark left in the file";

  // What each named group holds: its texts and its paths' d.
  std::map<std::string, std::vector<std::string>> held;
  std::vector<std::string> outside;
  QXmlStreamReader reader(svg);
  std::vector<std::string> open;  // the named group of each open <g>, or ""
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QStringLiteral("g")) {
      const std::string name = reader.attributes().value("data-label").toString().toStdString();
      open.push_back(name.empty() && !open.empty() ? open.back() : name);
    } else if (reader.isEndElement() && reader.name() == QStringLiteral("g")) {
      open.pop_back();
    } else if (reader.isStartElement() &&
               (reader.name() == QStringLiteral("text") || reader.name() == QStringLiteral("path"))) {
      const bool text = reader.name() == QStringLiteral("text");
      const std::string what = text ? reader.readElementText().toStdString()
                                    : reader.attributes().value("d").toString().toStdString();
      const std::string group = open.empty() ? "" : open.back();
      (group.empty() ? outside : held[group]).push_back(what);
    }
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << svg.toStdString();
  EXPECT_EQ(held["D/d 1.50"], (std::vector<std::string>{"D/d 1.50", "M20,34 L40,60"}));
  EXPECT_EQ(held["a <\"b\"> & c"], (std::vector<std::string>{"two"}));
  EXPECT_EQ(outside, (std::vector<std::string>{"M1,1 L90,1"}));
  EXPECT_TRUE(svg.contains("stroke=\"#808080\"")) << "the leader kept its colour";

  // The pixels: grouped or not, the same.
  BView plain(BRect(0, 0, 99, 99), "plain", B_FOLLOW_ALL_SIDES, 0);
  BView grouped(BRect(0, 0, 99, 99), "grouped", B_FOLLOW_ALL_SIDES, 0);
  draw(plain, false);
  draw(grouped, true);
  ASSERT_EQ(WriteViewPng(&plain, Path("plain.png").toUtf8().constData(), &error), B_OK);
  ASSERT_EQ(WriteViewPng(&grouped, Path("grouped.png").toUtf8().constData(), &error), B_OK);
  EXPECT_EQ(QImage(Path("plain.png")), QImage(Path("grouped.png")));
}

// A wider pen is kept on its path, and the same points drawn once at 1 px
// and once at 3 px are two paths: the wide one is not left out as a repeat.
TEST_F(ExportTest, AnSvgKeepsThePenSizeOfEachPath)
{
  BView view(BRect(0, 0, 99, 99), "drawView", B_FOLLOW_ALL_SIDES, 0);
  std::string error;
  {
    BVectorCapture capture(&view);
    view.SetHighColor({0, 114, 178, 255});
    for (float size : {1.0f, 3.0f}) {
      view.SetPenSize(size);
      view.MovePenTo(BPoint(10, 10));
      view.StrokeLine(BPoint(40, 40));
    }
    ASSERT_EQ(capture.WriteSvg(Path("pens.svg").toUtf8().constData(), &error), B_OK) << error;
  }
  const QByteArray svg = Read("pens.svg");
  EXPECT_EQ(svg.count("d=\"M10,10 L40,40\""), 2) << svg.toStdString();
  EXPECT_TRUE(svg.contains("stroke-width=\"3\"")) << svg.toStdString();
}

TEST_F(ExportTest, AWriteThatFailsSaysWhyAndLeavesNothing)
{
  QFile blocker(Path("plain-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  BView view(BRect(0, 0, 9, 9), "small", B_FOLLOW_ALL_SIDES, 0);
  DrawInto(view);
  std::string error;
  EXPECT_EQ(WriteViewPng(&view, Path("plain-file/a.png").toUtf8().constData(), &error), B_ERROR);
  EXPECT_FALSE(error.empty());
  error.clear();
  BVectorCapture capture(&view);
  EXPECT_EQ(capture.WriteSvg(Path("plain-file/a.svg").toUtf8().constData(), &error), B_ERROR);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("plain-file")});
}

// An overlay child (view colour of alpha 0) shows its parent through its
// transparent pixels: the PNG draws what it holds over the parent's, and
// once it is erased, only the parent's again.
TEST_F(ExportTest, APngDrawsTheViewsOverlaysOverIt)
{
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    SetSurfaceScale(scale);
    BView view(BRect(20, 100, 330, 310), "drawView", B_FOLLOW_ALL_SIDES, 0);
    view.SetViewColor(kPanel);
    BView* overlay = new BView(BRect(100, 50, 200, 150), "labels", B_FOLLOW_NONE, 0);
    overlay->SetViewColor(B_TRANSPARENT_COLOR);
    view.AddChild(overlay);
    DrawInto(view);
    overlay->SetHighColor({0, 200, 50, 255});
    overlay->StrokeLine(BPoint(10, 0), BPoint(10, 100));  // x = 110 in the view

    const auto pixel = [&](const char* name, float x, float y) {
      QImage saved;
      EXPECT_TRUE(saved.load(Path(name), "PNG"));
      return saved.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    std::string error;
    ASSERT_EQ(WriteViewPng(&view, Path("drawn.png").toUtf8().constData(), &error), B_OK) << error;
    EXPECT_EQ(pixel("drawn.png", 110, 100), QColor(0, 200, 50)) << "the overlay's line";
    EXPECT_EQ(pixel("drawn.png", 150, 100), QColor(216, 216, 216)) << "the parent through it";
    EXPECT_EQ(pixel("drawn.png", 30, 100), QColor(Qt::black)) << "the parent's own line";

    overlay->Erase();
    ASSERT_EQ(WriteViewPng(&view, Path("erased.png").toUtf8().constData(), &error), B_OK) << error;
    EXPECT_EQ(pixel("erased.png", 110, 100), QColor(216, 216, 216));
    EXPECT_EQ(pixel("erased.png", 30, 100), QColor(Qt::black)) << "the parent keeps its own";
  }
}


// The lines given beside a drawing stay in the document when the drawing
// itself cannot be drawn (no SVG, or no height), set as lines of their own.
TEST_F(ExportTest, APdfKeepsTheLinesBesideADrawingItCannotDraw)
{
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* name;
    std::string svg;
    double aspect;
  } drawings[] = {{"no-svg.pdf", "", 0.5}, {"no-height.pdf", "<svg/>", 0}};
  for (const auto& [name, svg, aspect] : drawings) {
    SCOPED_TRACE(name);
    BPdfDocument document("Beside");
    document.AddSvg(svg, 100, aspect, {"First line beside", "Second line beside"});
    std::string error;
    ASSERT_EQ(document.WriteTo(Path(name).toStdString().c_str(), &error), B_OK) << error;
    const std::optional<std::string> read = tool_run::RunTool("pdftotext", {Path(name).toStdString(), "-"});
    ASSERT_TRUE(read.has_value()) << "pdftotext failed";
    const QString text = QString::fromStdString(*read);
    EXPECT_TRUE(text.contains(QStringLiteral("First line beside"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Second line beside"))) << text.toStdString();
  }
}

}  // namespace
