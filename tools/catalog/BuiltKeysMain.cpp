// tarvex-built-keys <file.pot>: writes the lookup keys that the program builds
// at run time from its models' data (the range alerts of RangeAlerts), which
// no extraction from the sources can find, as a message template that the
// extraction adds to the sources' own (po/ExtractMessages.cmake). Each key
// once, with the identities of the models it is built from.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "model/NotchModels.h"
#include "model/RangeAlerts.h"

namespace {

struct BuiltKey {
  std::string text;
  std::vector<std::string> models;
};

void Add(std::vector<BuiltKey>& keys, const char* text, const char* model)
{
  for (BuiltKey& key : keys) {
    if (key.text == text) {
      key.models.push_back(model);
      return;
    }
  }
  keys.push_back({text, {model}});
}

// A C string literal of text, as xgettext writes one: '"' and '\' escaped.
std::string Quoted(const std::string& text)
{
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// A key of several lines is written as xgettext does: an empty first string,
// then one string per line, each but the last ending in its "\n".
std::string MsgidLines(const std::string& text)
{
  if (text.find('\n') == std::string::npos)
    return "msgid " + Quoted(text) + "\n";
  std::string lines = "msgid \"\"\n";
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines += Quoted(text.substr(start)) + "\n";
      break;
    }
    const std::string line = Quoted(text.substr(start, end - start));
    lines += line.substr(0, line.size() - 1) + "\\n\"\n";
    start = end + 1;
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarvex-built-keys <file.pot>\n");
    return 2;
  }
  std::vector<BuiltKey> keys;
  for (const NotchModel* model : NotchModels()) {
    Add(keys, DiameterRangeAlert(*model).message, model->identity);
    if (model->hasStepRatioRange)
      Add(keys, FitRangeAlert(*model).message, model->identity);
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "msgid \"\"\nmsgstr \"\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const BuiltKey& key : keys) {
    out << "\n#. Built by RangeAlerts from the ranges of:";
    for (const std::string& model : key.models)
      out << " " << model;
    out << "\n";
    if (key.text.find("%1") != std::string::npos)
      out << "#, qt-format\n";
    out << MsgidLines(key.text) << "msgstr \"\"\n";
  }
  out.close();
  if (!out) {
    std::fprintf(stderr, "tarvex-built-keys: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
