// Copying and saving the chart with three curves piled up, in-process under
// the offscreen platform: the image on the clipboard and the PNG hold the
// surface's pixels; the SVG holds every curve as vector segments and renders
// like the PNG; a name decides the format; a failed save warns and leaves
// nothing behind.
#include <QDialogButtonBox>
#include <QDir>
#include <QKeySequence>
#include <QTest>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>
#include <map>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "RealWindowFixture.h"
#include "ExportTesting.h"
#include "drawing/AreaNames.h"
#include "drawing/ChartMapping.h"
#include "platform/DrawingRecord.h"
#include "model/ForceModel.h"
#include "platform/internal/files/WholeFile.h"

using namespace kit_testing;
using namespace export_testing;

using ShellTest = RealWindowFixture;

namespace {

constexpr int kPngFilterRow = 0;
constexpr int kSvgFilterRow = 1;
const char* const kDiameterRatios[] = {"1.05", "1.2", "2"};

struct Segment {
  double x0, y0, x1, y1;
};

// The straight segments of the SVG's paths stroked in black, one list for
// each path ("M x,y L x,y L x,y M x,y ...": a subpath at every M).
std::vector<std::vector<Segment>> BlackPaths(const QByteArray& svg)
{
  std::vector<std::vector<Segment>> paths;
  std::vector<bool> black;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isEndElement() && reader.name() == QLatin1String("g") && !black.empty())
      black.pop_back();
    if (!reader.isStartElement())
      continue;
    const auto stroke = reader.attributes().value(QLatin1String("stroke"));
    if (reader.name() == QLatin1String("g"))
      black.push_back(stroke == QLatin1String("#000000"));
    EXPECT_NE(reader.name(), QLatin1String("polyline")) << "lines are written as paths";
    if (reader.name() != QLatin1String("path") || black.empty() || !black.back())
      continue;
    std::vector<Segment> path;
    double x = 0, y = 0;
    const QString d = reader.attributes().value(QLatin1String("d")).toString();
    for (const QString& step : d.split(' ', Qt::SkipEmptyParts)) {
      const QStringList xy = step.mid(1).split(',');
      const double nx = xy.value(0).toDouble(), ny = xy.value(1).toDouble();
      if (step.startsWith('L'))
        path.push_back({x, y, nx, ny});
      x = nx;
      y = ny;
    }
    paths.push_back(path);
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return paths;
}

std::vector<Segment> BlackSegments(const QByteArray& svg)
{
  std::vector<Segment> segments;
  for (const std::vector<Segment>& path : BlackPaths(svg))
    segments.insert(segments.end(), path.begin(), path.end());
  return segments;
}

struct LabelText {
  std::string text;
  double x, y;
};

// The texts of the SVG that start with prefix, in the order written, with
// their x and y as written.
std::vector<LabelText> SvgTexts(const QByteArray& svg, const char* prefix)
{
  std::vector<LabelText> texts;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement() || reader.name() != QLatin1String("text"))
      continue;
    const double x = reader.attributes().value(QLatin1String("x")).toDouble();
    const double y = reader.attributes().value(QLatin1String("y")).toDouble();
    const std::string text = reader.readElementText().toStdString();
    if (text.starts_with(prefix))
      texts.push_back({text, x, y});
  }
  return texts;
}

bool Holds(const std::vector<Segment>& segments, const Segment& wanted)
{
  constexpr double kPrinted = 1e-3;  // the SVG prints six significant digits
  for (const Segment& s : segments) {
    if (std::fabs(s.x0 - wanted.x0) < kPrinted && std::fabs(s.y0 - wanted.y0) < kPrinted &&
        std::fabs(s.x1 - wanted.x1) < kPrinted && std::fabs(s.y1 - wanted.y1) < kPrinted)
      return true;
  }
  return false;
}

QImage Opaque(const QImage& image)
{
  QImage copy = image.convertToFormat(QImage::Format_RGB32);
  copy.setDevicePixelRatio(1);
  return copy;
}

