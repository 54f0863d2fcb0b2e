/*
 * Forks and execs a program with added environment variables, optionally reading its standard
 * output through a pipe up to the first newline before the constructor returns. The child asks for
 * SIGTERM on its parent's death, and the destructor sends SIGTERM and reaps it.
 */
#include "tests/support/child_process.hpp"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace lks::test {

ChildProcess::ChildProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& env,
                           bool readFirstLine) {
  int out[2] = {-1, -1};
  if (readFirstLine && pipe(out) != 0) throw std::runtime_error("pipe failed");
  // Taken before the fork so the child can tell whether it has already been reparented.
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the parent died before the signal was asked for
    if (readFirstLine) {
      // The pipe's write end becomes the child's stdout; both originals are then closed.
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
    }
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> args;
    for (auto& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] must be a path; if exec fails, the child exits with
    // 127.
    execv(args[0], args.data());
    _exit(127);
  }
  if (!readFirstLine) return;
  // Closing the parent's copy of the write end lets read() see end-of-file when the child exits
  // without a newline.
  close(out[1]);
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') firstLine_ += c;
  close(out[0]);
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Reaping here leaves no zombie behind.
  waitpid(pid_, nullptr, 0);
}

// With WNOHANG, waitpid returns 0 only while the child is still alive.
bool ChildProcess::running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

}  // namespace lks::test
