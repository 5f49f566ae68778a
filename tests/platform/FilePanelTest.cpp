// The save panel, driven under the offscreen platform: the extension is
// settled before the panel checks for an existing file, so a name typed
// without it is asked about ("No" keeps the file byte for byte, "Yes" lets
// it be replaced); the panel opens in the folder last saved into, kept in
// the settings file, or in Pictures or home the first time; and neither
// /proc nor a FIFO can freeze it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "ExportTesting.h"
#include "KitTesting.h"
#include "platform/FilePanel.h"
#include "platform/View.h"
#include "platform/ViewExport.h"
#include "platform/Window.h"
#include "platform/internal/dialogs/PanelFolder.h"
#include "platform/internal/files/WholeFile.h"
#include "platform/internal/threads/WindowRegistry.h"

using namespace kit_testing;
using export_testing::WaitForSavePanel;

namespace {

constexpr uint32 kMsgSave = 'Save';
constexpr int kPngRow = 0;
constexpr int kSvgRow = 1;

// A window whose message opens the panel, as the application's Save chart
// as… does, and writes its drawing area as PNG where the user chose.
class PanelWindow : public BWindow {
public:
  PanelWindow() : BWindow(BRect(20, 20, 340, 240), "Panel", B_TITLED_WINDOW, B_NOT_RESIZABLE)
  {
    fArea = new BView(BRect(0, 0, 99, 49), "area", B_FOLLOW_NONE, 0);
    AddChild(fArea);
  }

  void MessageReceived(BMessage* message) override
  {
    if (message->what != kMsgSave) {
      BWindow::MessageReceived(message);
      return;
    }
    {
      std::lock_guard lock(fMutex);
      fStatus.reset();
    }
    BFilePanel panel("Save chart as");
    panel.AddFilter("PNG image", "png");
    panel.AddFilter("SVG drawing", "svg");
    panel.SetSaveText(proposed.c_str());
    std::string path;
    int32 filter = -1;
    const status_t status = panel.Go(&path, &filter);
    if (status == B_OK) {
      fArea->SetHighColor({0, 0, 0, 255});
      fArea->StrokeLine(BPoint(0, 0), BPoint(99, 49));
      std::string error;
      written = WriteViewPng(fArea, path.c_str(), &error);
      // As the application does: the folder is kept once the save worked.
      if (written == B_OK)
        BFilePanel::KeepFolderOf(path.c_str());
    }
    std::lock_guard lock(fMutex);
    fStatus = status;
    fPath = path;
  }

  // What the last Go returned, once it has.
  std::optional<std::pair<status_t, std::string>> Result()
  {
    std::lock_guard lock(fMutex);
    if (!fStatus)
      return std::nullopt;
    return std::pair{*fStatus, fPath};
  }

  std::string proposed = "kt-shoulder-bending.png";
  // What writing the PNG returned, after a B_OK.
  std::atomic<status_t> written{B_ERROR};

private:
  BView* fArea;
  std::mutex fMutex;
  std::optional<status_t> fStatus;
  std::string fPath;
};

// HOME and XDG_CONFIG_HOME in folders of the test's own, restored after, so
// that the panel's first-time folder and its settings file can be chosen.
class OwnHome {
public:
  explicit OwnHome(bool configHome = true)
      : fOldHome(Get("HOME")), fOldConfig(Get("XDG_CONFIG_HOME"))
  {
    QDir().mkpath(Home());
    setenv("HOME", Home().toUtf8().constData(), 1);
    if (configHome)
      setenv("XDG_CONFIG_HOME", Config().toUtf8().constData(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  ~OwnHome()
  {
    Restore("HOME", fOldHome);
    Restore("XDG_CONFIG_HOME", fOldConfig);
  }

  QString Home() const { return fDir.filePath("home"); }
  QString Config() const { return fDir.filePath("config"); }

private:
  static std::optional<std::string> Get(const char* name)
  {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value)
  {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }

  QTemporaryDir fDir;
  std::optional<std::string> fOldHome;
  std::optional<std::string> fOldConfig;
};

class FilePanelTest : public testing::Test {
protected:
  void SetUp() override
  {
    window = new PanelWindow;
    window->Show();
  }
  void TearDown() override
  {
    if (QFileDialog* panel = CurrentPanel())
      panel->reject();
    window->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }));
    BPrivate::WindowRegistry::Instance().JoinFinished();
  }