// What a pixel of the chart shows: the grey ground, a green cross line, or
// black ink (a curve, the frame, a glyph), however dark its antialiasing.
enum class Ink { kGround, kGreen, kBlack };
Ink InkOf(QColor p)
{
  if (p.green() > p.red() + 40)
    return Ink::kGreen;
  return p.red() + p.green() + p.blue() >= 3 * 176 ? Ink::kGround : Ink::kBlack;
}

// Pixels of a with no pixel of b in the 3 x 3 square around them showing the
// same: a curve the vector file draws as one path is antialiased more
// lightly than the surface's segments, whose square ends overlap.
int PixelsWithoutAMatch(const QImage& a, const QImage& b)
{
  auto close = [](QColor p, QColor q) { return InkOf(p) == InkOf(q); };
  int unmatched = 0;
  for (int y = 0; y < a.height(); y++) {
    for (int x = 0; x < a.width(); x++) {
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; dy++) {
        for (int dx = -1; dx <= 1 && !matched; dx++) {
          if (b.valid(x + dx, y + dy))
            matched = close(a.pixelColor(x, y), b.pixelColor(x + dx, y + dy));
        }
      }
      unmatched += matched ? 0 : 1;
    }
  }
  return unmatched;
}

class SaveChartTest : public ShellTest {
protected:
  // The label layer's calls are kept for the last press, which lays out
  // every label of the pile afresh.
  void SetUp() override
  {
    ShellTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    labelLayer = chart->FindView(kChartLabelsName);
    ASSERT_NE(labelLayer, nullptr);
    for (const char* diameterRatio : kDiameterRatios) {
      if (diameterRatio == kDiameterRatios[std::size(kDiameterRatios) - 1])
        RunInWindow(window, [&] { labelLayer->SetDrawingRecord(&lastLabels); });
      Enter("0.10", diameterRatio);
      PressCalculate();
    }
    RunInWindow(window, [&] { labelLayer->SetDrawingRecord(nullptr); });
  }

  void ChooseFromChartMenu(int index)
  {
    QMenu* menu = OpenContextMenu(WidgetOf(chart));
    ASSERT_NE(menu, nullptr);
    Choose(menu, index);
  }

  // Save chart as…, the panel answered with name and type; waits until the
  // window has written the file or shown its alert.
  void Save(const QString& path, int filterRow)
  {
    ChooseFromChartMenu(2);
    ASSERT_TRUE(AnswerSavePanel(path, filterRow)) << "no save panel";
    Settle();
  }

