// The window under sustained use, in-process under the offscreen platform:
// memory stays flat over ten thousand presses, a flood of queued presses is
// handled completely and in order, and a megabyte of pasted text is taken in
// full. These tests count and measure memory; they never time anything.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "RealWindowFixture.h"
#include "platform/Handler.h"
#include "platform/Message.h"
#include "platform/TextControl.h"

using namespace kit_testing;

namespace {

// The resident set in bytes, from /proc/self/statm, read and parsed without
// stdio: the first fscanf of a process runs scanf code it has never run, and
// the fault that maps it in brings 64 KiB of libc's text with it (the
// kernel's fault-around), counted in the resident set of every reading
// after the first.
long ResidentBytes()
{
  const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (statm < 0)
    return -1;
  char text[128];
  const ssize_t length = read(statm, text, sizeof text - 1);
  close(statm);
  if (length <= 0)
    return -1;
  text[length] = '\0';
  char* end = nullptr;
  std::strtol(text, &end, 10);  // the size of the address space, not needed
  const long resident = std::strtol(end, &end, 10);
  return resident > 0 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

struct PressRow {
  const char* radiusRatio;
  const char* diameterRatio;
  const char* label;
  const char* source;
};

// Consecutive rows give different labels, so each batch is seen to arrive.
const PressRow kPressRows[] = {
    {"0.10", "1.2", "Kt : 1.69", "the initial texts"},
    {"0.02", "1.5", "Kt : 2.99", "rounding case 0.02 | 1.5"},
    {"0.10", "1.02", "Kt : 1.30", "rounding case 0.10 | 1.02"},
    {"0.01", "3", "Kt : 4.54", "range end 0.01 | 3"},
    {"0.10", "1.05", "Kt : 1.37", "threshold 0.10 | 1.05"},
    {"0.30", "3", "Kt : 1.55", "range end 0.30 | 3"},
    {"0.10", "1.051", "Kt : 1.36", "threshold 0.10 | 1.051"},
};

// AddressSanitizer keeps freed blocks in quarantine (256 MiB by default), so
// resident memory grows under it whatever the program does.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryIsMeaningful = false;
#else
constexpr bool kResidentMemoryIsMeaningful = true;
#endif

// The waits are long because the soak tests also run under the sanitizers.
class SoakTest : public RealWindowFixture {
protected:
  static constexpr int kWaitMs = 300000;

  SoakTest() : RealWindowFixture(kWaitMs) {}
};

}  // namespace

// ---- memory over a long session

TEST_F(SoakTest, TenThousandPressesKeepResidentMemoryWithinOneMebibyte)
{
  if (!kResidentMemoryIsMeaningful)
    GTEST_SKIP() << "resident memory is checked in the build without AddressSanitizer";
  constexpr int kBatch = 100;
  constexpr int kBatches = 100;
  constexpr long kAllowance = 1024 * 1024;
  long afterFirstBatch = 0;
  for (int batch = 0; batch < kBatches; batch++) {
    const PressRow& row = kPressRows[batch % std::size(kPressRows)];
    Enter(row.radiusRatio, row.diameterRatio);
    for (int press = 0; press < kBatch; press++)
      CalculateButton()->click();
    Settle();
    ASSERT_EQ(ResultText(), row.label)
        << "batch " << batch << ": " << row.radiusRatio << " | " << row.diameterRatio << " ("
        << row.source << ")";
    if (batch == 0)
      afterFirstBatch = ResidentBytes();
  }
  const long afterAll = ResidentBytes();
  ASSERT_GT(afterFirstBatch, 0);
  std::printf("resident after 100 presses: %ld KiB, after %d: %ld KiB\n", afterFirstBatch / 1024,
              kBatch * kBatches, afterAll / 1024);
  EXPECT_LE(std::labs(afterAll - afterFirstBatch), kAllowance)
      << "resident memory moved by " << (afterAll - afterFirstBatch) / 1024 << " KiB";
}

namespace {

// Bytes the program holds in malloc'd blocks now (glibc's count): those in
// its arenas and those large enough to have pages of their own (mmap), which
// uordblks alone leaves out.
long LiveHeapBytes()
{
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>(info.uordblks + info.hblkhd);
}

}  // namespace

// The chart's pile holds at most 100 curves: once it is full, 100 distinct
// D/d values pressed over and over must not make the program hold more,
// neither in live heap (glibc's count) nor in resident memory. The D/d
// field is retyped for each press as a user does (select all, type), so
// that the field's own undo history is part of what is counted.
TEST_F(SoakTest, ThreeThousandPressesOverAFullPileHoldNoMoreMemory)
{
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "3,000 laid-out presses take too long under ThreadSanitizer";
#endif
  if (!kResidentMemoryIsMeaningful)
    GTEST_SKIP() << "the heap is counted in the build without AddressSanitizer";
  constexpr int kDistinct = 100;
  constexpr int kPresses = 3000;
  constexpr long kHeapAllowance = 256 * 1024;
  constexpr long kResidentAllowance = 64 * 1024;
  Enter("0.10", "1.10");
  QLineEdit* diameterField = Field(kDiameterRatioFieldName);
  long heapAfterFirst = 0;
  long residentAfterFirst = 0;
  for (int press = 0; press < kPresses; press++) {
    char diameterRatio[16];
    std::snprintf(diameterRatio, sizeof diameterRatio, "%.2f", 1.10 + 0.01 * (press % kDistinct));
    QTest::keyClick(diameterField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(diameterField, QString::fromLatin1(diameterRatio));
    ASSERT_EQ(diameterField->text().toStdString(), diameterRatio);
    PressCalculate();
    if (press == kDistinct - 1) {
      heapAfterFirst = LiveHeapBytes();
      residentAfterFirst = ResidentBytes();
    }
  }
  const long heapGrowth = LiveHeapBytes() - heapAfterFirst;
  const long residentGrowth = ResidentBytes() - residentAfterFirst;
  std::printf("after %d presses, beyond the first %d: live heap %+ld bytes, resident %+ld KiB\n",
              kPresses, kDistinct, heapGrowth, residentGrowth / 1024);
  EXPECT_LE(heapGrowth, kHeapAllowance) << "the live heap grew by " << heapGrowth << " bytes";
  EXPECT_LT(residentGrowth, kResidentAllowance)
      << "the resident set grew by " << residentGrowth / 1024 << " KiB";
}

// ---- a flood of queued presses

namespace {

// Holds the window thread until released, so that the presses behind it are
// sure to be queued faster than they are handled.
class GateHandler : public BHandler {
public:
  void MessageReceived(BMessage*) override
  {
    entered = true;
    open.wait(false);
  }
  void Open()
  {
    open = true;
    open.notify_all();
  }
  std::atomic<bool> entered{false};
  std::atomic<bool> open{false};
};

// Posted after each batch of presses: counts the plots of the batch in the
// chart's drawing record (each plot strokes exactly two two-point lines, its
// cross lines, both from the entered point) and enters the next batch's r/d.
class BatchMarker : public BHandler {
public:
  BatchMarker(BTextControl* radiusRatio, BDrawingRecord& record,
              std::vector<std::string> nextTexts)
      : fRadiusRatio(radiusRatio), fRecord(record), fNextTexts(std::move(nextTexts))
  {
  }

  void MessageReceived(BMessage*) override
  {
    std::vector<float> crossX;
    for (const BDrawingCall& call : fRecord) {
      if (call.op == BDrawingOp::StrokeLine)
        crossX.push_back(call.points[0].x);
    }
    fRecord.clear();
    batches.push_back(std::move(crossX));
    if (batches.size() < fNextTexts.size())
      fRadiusRatio->SetText(fNextTexts[batches.size()].c_str());
    done = batches.size();
  }

  std::vector<std::vector<float>> batches;  // window thread only, until done
  std::atomic<size_t> done{0};

private:
  BTextControl* fRadiusRatio;
  BDrawingRecord& fRecord;
  std::vector<std::string> fNextTexts;
};

}  // namespace

TEST_F(SoakTest, AThousandQueuedPressesAreAllHandledInOrderAndTheWindowStillRepaints)
{
  constexpr int kBatches = 10;
  constexpr int kPressesPerBatch = 100;
  // Batch k uses r/d = 0.05 + 0.02 k with D/d 1.2: its cross lines stand in
  // column x = 30 + 1000 r/d, 80 for the first batch and 260 for the last.
  std::vector<std::string> texts;
  std::vector<float> columns;
  for (int k = 0; k < kBatches; k++) {
    char text[16];
    std::snprintf(text, sizeof(text), "%.2f", 0.05 + 0.02 * k);
    texts.emplace_back(text);
    columns.push_back(static_cast<float>(30 + 1000 * (0.05 + 0.02 * k)));
  }
  Enter(texts[0], "1.2");
  Settle();

  BDrawingRecord record;
  auto* radiusRatio = dynamic_cast<BTextControl*>(window->FindView(kRadiusRatioFieldName));
  ASSERT_NE(radiusRatio, nullptr);
  RunInWindow(window, [&] { chart->SetDrawingRecord(&record); });
  auto gate = std::make_unique<GateHandler>();
  auto marker = std::make_unique<BatchMarker>(radiusRatio, record, texts);

  window->PostMessage(new BMessage('gate'), gate.get());
  ASSERT_TRUE(PumpUntil([&] { return gate->entered.load(); }, kWaitMs));
  for (int k = 0; k < kBatches; k++) {
    for (int press = 0; press < kPressesPerBatch; press++)
      CalculateButton()->click();
    window->PostMessage(new BMessage('mark'), marker.get());
  }
  gate->Open();
  ASSERT_TRUE(PumpUntil([&] { return marker->done.load() == kBatches; }, kWaitMs))
      << marker->done.load() << " of " << kBatches << " batches handled";
  RunInWindow(window, [&] { chart->SetDrawingRecord(nullptr); });

  for (int k = 0; k < kBatches; k++) {
    const std::vector<float>& crossX = marker->batches[static_cast<size_t>(k)];
    EXPECT_EQ(crossX.size(), 2u * kPressesPerBatch) << "batch " << k << " (r/d " << texts[k] << ")";
    const auto inColumn = [&](float x) { return std::fabs(x - columns[k]) < 0.01f; };
    EXPECT_TRUE(std::all_of(crossX.begin(), crossX.end(), inColumn))
        << "batch " << k << " plotted away from column " << columns[k];
  }
  Settle();
  // The last batch, 0.23 | 1.2: the fit gives Kt 1.431097.
  EXPECT_EQ(ResultText(), "Kt : 1.43");
  EXPECT_TRUE(IsGreen(Chart(260, 190)));

  // A repaint clears the piled-up plots and leaves the frame.
  RunInWindow(window, [&] { chart->Invalidate(); });
  Settle();
  for (float column : columns)
    EXPECT_FALSE(IsGreen(Chart(static_cast<int>(column), 190))) << "column " << column;
  EXPECT_TRUE(IsBlack(Chart(30, 50)));

  // And the window still closes the way the window manager closes it.
  WindowWidgetOf(window)->close();
  EXPECT_TRUE(PumpUntil([] { return !BPrivate::WindowRegistry::Instance().HasLiveWindows(); }, kWaitMs));
}

// ---- a megabyte of pasted text

namespace {

constexpr size_t kMebibyte = 1024 * 1024;

struct PasteRow {
  const char* name;
  std::string radiusRatio;  // pasted
  const char* diameterRatio;
  const char* expected;     // the label, or the alert's title
  const char* source;
};

std::string Padded(const char* head, char fill, const char* tail = "")
{
  std::string text(head);
  text.append(kMebibyte - text.size() - std::strlen(tail), fill);
  text.append(tail);
  return text;
}

}  // namespace

TEST_F(SoakTest, AMebibyteOfPastedTextGivesItsOutcomeAndStaysInTheField)
{
  const PasteRow rows[] = {
      {"trailing zeros", Padded("0.1", '0'), "1.2", "Kt : 1.69", "0.10 | 1.2"},
      {"trailing letters", Padded("0.1", 'x'), "1.2", "r/d is not a number",
       "letters after the number"},
      {"trailing blanks", Padded("0.1", ' '), "1.2", "Kt : 1.69", "white space after the number"},
      {"a million digits", Padded("0.3", '0', "1"), "1.2", "Kt : 1.39",
       "0.3000...01 rounds to the double of 0.3: 0.3 | 1.2"},
      {"no number", Padded("", 'q'), "1.2", "r/d is not a number", "a text without a number"},
      {"zeros only", Padded("0.", '0'), "1.2", "r/d out of range", "0 | 1.2"},
  };
  QLineEdit* field = Field(kRadiusRatioFieldName);
  auto* control = dynamic_cast<BTextControl*>(window->FindView(kRadiusRatioFieldName));
  ASSERT_NE(control, nullptr);
  for (const PasteRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ": expect " + row.expected + " (" + row.source + ")");
    ASSERT_EQ(row.radiusRatio.size(), kMebibyte);
    // A label that none of the rows gives, so that a result is seen to arrive.
    Enter("0.25", "2");
    CalculateButton()->click();
    Settle();
    ASSERT_EQ(ResultText(), "Kt : 1.53");

    QApplication::clipboard()->setText(QString::fromStdString(row.radiusRatio));
    field->selectAll();
    field->paste();
    Field(kDiameterRatioFieldName)->setText(row.diameterRatio);
    ASSERT_EQ(static_cast<size_t>(field->text().size()), kMebibyte);

    size_t seenByWindow = 0;
    RunInWindow(window, [&] { seenByWindow = std::strlen(control->Text()); });
    EXPECT_EQ(seenByWindow, kMebibyte);

    CalculateButton()->click();
    if (std::strncmp(row.expected, "Kt : ", 5) == 0) {
      EXPECT_TRUE(PumpUntil([&] { return ResultText() == row.expected; }, kWaitMs))
          << "label \"" << ResultText() << "\"";
    } else {
      QMessageBox* alert = WaitForAlert(kWaitMs);
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->windowTitle().toStdString(), row.expected);
      alert->buttons()[0]->click();
      EXPECT_TRUE(PumpUntil([] { return CurrentAlert() == nullptr; }, kWaitMs));
      Settle();
      EXPECT_EQ(ResultText(), "Kt : 0.00");
    }
    EXPECT_EQ(static_cast<size_t>(field->text().size()), kMebibyte);
    EXPECT_EQ(field->text().toStdString(), row.radiusRatio);
  }
}
