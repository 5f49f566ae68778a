// The calculation file through the real windows: a file opened puts every
// window's texts back, shows or hides the notch-factor window and calculates
// afresh; saved again it gives the same bytes; a file not to be trusted gets
// its alert and changes nothing; a text that fails a window's check gets that
// window's own alert; and the question about unsaved changes on quitting.
#include <QAbstractButton>
#include <QMessageBox>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "NotchWindowFixture.h"
#include "model/CalculateCommand.h"
#include "model/LoadModels.h"
#include "model/ModelKey.h"
#include "shell/CalculationJson.h"
#include "shell/NotchLayout.h"
#include "shell/QuitQuestion.h"

namespace {

using namespace notch_testing;

std::string Contents(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

ino_t InodeOf(const std::string& path)
{
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A file as a person would write it, in another layout than Tarvex's own.
std::string HandWritten(const std::string& model, const std::string& windows)
{
  return "{\"type\": \"application/x-tarvex-calculation\", \"format\": 1, \"model\": \"" +
         model + "\", \"windows\": {" + windows + "}}";
}

class CalculationFileTest : public NotchWindowFixture {
protected:
  void SetUp() override
  {
    NotchWindowFixture::SetUp();
    char folder[] = "/tmp/tarvex-calculation-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    fFolder = folder;
  }

  void TearDown() override
  {
    // Whatever a test left open or saved, the fixture's quit ends it.
    SetQuitAsksMainWindow(false);
    if (notch == nullptr && !NotchWindows().empty())
      notch = NotchWindows().front();
    NotchWindowFixture::TearDown();
    std::system(("rm -rf '" + fFolder + "'").c_str());
  }

  std::string PathOf(const char* name) const { return fFolder + "/" + name; }

  // As `tarvex FILE` and the open panel do; the windows at rest after.
  void Open(const std::string& path)
  {
    BMessage open(MSG_OPEN_CALCULATION_FILE);
    open.AddString("path", path);
    window->PostMessage(new BMessage(open));
    Settle();
    Settle();  // the calculation it posts to itself
    if (notch == nullptr && !NotchWindows().empty())
      notch = NotchWindows().front();
    if (notch != nullptr)
      SettleNotch();
  }

  QString Text(const char* field) { return Field(field)->text(); }
  bool NotchShown()
  {
    QWidget* widget = notch != nullptr ? WindowWidgetOf(notch) : nullptr;
    return widget != nullptr && widget->isVisible();
  }

  std::string fFolder;
};

struct FileRow {
  const char* what;
  const char* model;
  const char* radiusRatio;
  const char* diameterRatio;
  bool notchOpen;
  const char* diameter;
  const char* strength;
  const char* units;
};

// The label the main window shows for these texts under model, as the
// command computes it.
std::string ExpectedLabel(const char* model, const char* radiusRatio, const char* diameterRatio)
{
  return EvaluateRatioTexts(*ModelWithKey(model), radiusRatio, diameterRatio).label;
}

// Each row's file, in Tarvex's layout, is opened and saved again (into the
// file opened, by Save calculation): the same bytes come back, a file
// written anew (the rename gives it another inode).
TEST_F(CalculationFileTest, AFileOpenedAndSavedAgainKeepsItsBytes)
{
  const FileRow rows[] = {
      {"force, notch window closed", "shoulder-force", "0.1", "1.2", false, "", "", "mm-MPa"},
      {"bending, notch window open", "shoulder-bending", "0.05", "1.5", true, "30", "690",
       "mm-MPa"},
      {"groove torsion, inches", "groove-torsion", "0.1", "1.5", true, "1.25", "100", "in-kpsi"},
      {"a text that is no number", "groove-force", "0.1", "1.2", false, "30,5", "x", "mm-MPa"},
      {"closed again", "shoulder-force", "0.2", "2", false, "30", "690", "mm-MPa"},
  };
  for (const FileRow& row : rows) {
    SCOPED_TRACE(row.what);
    Calculation calculation = DefaultCalculation(*ModelWithKey(row.model));
    calculation.sections[0].texts = {row.radiusRatio, row.diameterRatio};
    calculation.sections[1].open = row.notchOpen;
    calculation.sections[1].texts = {row.diameter, row.strength};
    calculation.sections[1].units = row.units;
    const std::string path = PathOf("shaft.tarvex");
    const std::string bytes = CalculationText(calculation);
    Write(path, bytes);

    Open(path);
    EXPECT_EQ(Text(kRadiusRatioFieldName), QString::fromUtf8(row.radiusRatio));
    EXPECT_EQ(Text(kDiameterRatioFieldName), QString::fromUtf8(row.diameterRatio));
    EXPECT_EQ(ResultText(), ExpectedLabel(row.model, row.radiusRatio, row.diameterRatio));
    EXPECT_EQ(windowWidget->windowTitle(), QStringLiteral("Tarvex \u2013 shaft.tarvex"));
    if (row.notchOpen || notch != nullptr) {
      ASSERT_NE(notch, nullptr);
      EXPECT_TRUE(PumpUntil([&] { return NotchShown() == row.notchOpen; }));
      EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QString::fromUtf8(row.diameter));
      EXPECT_EQ(NotchField(kNotchStrengthFieldName)->text(), QString::fromUtf8(row.strength));
    }

    const ino_t before = InodeOf(path);
    window->PostMessage(MSG_SAVE_CALCULATION);
    ASSERT_TRUE(PumpUntil([&] { return InodeOf(path) != before && InodeOf(path) != 0; }));
    Settle();
    EXPECT_EQ(Contents(path), bytes);
  }
}

// An opened file's notch window computes once the main window has a result:
// Kf from the texts as saved, in the units saved.
TEST_F(CalculationFileTest, AnOpenedFileIsCalculatedAfreshInEveryOpenWindow)
{
  const std::string path = PathOf("kf.tarvex");
  Write(path, HandWritten("shoulder-bending",
                          "\"main\": {\"texts\": {\"r/d\": \"0.1\", \"D/d\": \"1.2\"}},"
                          "\"notch-factor\": {\"open\": true, \"units\": \"mm-MPa\","
                          " \"texts\": {\"d\": \"30\", \"Sut\": \"690\"}}"));
  Open(path);
  const std::string label = ExpectedLabel("shoulder-bending", "0.1", "1.2");
  EXPECT_EQ(ResultText(), label);
  ASSERT_NE(notch, nullptr);
  EXPECT_TRUE(Shows(kNotchKtLineName, label.c_str()));
  // r = 0.1 x 30 mm; Neuber's constant for Sut 690 MPa (the fixture's).
  const double kt = EvaluateRatioTexts(*ModelWithKey("shoulder-bending"), "0.1", "1.2").kt;
  const QString kf = QStringLiteral("Kf : %1").arg(ExpectedKf(kt, 3, 690), 0, 'f', 2);
  EXPECT_TRUE(Shows(kNotchKfLineName, kf.toUtf8().constData()))
      << Line(kNotchKfLineName).toStdString() << " instead of " << kf.toStdString();
}

struct TrustRow {
  const char* what;
  std::string bytes;
  const char* message;  // after "<name> "
};

// Nothing changes: the texts typed stay, the title stays, and the alert
// names the file and its first fault.
TEST_F(CalculationFileTest, AFileNotToBeTrustedGetsItsAlertAndChangesNothing)
{
  const std::string tooLarge =
      HandWritten("shoulder-force", "") + std::string(2 * 1024 * 1024, ' ');
  const TrustRow rows[] = {
      {"no JSON", "PK\x03\x04 a zip archive", "bad.tarvex is not a Tarvex calculation file."},
      {"JSON of another kind", "{\"format\": 1, \"model\": \"shoulder-force\"}",
       "bad.tarvex is not a Tarvex calculation file."},
      {"a newer format",
       "{\"type\": \"application/x-tarvex-calculation\", \"format\": 2, \"model\": \"x\"}",
       "bad.tarvex was saved by a newer version of Tarvex\n"
       "(format 2; this version reads format 1)."},
      {"2 MiB", tooLarge,
       "bad.tarvex is larger than 1 MiB:\nno calculation file is that large."},
      {"a number where a text belongs",
       HandWritten("shoulder-force", "\"main\": {\"texts\": {\"r/d\": 0.1}}"),
       "In bad.tarvex, windows.main.texts.r/d is not a text."},
      {"an unknown model", HandWritten("flat-bar-bending", ""),
       "bad.tarvex names a model this version does not know:\nmodel is \"flat-bar-bending\"."},
  };
  Enter("0.07", "1.3");
  for (const TrustRow& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string path = PathOf("bad.tarvex");
    Write(path, row.bytes);
    BMessage open(MSG_OPEN_CALCULATION_FILE);
    open.AddString("path", path);
    window->PostMessage(new BMessage(open));
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Calculation not opened"));
    EXPECT_EQ(box->text(), QString::fromUtf8(row.message));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    box->buttons()[0]->click();
    Settle();
    EXPECT_EQ(Text(kRadiusRatioFieldName), QStringLiteral("0.07"));
    EXPECT_EQ(Text(kDiameterRatioFieldName), QStringLiteral("1.3"));
    EXPECT_EQ(windowWidget->windowTitle(), QStringLiteral("Tarvex"));
    EXPECT_TRUE(NotchWindows().empty());
  }

  // A FIFO is never opened (that would wait for a writer), a missing file
  // says why.
  const std::string fifo = PathOf("pipe.tarvex");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* message;
  } files[] = {{fifo, "pipe.tarvex is not a regular file."},
               {PathOf("gone.tarvex"), "gone.tarvex could not be read:\nNo such file or directory"}};
  for (const auto& file : files) {
    BMessage open(MSG_OPEN_CALCULATION_FILE);
    open.AddString("path", file.path);
    window->PostMessage(new BMessage(open));
    QMessageBox* box = WaitForAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf8(file.message));
    box->buttons()[0]->click();
    Settle();
  }
}

