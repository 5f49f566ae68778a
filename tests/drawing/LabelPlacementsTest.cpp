// The labels beside their curves and the markers of a table of piles, press
// by press, against what the layout gave when it was first written down
// (label-placements.txt):
// the layout is a pure function of the pile, so a faster way of computing
// it must give the same calls, byte for byte. After every press the label
// layer's texts, pens and arrowheads are written out as text and hashed;
// the last press of each pile is kept in full so that a difference reads
// as a place. The pile drawn again whole (DrawAll) must give the last
// press's labels too. TARVEX_WRITE_LABEL_PLACEMENTS=FILE writes the table
// anew instead of comparing (only ever from a layout known to be right).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/AreaNames.h"
#include "drawing/ChartPile.h"
#include "model/BendingModel.h"
#include "model/CalculateCommand.h"
#include "model/ForceModel.h"
#include "model/GrooveBendingModel.h"
#include "model/GrooveForceModel.h"
#include "model/GrooveTorsionModel.h"
#include "model/TorsionModel.h"
#include "platform/DrawingRecord.h"
#include "platform/View.h"

namespace {

struct Press {
  std::string radiusRatio;
  std::string diameterRatio;
};

struct PileCase {
  std::string name;
  const NotchModel* model;
  std::vector<Press> presses;
};

std::string Fixed(double value, int decimals)
{
  char text[32];
  std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  return text;
}

// count D/d values spread evenly from low to high, each at the r/d radius(i).
std::vector<Press> Spread(int count, const std::function<std::string(int)>& radius,
                          double low = 1.01, double high = 3)
{
  std::vector<Press> presses;
  for (int i = 0; i < count; i++) {
    const double ratio = count == 1 ? 1.2 : low + (high - low) * i / (count - 1);
    presses.push_back(Press{radius(i), Fixed(ratio, 4)});
  }
  return presses;
}

std::vector<Press> Joined(std::vector<Press> first, const std::vector<Press>& second)
{
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<PileCase> Piles()
{
  const auto at = [](const char* radius) { return [radius](int) { return std::string(radius); }; };
  const auto walking = [](int i) { return Fixed(0.02 + 0.013 * (i % 19), 3); };
  return {
      {"force, one curve", &ForceModel(), Spread(1, at("0.10"))},
      {"force, three curves", &ForceModel(), Spread(3, at("0.10"))},
      {"bending, six curves, r/d walking", &BendingModel(), Spread(6, walking)},
      {"torsion, eight curves", &TorsionModel(), Spread(8, at("0.10"), 1.09, 2)},
      {"groove force, twenty curves, r/d walking", &GrooveForceModel(), Spread(20, walking)},
      {"groove torsion, twenty curves", &GrooveTorsionModel(), Spread(20, at("0.05"), 1.01, 1.6)},
      {"force, sixty curves (the benchmark's pile)", &ForceModel(), Spread(60, at("0.10"))},
      {"groove bending, sixty curves, r/d walking", &GrooveBendingModel(), Spread(60, walking)},
      {"force, six curves far apart",
       &ForceModel(),
       {{"0.10", "1.02"},
        {"0.10", "1.05"},
        {"0.10", "1.1"},
        {"0.10", "1.2"},
        {"0.10", "1.5"},
        {"0.10", "2.5"}}},
      {"bending, eight curves far apart, points at three r/d",
       &BendingModel(),
       {{"0.03", "1.02"},
        {"0.15", "1.04"},
        {"0.25", "1.08"},
        {"0.03", "1.15"},
        {"0.15", "1.3"},
        {"0.25", "1.6"},
        {"0.03", "2.2"},
        {"0.15", "3"}}},
      {"force, coinciding curves",
       &ForceModel(),
       {{"0.10", "1.5"},
        {"0.10", "1.5000001"},
        {"0.12", "1.5000002"},
        {"0.10", "2"},
        {"0.10", "2.0000001"},
        {"0.10", "1.2"}}},
      {"force, repeated presses and points on one curve",
       &ForceModel(),
       {{"0.10", "1.2"},
        {"0.10", "1.5"},
        {"0.10", "1.2"},
        {"0.05", "1.2"},
        {"0.20", "1.5"},
        {"0.10", "1.5"},
        {"0.25", "2"},
        {"0.10", "1.2"}}},
      {"force, markers and the note among curves",
       &ForceModel(),
       Joined(Spread(8, at("0.08")), {{"0.004", "2"},
                                      {"0.003", "2.5"},
                                      {"0.3", "1.1"},
                                      {"0.295", "1.3"},
                                      {"0.000001", "1.5"},
                                      {"0.005", "1.5"},
                                      {"0.29", "3"},
                                      {"0.002", "1.05"}})},
      {"bending, markers first, then curves", &BendingModel(),
       Joined({{"0.3", "1.2"}, {"0.000001", "2"}, {"0.29", "1.5"}}, Spread(20, walking))},
  };
}

// The label layer's calls that place something beside the curves, one line
// each: texts with their pen and colour, arrowheads with their corners. The
// leader labels (a label's group holding a line) and the tally of curves
// left unlabelled ("+N unlabelled", drawn after the labels) are checked on
// their own (LabelLeadersTest).
std::string Placements(const BDrawingRecord& record)
{
  std::ostringstream out;
  char number[32];
  const auto write = [&](float value) {
    std::snprintf(number, sizeof(number), " %.9g", static_cast<double>(value));
    out << number;
  };
  std::vector<bool> leaderPass(record.size(), false);
  for (size_t i = 0; i < record.size(); i++) {
    if (record[i].op == BDrawingOp::BeginGroup) {
      size_t end = i;
      bool leader = false;
      while (end < record.size() && record[end].op != BDrawingOp::EndGroup) {
        leader = leader || record[end].op == BDrawingOp::StrokeLine;
        end++;
      }
      for (size_t k = i; k < end && k < record.size(); k++)
        leaderPass[k] = leader;
      i = end;
    } else {
      leaderPass[i] = record[i].text.ends_with(" unlabelled");
    }
  }
  for (size_t i = 0; i < record.size(); i++) {
    const BDrawingCall& call = record[i];
    if (leaderPass[i] || (call.op != BDrawingOp::DrawString && call.op != BDrawingOp::FillTriangle))
      continue;
    out << (call.op == BDrawingOp::DrawString ? "text" : "arrowhead");
    out << " #" << static_cast<int>(call.color.red) << "," << static_cast<int>(call.color.green)
        << "," << static_cast<int>(call.color.blue);
    for (const BPoint& point : call.points) {
      write(point.x);
      write(point.y);
    }
    if (!call.text.empty())
      out << " " << call.text;
    out << "\n";
  }
  return out.str();
}

std::string Hash(const std::string& text)
{
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof(hex), "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// One pile's entry of the table: a line of the hashes of every press's
// placements, then the last press's placements, then an empty line.
std::string EntryOf(const PileCase& pile)
{
  BView area(BRect(0, 0, 310, 210), kChartAreaName, 0, 0);
  BView* layer = new BView(area.Bounds(), kChartLabelsName, 0, 0);
  layer->SetViewColor(B_TRANSPARENT_COLOR);
  area.AddChild(layer);
  BDrawingRecord record;
  layer->SetDrawingRecord(&record);

  ChartPile chart(*pile.model);
  std::string hashes;
  std::string last;
  for (const Press& press : pile.presses) {
    const CalculateOutcome outcome =
        EvaluateRatioTexts(*pile.model, press.radiusRatio, press.diameterRatio);
    if (outcome.kind != OutcomeKind::Result) {
      hashes += " alert";
      continue;
    }
    record.clear();
    chart.Plot(&area, outcome);
    last = Placements(record);
    hashes += " " + Hash(last);
  }
  layer->SetDrawingRecord(nullptr);

  BView again(BRect(0, 0, 310, 210), "again", 0, 0);
  BDrawingRecord all;
  again.SetDrawingRecord(&all);
  chart.DrawAll(&again);
  again.SetDrawingRecord(nullptr);
  // The frame's texts first, then the labels.
  const std::string whole = Placements(all);
  EXPECT_TRUE(whole.ends_with(last)) << pile.name << ": drawn again whole\n" << whole;

  return "pile " + pile.name + "\npresses" + hashes + "\n" + last + "\n";
}

// The table's entries by pile name.
std::map<std::string, std::string> ReadTable(const std::string& path)
{
  std::ifstream in(path);
  std::map<std::string, std::string> entries;
  std::string line;
  std::string name;
  std::string entry;
  while (std::getline(in, line)) {
    if (line.starts_with("pile ")) {
      name = line.substr(5);
      entry = line + "\n";
    } else if (line.empty()) {
      if (!name.empty())
        entries[name] = entry + "\n";
      name.clear();
    } else {
      entry += line + "\n";
    }
  }
  return entries;
}

TEST(LabelPlacements, EveryPileAsFirstWrittenDown)
{
  if (const char* path = std::getenv("TARVEX_WRITE_LABEL_PLACEMENTS")) {
    std::ofstream out(path);
    for (const PileCase& pile : Piles())
      out << EntryOf(pile);
    GTEST_SKIP() << "written to " << path;
  }
  const std::map<std::string, std::string> table = ReadTable(TARVEX_LABEL_PLACEMENTS);
  ASSERT_EQ(table.size(), Piles().size()) << "the table " << TARVEX_LABEL_PLACEMENTS;
  for (const PileCase& pile : Piles()) {
    const auto found = table.find(pile.name);
    ASSERT_NE(found, table.end()) << pile.name;
    EXPECT_EQ(EntryOf(pile), found->second) << pile.name;
  }
}

}  // namespace
