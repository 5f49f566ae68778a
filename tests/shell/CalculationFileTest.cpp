// The calculation file through the real windows: a file opened puts every
// window's texts back, shows or hides the fatigue windows and calculates
// afresh; saved again it gives the same bytes; a file not to be trusted gets
// its alert and changes nothing; a text that fails a window's check gets that
// window's own alert; and the question about unsaved changes on quitting.
#include <QAbstractButton>
#include <QComboBox>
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
#include "model/NotchModels.h"
#include "shell/CalculationJson.h"
#include "shell/NotchLayout.h"
#include "shell/QuitQuestion.h"
#include "shell/SafetyLayout.h"

namespace {

using namespace notch_testing;

constexpr const char* kSafetyTitle = "Fatigue safety factor";

const NotchModel& ModelWithKey(const char* key)
{
  const NotchModel* model = FindNotchModel(NotchModels(), key);
  EXPECT_NE(model, nullptr) << key;
  return model != nullptr ? *model : *NotchModels().front();
}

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
    // Only the application's end quits the fatigue windows; the test ends
    // the safety-factor window by hand, as its own fixture does.
    // Waited for by its address: the window's name goes with it on its own
    // thread, so it is not read again once the window is asked to quit.
    if (BWindow* safety = Safety()) {
      safety->Quit();
      EXPECT_TRUE(PumpUntil([safety] { return !IsLive(safety); }));
    }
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
    if (BWindow* safety = Safety())
      SettleWindow(safety);
  }

  static std::vector<BWindow*> SafetyWindows()
  {
    std::vector<BWindow*> found;
    for (BWindow* live : BPrivate::WindowRegistry::Instance().LiveWindows()) {
      if (std::string(live->Name()) == kSafetyTitle)
        found.push_back(live);
    }
    return found;
  }
  static BWindow* Safety()
  {
    const std::vector<BWindow*> windows = SafetyWindows();
    return windows.empty() ? nullptr : windows.front();
  }
  bool SafetyShown()
  {
    QWidget* widget = Safety() != nullptr ? WindowWidgetOf(Safety()) : nullptr;
    return widget != nullptr && widget->isVisible();
  }
  // The eight fields in form order, then target n.
  QString SafetyText(int index)
  {
    const char* name = index < 8 ? kSafetyFieldNames[index] : kSafetyTargetFieldName;
    return WidgetOf(Safety()->FindView(name))->findChild<QLineEdit*>()->text();
  }
  QString SafetyPopUp(const char* name)
  {
    return WidgetOf(Safety()->FindView(name))->findChild<QComboBox*>()->currentText();
  }
  QString SafetyLine(int index)
  {
    return qobject_cast<QLabel*>(WidgetOf(Safety()->FindView(kSafetyLineNames[index])))->text();
  }
  // The Units or Criterion menu's checked item.
  QString SafetyChecked(int menu)
  {
    auto* bar = qobject_cast<QMenuBar*>(WidgetOf(Safety()->FindView(kSafetyMenuBarName)));
    for (QAction* action : bar->actions().at(menu)->menu()->actions()) {
      if (action->isChecked())
        return MenuLabel(action);
    }
    return QString();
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
  const char* target;  // the target Kf
  const char* units;
  bool safetyOpen = false;
  std::vector<std::string> safetyTexts = std::vector<std::string>(9);  // target n last
  const char* safetyUnits = "mm-MPa";
  std::vector<std::string> safetyChoices = {"machined", "50", "goodman"};
  // What the safety window shows for them: the Surface and Reliability
  // pop-ups, the Units and Criterion menus' checked items.
  std::vector<const char*> safetyShown = {"Machined or cold-drawn", "50 %", "mm, MPa",
                                          "DE-Goodman"};
};

// The label the main window shows for these texts under model, as the
// command computes it.
std::string ExpectedLabel(const char* model, const char* radiusRatio, const char* diameterRatio)
{
  return EvaluateRatioTexts(ModelWithKey(model), radiusRatio, diameterRatio).label;
}