  static QFileDialog* CurrentPanel()
  {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* panel = qobject_cast<QFileDialog*>(top);
      if (panel != nullptr && panel->isVisible())
        return panel;
    }
    return nullptr;
  }

  QFileDialog* OpenPanel()
  {
    window->PostMessage(kMsgSave);
    return WaitForSavePanel();
  }

  std::optional<std::pair<status_t, std::string>> WaitForResult()
  {
    PumpUntil([&] { return window->Result().has_value(); });
    return window->Result();
  }

  PanelWindow* window = nullptr;
};

QByteArray Read(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types name into the panel and presses Save. When the panel asks whether
// to replace a file (an alert window of the kit's, modal over the panel),
// answer is pressed and the question's text is kept in asked.
void TypeAndSave(QFileDialog* panel, int filterRow, const QString& name,
                 QMessageBox::StandardButton answer, QString* asked)
{
  panel->selectNameFilter(panel->nameFilters().at(filterRow));
  panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(top) != nullptr && top->isVisible())
        ADD_FAILURE() << "a message box of Qt's own, a fixed-size top-level window";
    }
    QMessageBox* question = CurrentAlert();
    if (question != nullptr && question->button(answer) != nullptr) {
      EXPECT_EQ(question->icon(), QMessageBox::Question);
      EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()),
                question->button(QMessageBox::No));
      *asked = question->text();
      question->button(answer)->click();
    }
  });
  answerer.start(10);
  QPointer<QFileDialog> open(panel);
  static_cast<QDialog*>(panel)->accept();  // what Save does
  // Until the panel has closed, or stays open after the answer "No".
  EXPECT_TRUE(PumpUntil([&] {
    return !open || !open->isVisible() || (!asked->isEmpty() && CurrentAlert() == nullptr);
  }));
}

struct ReplaceRow {
  const char* existing;  // in the folder, holding "old"
  const char* typed;     // without its folder
  int filterRow;
  QMessageBox::StandardButton answer;
};

TEST_F(FilePanelTest, ANameThatWouldReplaceAFileAsksFirstWithOrWithoutItsExtension)
{
  const ReplaceRow rows[] = {
      {"chart.png", "chart", kPngRow, QMessageBox::No},
      {"chart.png", "chart", kPngRow, QMessageBox::Yes},
      {"chart.svg", "chart", kSvgRow, QMessageBox::No},
      {"chart.png", "chart.png", kSvgRow, QMessageBox::Yes},
      {".png.png", ".png", kPngRow, QMessageBox::Yes},  // a hidden file's name
  };
  OwnHome home;
  for (const ReplaceRow& row : rows) {
    SCOPED_TRACE(std::string(row.typed) + " over " + row.existing +
                 (row.answer == QMessageBox::Yes ? ", Yes" : ", No"));
    QTemporaryDir folder;
    const QString existing = folder.filePath(QString::fromUtf8(row.existing));
    {
      QFile file(existing);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    }
    QFileDialog* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    QString asked;
    TypeAndSave(panel, row.filterRow, folder.filePath(QString::fromUtf8(row.typed)), row.answer,
                &asked);
    EXPECT_TRUE(asked.contains(QString::fromUtf8(row.existing))) << asked.toStdString();
    if (row.answer == QMessageBox::No) {
      EXPECT_TRUE(panel->isVisible()) << "the panel stays for another name";
      panel->reject();
      const auto result = WaitForResult();
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(result->first, B_CANCELED);
      EXPECT_EQ(Read(existing), QByteArray("old"));
    } else {
      const auto result = WaitForResult();
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(result->first, B_OK);
      EXPECT_EQ(QString::fromStdString(result->second), existing);
      EXPECT_TRUE(Read(existing).startsWith("\x89PNG"));
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    window->PostMessage(B_QUIT_REQUESTED);
    PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); });
    BPrivate::WindowRegistry::Instance().JoinFinished();
    window = new PanelWindow;
    window->Show();
  }
}