  QString InFolder(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  QStringList FolderEntries() const
  {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  QByteArray Read(const QString& path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Presses the alert's button after checking its title and what it says.
  void ExpectWarning(const QString& title, const QStringList& saying)
  {
    QMessageBox* alert = WaitForAlert();
    ASSERT_NE(alert, nullptr) << "no alert";
    EXPECT_EQ(alert->windowTitle(), title);
    EXPECT_EQ(alert->icon(), QMessageBox::Warning);
    for (const QString& part : saying)
      EXPECT_TRUE(alert->text().contains(part)) << alert->text().toStdString();
    alert->buttons().first()->click();
    Settle();
  }

  QTemporaryDir folder;
  BView* labelLayer = nullptr;
  BDrawingRecord lastLabels;
};

TEST_F(SaveChartTest, CopyChartPutsTheSurfacesPixelsOnTheClipboard)
{
  QApplication::clipboard()->clear();
  ChooseFromChartMenu(1);
  ASSERT_TRUE(PumpUntil([] { return !QApplication::clipboard()->image().isNull(); }));
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(Opaque(copied), Opaque(ChartImage()));
  EXPECT_EQ(copied.size(), ChartImage().size()) << "at the surface's density";
}

TEST_F(SaveChartTest, APngHoldsTheSurfacesPixels)
{
  Save(InFolder("chart.png"), kPngFilterRow);
  QImage saved;
  ASSERT_TRUE(saved.load(InFolder("chart.png"), "PNG"));
  EXPECT_EQ(Opaque(saved), Opaque(ChartImage()));
  EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("chart.png")});
}

TEST_F(SaveChartTest, AnSvgHoldsEveryCurveAndLooksLikeThePng)
{
  Save(InFolder("chart.svg"), kPngFilterRow);  // the name decides, not the type
  const QByteArray svg = Read(InFolder("chart.svg"));
  ASSERT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();

  const std::vector<Segment> segments = BlackSegments(svg);
  for (const char* text : kDiameterRatios) {
    SCOPED_TRACE(std::string("D/d ") + text);
    const PreparedFit fit = ForceModel().prepare(std::stod(text));
    // Segments that leave the top of the chart are clipped by the kit, on
    // the surface as in the SVG; every other one is there as it was drawn.
    int missing = 0, checked = 0;
    for (int sample = 1; sample < kCurveSamples; sample++) {
      const Segment wanted{CurveColumn(sample), CurveSampleY(ForceModel(), fit, sample),
                           CurveColumn(sample + 1), CurveSampleY(ForceModel(), fit, sample + 1)};
      if (wanted.y0 < kChartTopEdge || wanted.y1 < kChartTopEdge)
        continue;
      checked++;
      missing += Holds(segments, wanted) ? 0 : 1;
    }
    EXPECT_EQ(missing, 0) << "of " << checked << " segments";
    EXPECT_GT(checked, kCurveSamples * 9 / 10);
  }

  // The same labels at the same places as on the screen: each text the
  // layer drew, at its pen, and no other. The SVG writes a text at its pen
  // less half a pixel across and plus half a pixel down (the surface's shift
  // to pixel centres and the baseline under the pen's row).
  std::vector<LabelText> drawn;
  for (const BDrawingCall& call : lastLabels) {
    if (call.op == BDrawingOp::DrawString && call.text.starts_with("D/d "))
      drawn.push_back({call.text, call.points[0].x, call.points[0].y});
  }
  ASSERT_FALSE(drawn.empty());
  const std::vector<LabelText> written = SvgTexts(svg, "D/d ");
  ASSERT_EQ(written.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); i++) {
    SCOPED_TRACE(drawn[i].text);
    EXPECT_EQ(written[i].text, drawn[i].text);
    EXPECT_NEAR(written[i].x + 0.5, drawn[i].x, 1e-3);
    EXPECT_NEAR(written[i].y - 0.5, drawn[i].y, 1e-3);
  }

  // Rendered at the surface's size it shows the same picture as the pixels:
  // glyphs may land a fraction of a pixel apart and antialiasing may differ,
  // so a pixel matches when one of the other image's pixels next to it does.
  // Glyph edges leave a few pixels without a match; a missing curve (280
  // columns) or cross line (over 100) is well beyond the 65 allowed.
  const QImage surface = Opaque(ChartImage());
  QImage rendered(surface.size(), QImage::Format_RGB32);
  rendered.fill(Qt::white);
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  QPainter painter(&rendered);
  renderer.render(&painter);
  painter.end();
  EXPECT_LT(PixelsWithoutAMatch(surface, rendered), surface.width() * surface.height() / 1000);
  EXPECT_LT(PixelsWithoutAMatch(rendered, surface), surface.width() * surface.height() / 1000);

