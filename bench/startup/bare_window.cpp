// The start-up baseline: a bare Qt 6 window as large as Tarvex's content
// (381 x 371) at the same place, with a menu bar, a line edit and a button,
// and nothing else. script/bench-startup times it beside the real program.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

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
  bar->addMenu(QStringLiteral("Model"))->addAction(QStringLiteral("Circular Sect. - Force"));
  bar->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("About"));

  auto* edit = new QLineEdit(QStringLiteral("0.10"), &window);
  edit->setGeometry(50, 50, 140, 20);
  auto* button = new QPushButton(QStringLiteral("Calculate!"), &window);
  button->setGeometry(110, 90, 91, 21);

  window.show();
  return QApplication::exec();
}