// A name that replaces nothing is settled just the same, without a question.
TEST_F(FilePanelTest, ANewNameGetsTheChosenTypesExtension)
{
  OwnHome home;
  QTemporaryDir folder;
  QFileDialog* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  QString asked;
  TypeAndSave(panel, kSvgRow, folder.filePath("fresh"), QMessageBox::Yes, &asked);
  const auto result = WaitForResult();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->first, B_OK);
  EXPECT_EQ(QString::fromStdString(result->second), folder.filePath("fresh.svg"));
  EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
}

struct FirstTimeRow {
  const char* situation;
  const char* userDirs;  // $XDG_CONFIG_HOME/user-dirs.dirs, if any
  const char* made;      // a folder made under home, if any
  const char* expected;  // under home; "" for home itself
};

TEST_F(FilePanelTest, TheFirstPanelOpensInPicturesOrHomeWithTheProposedName)
{
  const FirstTimeRow rows[] = {
      {"no user dirs, ~/Pictures there", nullptr, "Pictures", "Pictures"},
      {"user dirs name Bilder", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder", "Bilder"},
      {"user dirs name a missing folder", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Pictures", ""},
      {"no Pictures folder at all", nullptr, nullptr, ""},
  };
  for (const FirstTimeRow& row : rows) {
    SCOPED_TRACE(row.situation);
    OwnHome home;
    if (row.userDirs != nullptr) {
      QDir().mkpath(home.Config());
      QFile dirs(home.Config() + "/user-dirs.dirs");
      ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
      dirs.write(row.userDirs);
    }
    if (row.made != nullptr)
      QDir(home.Home()).mkdir(QString::fromUtf8(row.made));
    window->proposed = "kt-shoulder-bending-Dd-1_2.png";
    QFileDialog* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const QString expected = QDir(home.Home()).filePath(QString::fromUtf8(row.expected));
    EXPECT_EQ(QDir::cleanPath(panel->directory().absolutePath()), QDir::cleanPath(expected));
    EXPECT_EQ(panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
              QStringLiteral("kt-shoulder-bending-Dd-1_2.png"));
    panel->reject();
    ASSERT_TRUE(WaitForResult().has_value());
    EXPECT_FALSE(QFile::exists(home.Config() + "/tarvex/tarvex.conf"))
        << "cancelling keeps no folder";
    window->PostMessage(B_QUIT_REQUESTED);
    PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); });
    BPrivate::WindowRegistry::Instance().JoinFinished();
    window = new PanelWindow;
    window->Show();
  }
}

struct KeptRow {
  bool configHome;         // XDG_CONFIG_HOME set, or ~/.config used
  bool removedMeanwhile;   // the folder saved into is gone by the next panel
};

TEST_F(FilePanelTest, TheFolderSavedIntoIsKeptInTheSettingsFileForTheNextPanel)
{
  for (const KeptRow row : {KeptRow{true, false}, KeptRow{false, false}, KeptRow{true, true}}) {
    SCOPED_TRACE(std::string(row.configHome ? "XDG_CONFIG_HOME set" : "XDG_CONFIG_HOME unset") +
                 (row.removedMeanwhile ? ", folder removed" : ""));
    OwnHome home(row.configHome);
    const QString settingsFile =
        (row.configHome ? home.Config() : home.Home() + "/.config") + "/tarvex/tarvex.conf";
    QTemporaryDir chosen;
    QFileDialog* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    QString asked;
    TypeAndSave(panel, kPngRow, chosen.filePath("kept.png"), QMessageBox::Yes, &asked);
    ASSERT_TRUE(WaitForResult().has_value());

    QSettings settings(settingsFile, QSettings::IniFormat);
    EXPECT_EQ(settings.allKeys().size(), 1) << settings.allKeys().join(' ').toStdString();
    EXPECT_EQ(QDir::cleanPath(settings.value("SavePanel/Folder").toString()),
              QDir::cleanPath(chosen.path()));
    if (row.removedMeanwhile)
      chosen.remove();

    // A window of a later run: nothing of the panel is left in memory.
    window->PostMessage(B_QUIT_REQUESTED);
    PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); });
    BPrivate::WindowRegistry::Instance().JoinFinished();
    window = new PanelWindow;
    window->Show();
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const QString expected = row.removedMeanwhile ? home.Home() : chosen.path();
    EXPECT_EQ(QDir::cleanPath(panel->directory().absolutePath()), QDir::cleanPath(expected));
    panel->reject();
    ASSERT_TRUE(WaitForResult().has_value());
  }
}

