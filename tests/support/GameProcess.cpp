/*
 * Runs a program with its standard error on a pipe and lets a test wait for lines, send signals
 * and collect the exit status. The waits all go through readSome, which cuts the bytes into
 * lines_. Lines passed over during one wait stay there for the next. The pipe is read only inside
 * a wait, so a program that writes a lot can block between waits once the pipe is full.
 */
#include "tests/support/GameProcess.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace gametest {

namespace {

using Clock = std::chrono::steady_clock;

// The first entry of a name wins, so the order sets the rank: the caller's, the headless drivers,
// then the inherited ones. SDL_VIDEODRIVER=offscreen from the caller therefore beats both "dummy"
// and the inherited value.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env = extra;
    for (const char* fallback : {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"})
        env.emplace_back(fallback);
    const auto named = [](const char* entry, const std::vector<std::string>& list) {
        const std::string_view e(entry);
        return std::any_of(list.begin(), list.end(), [e](const std::string& s) {
            // The "=" is part of the comparison, so that a name does not match a longer one that
            // begins with it.
            return e.substr(0, e.find('=') + 1) == std::string_view(s).substr(0, s.find('=') + 1);
        });
    };
    std::vector<std::string> unique;
    for (const auto& e : env)
        if (!named(e.c_str(), unique)) unique.push_back(e);
    for (char** e = environ; *e; ++e)
        if (!named(*e, unique)) unique.emplace_back(*e);
    return unique;
}

}  // namespace

GameProcess::GameProcess(const std::string& executable, const std::vector<std::string>& environment,
                         const std::vector<std::string>& arguments) {
    int fds[2];
    // Leaves pid_ and out_ at -1, so started() is false.
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These run in the child in the order added: the pipe must be on standard error before its
    // original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // The signals as a shell gives them to a program it starts in the foreground.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    // The signal sets above have no effect without these flags; the child would inherit the
    // ignored and blocked signals of this process.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> envp;
    // The pointers lead into the strings of env, which must stay unchanged until the spawn
    // returns.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = {executable};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, executable.c_str(), &actions, &attributes, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While this process held the write end, the read end would not report the end of the output.
    close(fds[1]);
    out_ = fds[0];
}

GameProcess::~GameProcess() {
    // After a successful wait the pid may belong to another process, so it must not be signalled.
    // The waitpid after the kill keeps a zombie from staying behind.
    if (started() && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
}

bool GameProcess::readSome(std::chrono::milliseconds timeout) {
    pollfd p{out_, POLLIN, 0};
    // True means that the end has not been seen, not that data came. Callers have to keep their
    // own deadline.
    if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return true;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return false;
    partial_.append(buffer, static_cast<std::size_t>(n));
    // With "ab" held over, reading "c\nd" yields the line "abc" and keeps "d". A last piece
    // without a newline never becomes a line.
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
        lines_.push_back(partial_.substr(0, end));
        partial_.erase(0, end + 1);
    }
    return true;
}

std::optional<std::size_t> GameProcess::waitFor(const std::function<bool(const std::string&)>& matches,
                                                std::chrono::milliseconds timeout, std::size_t from) {
    const auto end = Clock::now() + timeout;
    for (std::size_t seen = from;;) {
        // Lines already read are searched before the time is checked, so an earlier line is found
        // even with a timeout of zero.
        for (; seen < lines_.size(); ++seen)
            if (matches(lines_[seen])) return seen;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0 || !readSome(left)) return std::nullopt;
    }
}

bool GameProcess::waitForLine(const std::string& line, std::chrono::milliseconds timeout) {
    return waitFor([&line](const std::string& l) { return l == line; }, timeout, 0).has_value();
}

std::optional<std::string> GameProcess::waitForLineStartingWith(const std::string& prefix,
                                                                std::chrono::milliseconds timeout, std::size_t from) {
    const auto found = waitFor([&prefix](const std::string& l) { return l.starts_with(prefix); }, timeout, from);
    if (!found) return std::nullopt;
    return lines_[*found];
}

void GameProcess::signal(int number) {
    if (started() && !exited_) kill(pid_, number);
}

int GameProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (!started()) return -1;
    const auto end = Clock::now() + timeout;
    // Draining the pipe keeps the child from blocking on a full one before it can exit. The slices
    // of 50 ms let the deadline be checked during silence.
    while (readSome(std::chrono::milliseconds(50)) && Clock::now() < end) {
    }
    int status = 0;
    // The output can end before the process does, so the exit is polled against the same deadline.
    // On a timeout exited_ stays false, and the destructor still kills the child.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (Clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace gametest
