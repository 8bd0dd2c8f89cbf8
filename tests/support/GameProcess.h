#pragma once
// The game's executable run as a process of its own, headless and silent, its standard error
// read line by line.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace gametest {

class GameProcess {
public:
    // Starts the executable with the arguments, the headless drivers and this process's
    // environment; `environment` entries ("NAME=value") take the place of either.
    explicit GameProcess(const std::string& executable, const std::vector<std::string>& environment = {},
                         const std::vector<std::string>& arguments = {});
    // Kills the process if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }

    // Reads standard error until a line equal to `line` has come; false at the timeout or
    // the end of the output.
    bool waitForLine(const std::string& line, std::chrono::milliseconds timeout);
    // The same for the first line, from the line `from` on, that starts with `prefix`.
    std::optional<std::string> waitForLineStartingWith(const std::string& prefix, std::chrono::milliseconds timeout,
                                                       std::size_t from = 0);
    // Every line read so far.
    const std::vector<std::string>& lines() const { return lines_; }

    void signal(int number);
    // Reads the rest of the output and waits for the exit; the exit status, or -1 when the
    // process was killed by a signal or did not end in time.
    int waitForExit(std::chrono::milliseconds timeout);

private:
    // The index of the first line from `from` on that matches, read until the timeout.
    std::optional<std::size_t> waitFor(const std::function<bool(const std::string&)>& matches,
                                       std::chrono::milliseconds timeout, std::size_t from);
    // Reads what is there within the timeout; false at the end of the output.
    bool readSome(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
    bool exited_ = false;
};

}  // namespace gametest