// Catches what the process writes to stderr (fd 2) while it lives.
class StderrCatch {
public:
  StderrCatch() : fSaved(dup(2))
  {
    fFile = std::tmpfile();
    fflush(stderr);
    dup2(fileno(fFile), 2);
  }
  ~StderrCatch()
  {
    Release();
    std::fclose(fFile);
  }
  QString Text()
  {
    Release();
    std::rewind(fFile);
    QByteArray bytes;
    char buffer[512];
    while (size_t got = std::fread(buffer, 1, sizeof buffer, fFile))
      bytes.append(buffer, static_cast<qsizetype>(got));
    return QString::fromUtf8(bytes);
  }

private:
  void Release()
  {
    if (fSaved < 0)
      return;
    fflush(stderr);
    dup2(fSaved, 2);
    close(fSaved);
    fSaved = -1;
  }
  int fSaved;
  FILE* fFile;
};

ssize_t NoSpaceLeft(int, const void*, size_t)
{
  errno = ENOSPC;
  return -1;
}

struct SettingsFileRow {
  const char* situation;
  std::optional<QByteArray> bytes;  // the file's bytes; none: it is a folder
  bool ours;
};

// The settings file is read and written only when it is ours: absent, empty
// or text of INI groups and keys with our group, as QSettings writes it.
TEST(SettingsFile, OnlyOurOwnSettingsFileIsTakenAsOurs)
{
  QByteArray random(4096, '\0');
  std::mt19937 bytes(25);
  for (char& byte : random)
    byte = static_cast<char>(bytes() & 0xff);
  const SettingsFileRow rows[] = {
      {"as written", QByteArray("[SavePanel]\nFolder=/home/u/Pictures\n"), true},
      {"with a comment and CRLF", QByteArray("; kept\r\n[SavePanel]\r\nFolder=/tmp\r\n"), true},
      {"empty", QByteArray(""), true},
      {"random bytes", random, false},
      {"text with a NUL", QByteArray("[SavePanel]\nFolder=/tmp\n\0x", 26), false},
      {"another program's INI", QByteArray("[Window]\nwidth=3\n"), false},
      {"plain text", QByteArray("remember the milk\n"), false},
      {"ours, but larger than any of ours",
       QByteArray("[SavePanel]\nFolder=/tmp\n") + QByteArray(70000, ';'), false},
      {"a folder", std::nullopt, false},
  };
  QTemporaryDir folder;
  for (const SettingsFileRow& row : rows) {
    SCOPED_TRACE(row.situation);
    const QString path = folder.filePath(QString::fromUtf8(row.situation));
    if (row.bytes) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(*row.bytes), row.bytes->size());
    } else {
      ASSERT_TRUE(QDir().mkdir(path));
    }
    EXPECT_EQ(BPrivate::IsOwnSettingsFile(path.toStdString()), row.ours);
  }
  EXPECT_TRUE(BPrivate::IsOwnSettingsFile(folder.filePath("absent").toStdString()));
}

