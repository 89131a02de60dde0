#pragma once

// A built program run on a pseudo-terminal in canonical mode, as a player at
// a terminal would run it: Ctrl-D on an empty line makes the program's read
// see the end of input, and the next read waits for the player again.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace terminal {

constexpr char CTRL_D = '\x04';
constexpr auto PATIENCE = std::chrono::seconds(10);
// How long a program that waits for the player stays silent before the test
// takes it as waiting; a program that went on would have written by then.
constexpr auto QUIET = std::chrono::milliseconds(150);

class Session {
  public:
    explicit Session(const char* program) {
        // Canonical input with Ctrl-D as end of file, no echo, and output
        // passed through unchanged, so the transcript holds the program's bytes.
        termios settings{};
        settings.c_cflag = CS8 | CREAD;
        settings.c_lflag = ICANON;
        settings.c_cc[VEOF] = CTRL_D;
        settings.c_cc[VMIN] = 1;
        cfsetispeed(&settings, B38400);
        cfsetospeed(&settings, B38400);
        child_ = ::forkpty(&master_, nullptr, &settings, nullptr);
        if (child_ == 0) {
            ::execl(program, program, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        EXPECT_GT(child_, 0) << "forkpty";
    }

    ~Session() {
        if (child_ > 0 && !exited_) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) {
            ::close(master_);
        }
    }

    // Reads until the output since the last wait holds the text. False when
    // the program ends or stays silent first.
    bool wait_for(std::string_view text) {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (output_.find(text, seen_) == std::string::npos) {
            if (!read_some(deadline)) {
                return false;
            }
        }
        seen_ = output_.find(text, seen_) + text.size();
        return true;
    }

    // Like wait_for, and then the program writes nothing after the text for
    // a while: it waits there for the player.
    bool waits_after(std::string_view text) {
        if (!wait_for(text)) {
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + QUIET;
        while (read_some(deadline)) {
        }
        return output_.size() == seen_;
    }

    void type(std::string_view keys) {
        ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // The exit status once the program has ended by itself, or -1.
    int exit_status() {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        while (read_some(deadline)) {
        }
        int raw = 0;
        for (int tries = 0; tries < 100 && ::waitpid(child_, &raw, WNOHANG) == 0; ++tries) {
            ::usleep(20000);
        }
        if (!WIFEXITED(raw)) {
            return -1;
        }
        exited_ = true;
        return WEXITSTATUS(raw);
    }

    const std::string& output() const { return output_; }

  private:
    bool read_some(std::chrono::steady_clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{master_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t got = ::read(master_, chunk, sizeof chunk);
        if (got <= 0) {
            return false; // the program has closed the terminal
        }
        output_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    int master_ = -1;
    pid_t child_ = -1;
    bool exited_ = false;
    std::string output_;
    std::size_t seen_ = 0;
};

} // namespace terminal
