// The start-up baseline: a bare Qt 6 window as large as Tarvex's content
// (381 x 371) at the same place, with a menu bar (File, Model, Fatigue,
// About), a line edit and a button, and nothing else. script/bench-startup
// times it beside the real program.
// Its Fatigue menu opens a second bare window as large as Tarvex's
// notch-factor window (380 x 480), with as many fields, texts and a plain
// white chart area, made when first asked for: the baseline of a second
// window's first frame.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace {

QWidget* MakeSecondWindow(QWidget* beside)
{
  auto* window = new QWidget;
  window->setWindowTitle(QStringLiteral("Bare second"));
  window->setFixedSize(380, 480);
  window->move(beside->geometry().right() + 11, beside->geometry().top());
  auto* bar = new QMenuBar(window);
  bar->setGeometry(0, 0, 380, 19);
  bar->addMenu(QStringLiteral("Units"))->addAction(QStringLiteral("mm, MPa"));
  auto* box = new QGroupBox(window);
  box->setGeometry(10, 29, 361, 441);
  const char* fields[] = {"d (mm)", "Sut (MPa)"};
  for (int i = 0; i < 2; i++) {
    auto* label = new QLabel(QString::fromUtf8(fields[i]), box);
    label->setGeometry(10, 20 + 20 * i, 90, 20);
    auto* edit = new QLineEdit(box);
    edit->setGeometry(100, 20 + 20 * i, 100, 20);
  }
  auto* button = new QPushButton(QStringLiteral("Calculate Kf"), box);
  button->setGeometry(230, 25, 111, 21);
  const char* lines[] = {"Kt = 1.69", "r = 1.00 mm", "root radius a = 0.25 mm",
                         "q = 0.80", "Kf = 1.55", "", ""};
  for (int i = 0; i < 7; i++) {
    auto* label = new QLabel(QString::fromUtf8(lines[i]), box);
    label->setGeometry(i == 4 ? 190 : 10, 70 + 20 * (i == 4 ? 1 : i), 160, 14);
  }
  auto* chart = new QWidget(box);
  chart->setGeometry(20, 180, 311, 211);
  chart->setAutoFillBackground(true);
  QPalette palette = chart->palette();
  palette.setColor(QPalette::Window, Qt::white);
  chart->setPalette(palette);
  return window;
}

}  // namespace

int main(int argc, char** argv)
{
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(381, 371);
  window.move(20, 20);

  auto* bar = new QMenuBar(&window);
  bar->setGeometry(0, 0, 381, 19);
  bar->addMenu(QStringLiteral("File"))->addAction(QString::fromUtf8("Open calculation\u2026"));
  bar->addMenu(QStringLiteral("Model"))->addAction(QStringLiteral("Circular Sect. - Force"));
  QWidget* second = nullptr;
  QObject::connect(bar->addMenu(QStringLiteral("Fatigue"))
                       ->addAction(QString::fromUtf8("Notch factor Kf\u2026")),
                   &QAction::triggered, [&] {
                     if (second == nullptr)
                       second = MakeSecondWindow(&window);
                     second->show();
                     second->activateWindow();
                   });
  bar->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("About"));

  auto* edit = new QLineEdit(QStringLiteral("0.10"), &window);
  edit->setGeometry(50, 50, 140, 20);
  auto* button = new QPushButton(QStringLiteral("Calculate!"), &window);
  button->setGeometry(110, 90, 91, 21);

  // Tarvex's windows ask for the focus when shown; so does this one, so that
  // both present the same frames (the focus arrives after the first).
  window.show();
  window.activateWindow();
  const int status = QApplication::exec();
  delete second;
  return status;
}