// A settings file that is not ours is never written: random bytes stay
// byte for byte, a folder stays a folder; the panel opens in the first-time
// folder each time, and stderr says once in the run that no folder is kept.
TEST_F(FilePanelTest, ASettingsFileNotOursIsLeftAsItIsAndSaidOnce)
{
  QByteArray random(1000, '\0');
  std::mt19937 bytes(9);
  for (char& byte : random)
    byte = static_cast<char>(bytes() & 0xff);
  StderrCatch caught;
  for (const std::optional<QByteArray>& content : {std::optional<QByteArray>(random),
                                                   std::optional<QByteArray>()}) {
    SCOPED_TRACE(content ? "random bytes" : "a folder");
    OwnHome home;
    const QString settingsFile = home.Config() + "/tarvex/tarvex.conf";
    QDir().mkpath(content ? home.Config() + "/tarvex" : settingsFile);
    if (content) {
      QFile file(settingsFile);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(*content);
    }
    QTemporaryDir chosen;
    for (int save = 0; save < 2; save++) {
      QFileDialog* panel = OpenPanel();
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(QDir::cleanPath(panel->directory().absolutePath()), QDir::cleanPath(home.Home()));
      QString asked;
      TypeAndSave(panel, kPngRow, chosen.filePath("chart.png"), QMessageBox::Yes, &asked);
      ASSERT_TRUE(WaitForResult().has_value());
      EXPECT_EQ(window->written.load(), B_OK);
    }
    if (content)
      EXPECT_EQ(Read(settingsFile), *content);
    else
      EXPECT_TRUE(QFileInfo(settingsFile).isDir());
  }
  const QString said = caught.Text();
  EXPECT_EQ(said.count(QStringLiteral("tarvex.conf")), 1) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("will not be kept"))) << said.toStdString();
}

// A save that failed ("No space left on device") keeps nothing of its
// folder: the next panel opens where it would have opened without it.
TEST_F(FilePanelTest, AFailedSaveKeepsNoFolder)
{
  OwnHome home;
  QTemporaryDir chosen;
  QFileDialog* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  BPrivate::SetWholeFileWriteForTesting(NoSpaceLeft);
  QString asked;
  TypeAndSave(panel, kPngRow, chosen.filePath("full.png"), QMessageBox::Yes, &asked);
  ASSERT_TRUE(WaitForResult().has_value());
  BPrivate::SetWholeFileWriteForTesting(nullptr);
  EXPECT_EQ(window->written.load(), B_ERROR);
  EXPECT_FALSE(QFile::exists(home.Config() + "/tarvex/tarvex.conf"));
  EXPECT_FALSE(QFile::exists(chosen.filePath("full.png")));
  panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(QDir::cleanPath(panel->directory().absolutePath()), QDir::cleanPath(home.Home()));
  panel->reject();
  ASSERT_TRUE(WaitForResult().has_value());
}

// Ends the test program if the GUI thread stops answering: a frozen panel
// would otherwise hang the test until CTest kills it, saying nothing.
class FreezeWatch {
public:
  explicit FreezeWatch(const char* what)
      : fThread([this, what] {
          std::unique_lock lock(fMutex);
          if (!fDone.wait_for(lock, std::chrono::seconds(60), [this] { return fFinished; })) {
            std::fprintf(stderr, "the save panel froze: %s\n", what);
            std::_Exit(1);
          }
        })
  {
  }
  ~FreezeWatch()
  {
    {
      std::lock_guard lock(fMutex);
      fFinished = true;
    }
    fDone.notify_all();
    fThread.join();
  }

private:
  std::mutex fMutex;
  std::condition_variable fDone;
  bool fFinished = false;
  std::thread fThread;
};

// Every row of the folder the panel shows, with its type and icon, as the
// file list shows them; true once the model knows all of them.
bool ShowsEveryType(QFileDialog* panel)
{
  auto* model = panel->findChild<QFileSystemModel*>();
  if (model == nullptr)
    return false;
  const QModelIndex root = model->index(panel->directory().absolutePath());
  if (model->rowCount(root) == 0)
    return false;
  for (int row = 0; row < model->rowCount(root); row++) {
    model->data(model->index(row, 0, root), Qt::DecorationRole);
    if (model->type(model->index(row, 0, root)).isEmpty())
      return false;
  }
  return true;
}

