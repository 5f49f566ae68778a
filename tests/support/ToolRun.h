// ToolRun: runs a command-line tool from a test (poppler's pdftotext,
// pdfinfo, pdftoppm) and gives what it wrote to its standard output. It
// starts the tool with posix_spawn, not fork: a test process has window
// threads running, and the child of a fork of such a process can trip the
// thread sanitizer's own locks before it reaches exec (seen once beside
// fifteen busy loops); posix_spawn runs no fork handlers and execs at once.
// It waits for the tool to end; bounding a test's time is left to CTest.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace tool_run {

// The tool's standard output, found on the PATH; nothing when it cannot be
// started or does not end with status 0.
inline std::optional<std::string> RunTool(const std::string& program,
                                          const std::vector<std::string>& arguments)
{
  int out[2];
  if (pipe(out) != 0)
    return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t count = read(out[0], buffer, sizeof buffer);
    if (count > 0)
      text.append(buffer, static_cast<size_t>(count));
    else if (count < 0 && errno == EINTR)
      continue;
    else
      break;
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return text;
}

}  // namespace tool_run