// A text that fails a window's check is put into its field, and that
// window's own alert shows when its Calculate! is pressed, as if typed.
TEST_F(CalculationFileTest, ATextThatFailsAWindowsCheckGetsThatWindowsAlert)
{
  const std::string path = PathOf("comma.tarvex");
  Write(path, HandWritten("shoulder-bending",
                          "\"main\": {\"texts\": {\"r/d\": \"0.1\", \"D/d\": \"1.2\"}},"
                          "\"notch-factor\": {\"open\": true, \"texts\": {\"d\": \"30,5\","
                          " \"Sut\": \"690\"}}"));
  BMessage open(MSG_OPEN_CALCULATION_FILE);
  open.AddString("path", path);
  window->PostMessage(new BMessage(open));
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("d is not a number"));
  EXPECT_TRUE(box->text().startsWith(QStringLiteral("The text entered for d is not a number.")));
  box->buttons()[0]->click();
  ASSERT_FALSE(NotchWindows().empty());
  notch = NotchWindows().front();
  SettleNotch();
  EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QStringLiteral("30,5"));
  EXPECT_EQ(ResultText(), ExpectedLabel("shoulder-bending", "0.1", "1.2"));

  // In the main window: its alert, and the other windows do not calculate.
  Write(path, HandWritten("shoulder-bending",
                          "\"main\": {\"texts\": {\"r/d\": \"0,1\", \"D/d\": \"1.2\"}},"
                          "\"notch-factor\": {\"open\": true, \"texts\": {\"d\": \"30,5\"}}"));
  window->PostMessage(new BMessage(open));
  box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("r/d is not a number"));
  box->buttons()[0]->click();
  Settle();
  SettleNotch();
  EXPECT_EQ(WaitForAlert(500), nullptr) << "the notch window calculated after a refused entry";
}