// The files of folder that anyone opened since the watch began (the kernel's
// inotify tells, whichever thread it was); the folder's own listing aside.
class OpenWatch {
public:
  explicit OpenWatch(const QString& folder) : fFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
  {
    inotify_add_watch(fFd, folder.toUtf8().constData(), IN_OPEN | IN_ACCESS);
  }
  ~OpenWatch() { close(fFd); }
  bool Valid() const { return fFd >= 0; }

  QStringList Opened()
  {
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    while ((length = read(fFd, buffer, sizeof buffer)) > 0) {
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if ((event->mask & IN_ISDIR) == 0 && event->len > 0 && !names.contains(event->name))
          names << QString::fromUtf8(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

private:
  int fFd;
};

// Qt's own file model guesses a type from the contents of a file whose name
// does not tell it, in the GUI thread too: on /proc/kmsg as root that read
// waits for the next kernel message, forever. Here no file is read at all.
// The panel lists no FIFO (Qt counts them as system files), but a name
// typed into it is looked up at once, in the GUI thread, icon and type; the
// panel opened again lists the FIFO's folder anew.
TEST_F(FilePanelTest, NeitherProcNorAFifoCanFreezeThePanel)
{
  OwnHome home;
  QTemporaryDir fifos;
  ASSERT_EQ(mkfifo(fifos.filePath("pipe").toUtf8().constData(), 0644), 0);
  ASSERT_EQ(mkfifo(fifos.filePath("pipe.png").toUtf8().constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(fifos.filePath("pipe"), fifos.filePath("link")));
  for (const char* name : {"plain.png", "notes", "kmsg"}) {
    QFile plain(fifos.filePath(name));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("a text whose name says nothing of its type\n");
  }
  OpenWatch opened(fifos.path());
  ASSERT_TRUE(opened.Valid());

  FreezeWatch watch("in /proc/self, /proc or a folder of FIFOs");
  QFileDialog* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  panel->setViewMode(QFileDialog::Detail);  // with the type column
  auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  auto* model = panel->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  for (const QString& folder : {QStringLiteral("/proc/self"), QStringLiteral("/proc"),
                                fifos.path()}) {
    SCOPED_TRACE(folder.toStdString());
    panel->setDirectory(folder);
    name->setText(folder + "/x.png");
    EXPECT_TRUE(PumpUntil([&] { return ShowsEveryType(panel); }));
    panel->grab();  // paints the list, icons and all
  }
  for (const char* typed : {"pipe", "link"}) {
    name->setText(fifos.filePath(typed));
    model->data(model->index(fifos.filePath(typed)), Qt::DecorationRole);
    panel->grab();
  }
  EXPECT_EQ(opened.Opened(), QStringList()) << "files read to show them";

  // Saving onto the FIFO, confirmed, writes nothing and blocks nowhere.
  QString asked;
  TypeAndSave(panel, kPngRow, fifos.filePath("pipe"), QMessageBox::Yes, &asked);
  EXPECT_TRUE(asked.contains("pipe.png")) << asked.toStdString();
  auto result = WaitForResult();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->first, B_OK);
  EXPECT_EQ(window->written.load(), B_NOT_A_REGULAR_FILE);
  struct stat status;
  ASSERT_EQ(stat(fifos.filePath("pipe.png").toUtf8().constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));

  // That save wrote nothing, so its folder is not kept; shown again, the
  // FIFO's folder is listed anew.
  panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(QDir::cleanPath(panel->directory().absolutePath()), QDir::cleanPath(home.Home()));
  panel->setDirectory(fifos.path());
  EXPECT_TRUE(PumpUntil([&] { return ShowsEveryType(panel); }));
  panel->reject();
  // Closing the panel ends its file model, which waits for the thread that
  // read the folders: a read blocked for good would hang here.
  result = WaitForResult();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->first, B_CANCELED);
  EXPECT_TRUE(PumpUntil([] { return CurrentPanel() == nullptr; }));
}

}  // namespace