  // The PNG holds each label where the SVG does: its dark glyphs, and none
  // of them without a match in the rendered SVG.
  Save(InFolder("chart.png"), kPngFilterRow);
  QImage png;
  ASSERT_TRUE(png.load(InFolder("chart.png"), "PNG"));
  png = Opaque(png);
  for (const LabelText& label : drawn) {
    SCOPED_TRACE(label.text);
    const QRect box(static_cast<int>(label.x), static_cast<int>(label.y) - 9, 44, 12);
    const QImage inPng = png.copy(box);
    int dark = 0;
    for (int y = 0; y < inPng.height(); y++) {
      for (int x = 0; x < inPng.width(); x++)
        dark += qGray(inPng.pixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 30) << "no glyphs in the PNG";
    EXPECT_LT(PixelsWithoutAMatch(inPng, rendered.copy(box)), 12);
  }
}

// Each curve is one path of its 279 segments, however often it was
// calculated; the file's title is what the chart shows.
TEST_F(SaveChartTest, AnSvgDrawsEachCurveOnceAsOnePathTitledWithTheChartsDescription)
{
  Enter("0.20", "1.2");  // the same curve again, another point on it
  PressCalculate();
  Save(InFolder("chart.svg"), kSvgFilterRow);
  const QByteArray svg = Read(InFolder("chart.svg"));
  int curves = 0;
  for (const std::vector<Segment>& path : BlackPaths(svg))
    curves += path.size() > 200 ? 1 : 0;
  EXPECT_EQ(curves, 3);
  QXmlStreamReader reader(svg);
  while (reader.readNextStartElement() || !reader.atEnd()) {
    if (reader.isStartElement() && reader.name() == QLatin1String("title"))
      break;
  }
  const QString title = reader.readElementText();
  EXPECT_EQ(title, WidgetOf(chart)->accessibleDescription());
  EXPECT_TRUE(title.contains(QStringLiteral("1.05, 1.2 and 2;"))) << title.toStdString();
}

// The saved SVG names each label: one group for each label the layer drew,
// holding its text and, for a label away from its curve, its leader in
// grey, the leader's last point on the curve the label names. The pile
// above gets one such label; a wider one (six curves) several.
struct SvgLabel {
  std::vector<std::string> texts;
  std::vector<QString> paths;  // their d, in the order written
};

std::map<std::string, SvgLabel> SvgLabels(const QByteArray& svg)
{
  std::map<std::string, SvgLabel> labels;
  std::vector<std::string> open;  // the label group of each open <g>, or ""
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("g")) {
      const std::string name =
          reader.attributes().value(QLatin1String("data-label")).toString().toStdString();
      open.push_back(name.empty() && !open.empty() ? open.back() : name);
      if (!name.empty()) {
        EXPECT_EQ(labels.count(name), 0u) << "two groups named " << name;
        labels[name];
      }
    } else if (reader.isEndElement() && reader.name() == QLatin1String("g")) {
      open.pop_back();
    } else if (reader.isStartElement() && !open.empty() && !open.back().empty()) {
      SvgLabel& label = labels[open.back()];
      if (reader.name() == QLatin1String("text"))
        label.texts.push_back(reader.readElementText().toStdString());
      else if (reader.name() == QLatin1String("path"))
        label.paths.push_back(reader.attributes().value(QLatin1String("d")).toString());
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return labels;
}

// The last point of a path's d ("M x,y L x,y").
std::pair<double, double> LastPoint(const QString& d)
{
  const QStringList steps = d.split(' ', Qt::SkipEmptyParts);
  const QStringList xy = steps.value(steps.size() - 1).mid(1).split(',');
  return {xy.value(0).toDouble(), xy.value(1).toDouble()};
}

TEST_F(SaveChartTest, AnSvgGroupsEachLabelWithItsTextAndLeader)
{
  // Each press lays out the whole pile's labels afresh: the last one's
  // calls are the labels of all six.
  for (const char* diameterRatio : {"1.1", "1.5", "3"}) {
    lastLabels.clear();
    RunInWindow(window, [&] { labelLayer->SetDrawingRecord(&lastLabels); });
    Enter("0.10", diameterRatio);
    PressCalculate();
    RunInWindow(window, [&] { labelLayer->SetDrawingRecord(nullptr); });
  }
  Save(InFolder("labels.svg"), kSvgFilterRow);
  const QByteArray svg = Read(InFolder("labels.svg"));
  const std::map<std::string, SvgLabel> labels = SvgLabels(svg);

  std::vector<std::string> drawn;
  for (const BDrawingCall& call : lastLabels) {
    if (call.op == BDrawingOp::DrawString && call.text.starts_with("D/d "))
      drawn.push_back(call.text);
  }
  ASSERT_EQ(drawn.size(), 6u) << "every curve of six labelled";
  ASSERT_EQ(labels.size(), drawn.size());
  const std::vector<std::vector<Segment>> curves = BlackPaths(svg);
  int leaders = 0;
  for (const std::string& text : drawn) {
    SCOPED_TRACE(text);
    ASSERT_EQ(labels.count(text), 1u) << "no group for the label";
    const SvgLabel& label = labels.at(text);
    EXPECT_EQ(label.texts, std::vector<std::string>{text});
    if (label.paths.empty())
      continue;
    leaders++;
    // Its curve: the black path through the model's middle segment of it.
    const PreparedFit fit = ForceModel().prepare(std::stod(text.substr(4)));
    const int middle = kCurveSamples / 2;
    const Segment wanted{CurveColumn(middle), CurveSampleY(ForceModel(), fit, middle),
                         CurveColumn(middle + 1), CurveSampleY(ForceModel(), fit, middle + 1)};
    const std::vector<Segment>* own = nullptr;
    for (const std::vector<Segment>& path : curves) {
      if (path.size() > 200 && Holds(path, wanted))
        own = &path;
    }
    ASSERT_NE(own, nullptr) << "no curve for the label";
    const auto [dotX, dotY] = LastPoint(label.paths.back());
    bool onIt = false;
    for (const Segment& s : *own) {
      if (dotX >= std::min(s.x0, s.x1) - 1e-3 && dotX <= std::max(s.x0, s.x1) + 1e-3) {
        const double at = s.x1 == s.x0 ? s.y0 : s.y0 + (s.y1 - s.y0) * (dotX - s.x0) / (s.x1 - s.x0);
        onIt = onIt || std::fabs(at - dotY) < 0.01;
      }
    }
    EXPECT_TRUE(onIt) << "the leader ends at " << dotX << ", " << dotY << ", off its curve";
  }
  EXPECT_GE(leaders, 1) << "no label of the six had a leader";
}

struct NameRow {
  const char* typed;
  int filterRow;
  const char* written;  // the file that appears
  const char* starts;   // how it starts
};

TEST_F(SaveChartTest, TheNameOrTheChosenTypeDecidesTheFormat)
{
  const NameRow rows[] = {
      {"plain", kPngFilterRow, "plain.png", "\x89PNG"},
      {"vector", kSvgFilterRow, "vector.svg", "<?xml"},
      {"Upper.SVG", kPngFilterRow, "Upper.SVG", "<?xml"},
      {"image.png", kSvgFilterRow, "image.png", "\x89PNG"},
  };
  for (const NameRow& row : rows) {
    SCOPED_TRACE(row.typed);
    Save(InFolder(row.typed), row.filterRow);
    EXPECT_TRUE(Read(InFolder(row.written)).startsWith(row.starts));
  }
  EXPECT_EQ(FolderEntries().size(), 4);
}

TEST_F(SaveChartTest, AnyOtherExtensionWarnsAndWritesNothing)
{
  ChooseFromChartMenu(2);
  ASSERT_TRUE(AnswerSavePanel(InFolder("chart.jpg"), kPngFilterRow));
  ExpectWarning(QStringLiteral("Unsupported file type"),
                {QStringLiteral(".png"), QStringLiteral(".svg")});
  EXPECT_TRUE(FolderEntries().isEmpty()) << FolderEntries().join(' ').toStdString();
}

// Tests run as root, who may write into a read-only folder; a folder that is
// a regular file stops everyone.
TEST_F(SaveChartTest, AFileThatCannotBeWrittenWarnsWithTheReasonAndLeavesNothing)
{
  QFile blocker(InFolder("plain-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("kept");
  blocker.close();

  for (int filterRow : {kPngFilterRow, kSvgFilterRow}) {
    SCOPED_TRACE(filterRow);
    const QString path = InFolder("plain-file") + (filterRow == kPngFilterRow
                                                        ? QStringLiteral("/chart.png")
                                                        : QStringLiteral("/chart.svg"));
    ChooseFromChartMenu(2);
    ASSERT_TRUE(AnswerSavePanel(path, filterRow));
    ExpectWarning(QStringLiteral("Chart not saved"), {path, QStringLiteral(":\n")});
    QMessageBox* another = CurrentAlert();
    EXPECT_EQ(another, nullptr);
  }
  EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("plain-file")});
  EXPECT_EQ(Read(InFolder("plain-file")), QByteArray("kept"));
}

// A FIFO is never opened (that would block) nor replaced by a plain file.
TEST_F(SaveChartTest, SavingOverAFifoWarnsThatItIsNotARegularFileAndChangesNothing)
{
  ASSERT_EQ(mkfifo(InFolder("pipe.png").toUtf8().constData(), 0644), 0);
  ChooseFromChartMenu(2);
  ASSERT_TRUE(AnswerSavePanel(InFolder("pipe.png"), kPngFilterRow));
  if (QMessageBox* question = WaitForAlert(); question != nullptr &&
                                              question->button(QMessageBox::Yes) != nullptr)
    question->button(QMessageBox::Yes)->click();  // "replace it?"
  ExpectWarning(QStringLiteral("Chart not saved"),
                {InFolder("pipe.png") + QStringLiteral(" is not a regular file.")});
  struct stat status;
  ASSERT_EQ(stat(InFolder("pipe.png").toUtf8().constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("pipe.png")});
}

// The name proposed says what the chart shows: its model and the piled D/d.
TEST_F(SaveChartTest, ThePanelProposesANameSayingWhatTheChartShows)
{
  ChooseFromChartMenu(2);
  QFileDialog* panel = WaitForSavePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
            QStringLiteral("kt-shoulder-axial-Dd-1_05-1_2-2.png"));
  panel->reject();
  Settle();
}