// The question comes only for a file opened or saved, and only after a
// change; Cancel keeps Tarvex, Save writes the change and ends it.
TEST_F(CalculationFileTest, QuittingAfterAChangeAsksWhetherToSaveIt)
{
  const std::string path = PathOf("asked.tarvex");
  Write(path, HandWritten("shoulder-force",
                          "\"main\": {\"texts\": {\"r/d\": \"0.1\", \"D/d\": \"1.2\"}}"));
  Open(path);
  ASSERT_TRUE(QuitAsksMainWindow());

  Enter("0.15", "1.2");
  window->PostMessage(B_QUIT_REQUESTED);
  QMessageBox* box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), QStringLiteral("Save the changes to asked.tarvex?"));
  ASSERT_EQ(box->buttons().size(), 3);
  EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(box->buttons()[1]->text(), QStringLiteral("Don't save"));
  EXPECT_EQ(box->buttons()[2]->text(), QStringLiteral("Save"));
  EXPECT_EQ(box->escapeButton(), box->buttons()[0]);
  EXPECT_EQ(box->defaultButton(), box->buttons()[2]);
  box->buttons()[0]->click();
  Settle();
  EXPECT_TRUE(QuitAsksMainWindow()) << "Cancel gave up the question";
  EXPECT_TRUE(IsLive(window));

  window->PostMessage(B_QUIT_REQUESTED);
  box = WaitForAlert();
  ASSERT_NE(box, nullptr);
  box->buttons()[2]->click();
  Settle();
  EXPECT_FALSE(QuitAsksMainWindow());
  EXPECT_NE(Contents(path).find("\"r/d\": \"0.15\""), std::string::npos) << Contents(path);

  // Unchanged since it was saved: no question.
  Open(path);
  ASSERT_TRUE(QuitAsksMainWindow());
  window->PostMessage(B_QUIT_REQUESTED);
  Settle();
  EXPECT_EQ(WaitForAlert(500), nullptr);
  EXPECT_FALSE(QuitAsksMainWindow());
}

}  // namespace