// Each row's file, in Tarvex's layout, is opened and saved again (into the
// file opened, by Save calculation): the same bytes come back, a file
// written anew (the rename gives it another inode). A target typed comes
// back into its field and is not designed for: the main window keeps the
// file's r/d.
TEST_F(CalculationFileTest, AFileOpenedAndSavedAgainKeepsItsBytes)
{
  const FileRow rows[] = {
      {"force, notch window closed", "shoulder-force", "0.1", "1.2", false, "", "", "",
       "mm-MPa"},
      {"bending, notch window open", "shoulder-bending", "0.05", "1.5", true, "30", "690", "",
       "mm-MPa"},
      {"groove torsion, inches", "groove-torsion", "0.1", "1.5", true, "1.25", "100", "",
       "in-kpsi"},
      {"a text that is no number", "groove-force", "0.1", "1.2", false, "30,5", "x", "1,8",
       "mm-MPa"},
      {"a target Kf typed, the notch window open", "shoulder-bending", "0.1", "1.2", true, "30",
       "690", "1.6", "mm-MPa"},
      {"a target Kf typed, the notch window closed", "groove-bending", "0.1", "1.2", false,
       "30", "690", "1.5", "mm-MPa"},
      {"the safety factor closed, with texts, in inches", "shoulder-bending", "0.1", "1.2",
       false, "30", "690", "", "mm-MPa", false,
       {"1.25", "100", "85", "160", "1300", "0", "0", "1100", ""}, "in-kpsi",
       {"hot-rolled", "99.9", "asme-elliptic"}},
      {"the safety factor open, its other choices", "shoulder-bending", "0.1", "1.2", false,
       "", "", "", "mm-MPa", true, {"30", "690", "580", "20", "150", "0", "0", "120", ""},
       "mm-MPa", {"as-forged", "99.9999", "soderberg"},
       {"As-forged", "99.9999 %", "mm, MPa", "DE-Soderberg"}},
      {"a target n typed, the safety factor open", "shoulder-bending", "0.1", "1.2", false, "",
       "", "", "mm-MPa", true, {"30", "690", "580", "20", "150", "0", "0", "120", "2.5"},
       "mm-MPa", {"machined", "99", "goodman"}, {"Machined or cold-drawn", "99 %", "mm, MPa",
       "DE-Goodman"}},
      {"both fatigue windows open, both targets, the safety factor in inches", "groove-torsion",
       "0.1", "1.5", true, "30", "690", "1.4", "mm-MPa", true,
       {"1.25", "100", "85", "160", "1300", "0", "0", "1100", "3"}, "in-kpsi",
       {"ground", "95", "gerber"}, {"Ground", "95 %", "in, kpsi", "DE-Gerber"}},
      {"closed again, the targets emptied", "shoulder-force", "0.2", "2", false, "30", "690",
       "", "mm-MPa"},
  };
  for (const FileRow& row : rows) {
    SCOPED_TRACE(row.what);
    Calculation calculation = DefaultCalculation(ModelWithKey(row.model));
    calculation.sections[0].texts = {row.radiusRatio, row.diameterRatio};
    calculation.sections[1].open = row.notchOpen;
    calculation.sections[1].texts = {row.diameter, row.strength, row.target};
    calculation.sections[1].units = row.units;
    calculation.sections[2].open = row.safetyOpen;
    calculation.sections[2].texts = row.safetyTexts;
    calculation.sections[2].units = row.safetyUnits;
    calculation.sections[2].choices = row.safetyChoices;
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
      EXPECT_EQ(NotchField(kNotchTargetFieldName)->text(), QString::fromUtf8(row.target));
    }
    // A closed window not made yet keeps its section for the save below.
    if (row.safetyOpen || Safety() != nullptr) {
      ASSERT_NE(Safety(), nullptr);
      EXPECT_TRUE(PumpUntil([&] { return SafetyShown() == row.safetyOpen; }));
      for (int i = 0; i < 9; i++)
        EXPECT_EQ(SafetyText(i), QString::fromStdString(row.safetyTexts[static_cast<size_t>(i)]));
      EXPECT_EQ(SafetyPopUp(kSafetySurfaceFieldName), QString::fromUtf8(row.safetyShown[0]));
      EXPECT_EQ(SafetyPopUp(kSafetyReliabilityFieldName), QString::fromUtf8(row.safetyShown[1]));
      EXPECT_EQ(SafetyChecked(0), QString::fromUtf8(row.safetyShown[2]));
      EXPECT_EQ(SafetyChecked(1), QString::fromUtf8(row.safetyShown[3]));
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
                          " \"texts\": {\"d\": \"30\", \"Sut\": \"690\"}},"
                          "\"safety-factor\": {\"open\": true, \"texts\": {\"d\": \"30\","
                          " \"Sut\": \"690\", \"Sy\": \"580\", \"T\": \"20\", \"Ma\": \"150\","
                          " \"Mm\": \"0\", \"Ta\": \"0\", \"Tm\": \"120\"},"
                          " \"choices\": {\"reliability\": \"99\"}}"));
  Open(path);
  const std::string label = ExpectedLabel("shoulder-bending", "0.1", "1.2");
  EXPECT_EQ(ResultText(), label);
  ASSERT_NE(notch, nullptr);
  EXPECT_TRUE(Shows(kNotchKtLineName, label.c_str()));
  // r = 0.1 x 30 mm; Neuber's constant for Sut 690 MPa (the fixture's).
  const double kt = EvaluateRatioTexts(ModelWithKey("shoulder-bending"), "0.1", "1.2").kt;
  const QString kf = QStringLiteral("Kf : %1").arg(ExpectedKf(kt, 3, 690), 0, 'f', 2);
  EXPECT_TRUE(Shows(kNotchKfLineName, kf.toUtf8().constData()))
      << Line(kNotchKfLineName).toStdString() << " instead of " << kf.toStdString();
  // The safety factor of the same section, as its own window's test finds
  // it for these texts typed, 99 % chosen and Calculate! pressed.
  ASSERT_NE(Safety(), nullptr);
  EXPECT_TRUE(PumpUntil([&] { return SafetyLine(12) == QStringLiteral("n Goodman : 1.88"); }))
      << SafetyLine(12).toStdString();
}