// The menu's shortcuts are shown beside its items and work wherever the
// focus is; the Menu key and Shift+F10 on Calculate! open the chart's menu.
TEST_F(SaveChartTest, TheMenusShortcutsWorkEverywhereAndTheKeyboardOpensTheMenu)
{
  QMenu* menu = OpenContextMenu(WidgetOf(chart));
  ASSERT_NE(menu, nullptr);
  QStringList shortcuts;
  for (const QAction* action : menu->actions())
    shortcuts << action->shortcut().toString(QKeySequence::PortableText);
  EXPECT_EQ(shortcuts, (QStringList{"Ctrl+C", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+L", ""}));
  menu->close();

  for (QWidget* focus : {static_cast<QWidget*>(Field(kRadiusRatioFieldName)),
                         static_cast<QWidget*>(CalculateButton())}) {
    SCOPED_TRACE(focus->metaObject()->className());
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QFileDialog* panel = WaitForSavePanel();
    ASSERT_NE(panel, nullptr) << "Ctrl+S opens no panel";
    panel->reject();
    Settle();
  }

  auto keyboardMenu = [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* candidate = qobject_cast<QMenu*>(top);
      if (candidate != nullptr && candidate->objectName() == QLatin1String("BPopUpMenu") &&
          candidate->isVisible())
        return candidate;
    }
    return static_cast<QMenu*>(nullptr);
  };
  CalculateButton()->setFocus();
  const QPoint middle = CalculateButton()->rect().center();
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle,
                            CalculateButton()->mapToGlobal(middle));
  QApplication::sendEvent(CalculateButton(), &menuKey);
  ASSERT_TRUE(PumpUntil([&] { return keyboardMenu() != nullptr; })) << "Menu key";
  EXPECT_EQ(keyboardMenu()->parentWidget(), WidgetOf(chart));
  keyboardMenu()->close();
  QTest::keyClick(CalculateButton(), Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(PumpUntil([&] { return keyboardMenu() != nullptr; })) << "Shift+F10";
  Choose(keyboardMenu(), 1);
  ASSERT_TRUE(PumpUntil([] { return !QApplication::clipboard()->image().isNull(); }));

  // A field keeps its own edit menu.
  QLineEdit* field = Field(kDiameterRatioFieldName);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(keyboardMenu(), nullptr);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMenu*>(top) != nullptr && top->isVisible())
      top->close();
  }
}

// The settings file in a folder of the test's own, for as long as it lives.
class OwnSettings {
public:
  OwnSettings() : fOld(std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "")
  {
    setenv("XDG_CONFIG_HOME", fDir.path().toUtf8().constData(), 1);
  }
  ~OwnSettings() { setenv("XDG_CONFIG_HOME", fOld.c_str(), 1); }
  QString File() const { return fDir.filePath("tarvex/tarvex.conf"); }

private:
  QTemporaryDir fDir;
  std::string fOld;
};

ssize_t NoSpaceLeft(int, const void*, size_t)
{
  errno = ENOSPC;
  return -1;
}

// A name longer than the folder allows (256 bytes) leaves Save pressable,
// and pressing it gives the alert of a failed save with the system's reason;
// a full disk gives its own. Neither writes a file or keeps the folder; the
// save that works keeps it.
TEST_F(SaveChartTest, ANameTooLongOrAFullDiskWarnsAndKeepsNoFolder)
{
  OwnSettings settings;
  const QString tooLong = InFolder((std::string(252, 'n') + ".png").c_str());
  ChooseFromChartMenu(2);
  QFileDialog* panel = WaitForSavePanel();
  ASSERT_NE(panel, nullptr);
  panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(tooLong);
  QPushButton* save =
      panel->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
  ASSERT_NE(save, nullptr);
  FlushGuiEvents();
  ASSERT_TRUE(save->isEnabled()) << "Save greyed out for a 256-byte name";
  save->click();
  // The name, too long for the alert to wrap, is shown shortened around "…".
  const QString shown = InFolder((std::string(20, 'n') + "…" + std::string(6, 'n') + ".png").c_str());
  ExpectWarning(QStringLiteral("Chart not saved"),
                {shown + QStringLiteral(":\n"), QString::fromUtf8(std::strerror(ENAMETOOLONG))});

  BPrivate::SetWholeFileWriteForTesting(NoSpaceLeft);
  ChooseFromChartMenu(2);
  ASSERT_TRUE(AnswerSavePanel(InFolder("full.png"), kPngFilterRow));
  ExpectWarning(QStringLiteral("Chart not saved"),
                {InFolder("full.png"), QString::fromUtf8(std::strerror(ENOSPC))});
  BPrivate::SetWholeFileWriteForTesting(nullptr);
  EXPECT_TRUE(FolderEntries().isEmpty()) << FolderEntries().join(' ').toStdString();
  EXPECT_FALSE(QFile::exists(settings.File())) << "a folder kept after failed saves";

  Save(InFolder("chart.png"), kPngFilterRow);
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("chart.png")});
  QSettings kept(settings.File(), QSettings::IniFormat);
  EXPECT_EQ(QDir::cleanPath(kept.value("SavePanel/Folder").toString()), QDir::cleanPath(folder.path()));
}

TEST_F(SaveChartTest, CancellingThePanelWritesNothing)
{
  ChooseFromChartMenu(2);
  QFileDialog* panel = WaitForSavePanel();
  ASSERT_NE(panel, nullptr);
  panel->reject();
  Settle();
  EXPECT_EQ(CurrentAlert(), nullptr);
  EXPECT_TRUE(FolderEntries().isEmpty());
}

}  // namespace