// A file saved before the designs' targets were kept opens as any other:
// the targets typed before it go back to empty, and nothing is designed.
TEST_F(CalculationFileTest, AnOlderFileWithoutTheTargetsEmptiesTheirFields)
{
  Calculation typed = DefaultCalculation(ModelWithKey("shoulder-bending"));
  typed.sections[0].texts = {"0.1", "1.2"};
  typed.sections[1].open = true;
  typed.sections[1].texts = {"30", "690", "1.6"};
  typed.sections[2].open = true;
  typed.sections[2].texts = {"30", "690", "580", "20", "150", "0", "0", "120", "2.5"};
  const std::string newer = PathOf("targets.tarvex");
  Write(newer, CalculationText(typed));
  Open(newer);
  ASSERT_NE(notch, nullptr);
  ASSERT_NE(Safety(), nullptr);
  EXPECT_EQ(NotchField(kNotchTargetFieldName)->text(), QStringLiteral("1.6"));
  EXPECT_EQ(SafetyText(8), QStringLiteral("2.5"));

  const std::string older = PathOf("older.tarvex");
  Write(older, HandWritten("shoulder-bending",
                           "\"main\": {\"texts\": {\"r/d\": \"0.15\", \"D/d\": \"1.2\"}},"
                           "\"notch-factor\": {\"open\": true, \"texts\": {\"d\": \"30\","
                           " \"Sut\": \"690\"}},"
                           "\"safety-factor\": {\"open\": true, \"texts\": {\"d\": \"30\","
                           " \"Sut\": \"690\", \"Sy\": \"580\", \"T\": \"20\", \"Ma\": \"150\","
                           " \"Mm\": \"0\", \"Ta\": \"0\", \"Tm\": \"120\"}}"));
  Open(older);
  EXPECT_EQ(windowWidget->windowTitle(), QStringLiteral("Tarvex \u2013 older.tarvex"));
  EXPECT_EQ(Text(kRadiusRatioFieldName), QStringLiteral("0.15"));
  EXPECT_EQ(ResultText(), ExpectedLabel("shoulder-bending", "0.15", "1.2"));
  EXPECT_EQ(NotchField(kNotchTargetFieldName)->text(), QString());
  EXPECT_EQ(SafetyText(8), QString());
  EXPECT_EQ(NotchField(kNotchDiameterFieldName)->text(), QStringLiteral("30"));

  // Saved again, it holds the targets as this version writes them: empty.
  const ino_t before = InodeOf(older);
  window->PostMessage(MSG_SAVE_CALCULATION);
  ASSERT_TRUE(PumpUntil([&] { return InodeOf(older) != before && InodeOf(older) != 0; }));
  Settle();
  const std::string saved = Contents(older);
  EXPECT_NE(saved.find("\"target Kf\": \"\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"target n\": \"\""), std::string::npos) << saved;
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
