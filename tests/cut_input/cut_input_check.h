#pragma once

// Plays complete game scripts cut short: after every line and inside lines.
// Each cut run of the built program must end by itself with exit status 1
// (a run still going after ten seconds waits on a closed input), and what it
// printed up to the cut must be what the complete script prints there.

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace cut_input {

using RunProgram = int (*)(std::istream&, std::ostream&, std::ostream&, std::uint32_t);

// Input that hands out one byte at a time and notes, for every byte, how much
// output the program had written when it first asked for it.
class RecordingInput : public std::streambuf {
  public:
    RecordingInput(const std::string& bytes, const std::ostringstream& out)
        : bytes_(bytes), out_(out) {}

    std::vector<std::size_t> output_before_byte;

  protected:
    int_type underflow() override {
        char* base = bytes_.data();
        const std::size_t at = gptr() == nullptr ? 0 : static_cast<std::size_t>(gptr() - base);
        if (at >= bytes_.size()) {
            return traits_type::eof();
        }
        if (output_before_byte.size() == at) {
            output_before_byte.push_back(out_.str().size());
        }
        setg(base, base + at, base + at + 1);
        return traits_type::to_int_type(base[at]);
    }

  private:
    std::string bytes_;
    const std::ostringstream& out_;
};

struct ProcessResult {
    int status; // the exit status; TIMED_OUT when it was stopped
    std::string output;
};

constexpr int TIMED_OUT = 124;
// Far beyond what a run needs, even a sanitizer build on a busy machine: the
// limit only tells a hang from an end.
constexpr auto TIME_LIMIT = std::chrono::seconds(10);

// Starts the program (no shell in between) with the bytes as its standard
// input, collects its standard output, and stops it at the time limit.
inline ProcessResult run_binary(const std::string& program, const std::string& input) {
    std::FILE* input_file = std::tmpfile();
    EXPECT_NE(input_file, nullptr);
    std::fwrite(input.data(), 1, input.size(), input_file);
    std::fflush(input_file);
    std::rewind(input_file);
    int output_pipe[2];
    EXPECT_EQ(::pipe(output_pipe), 0);

    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::fileno(input_file), STDIN_FILENO);
        ::dup2(output_pipe[1], STDOUT_FILENO);
        ::close(output_pipe[0]);
        ::close(output_pipe[1]);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output_pipe[1]);
    std::fclose(input_file);

    ProcessResult result{0, {}};
    const auto deadline = std::chrono::steady_clock::now() + TIME_LIMIT;
    bool timed_out = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{output_pipe[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) == 0) {
            timed_out = true;
            break;
        }
        char chunk[65536];
        const ssize_t got = ::read(output_pipe[0], chunk, sizeof chunk);
        if (got <= 0) {
            break;
        }
        result.output.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(output_pipe[0]);
    if (timed_out) {
        ::kill(child, SIGKILL);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    result.status = timed_out ? TIMED_OUT : (WIFEXITED(raw) ? WEXITSTATUS(raw) : -1);
    return result;
}

// The byte positions to cut at: after every line, and after the first
// character of every line that has more than one.
inline std::vector<std::size_t> cut_points(const std::string& script, std::vector<bool>& at_line) {
    std::vector<std::size_t> points;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (i == line_start) {
            points.push_back(i);
            at_line.push_back(true);
            if (i + 2 < script.size() && script[i + 1] != '\n' && script[i] != '\n') {
                points.push_back(i + 1);
                at_line.push_back(false);
            }
        }
        if (script[i] == '\n') {
            line_start = i + 1;
        }
    }
    return points;
}

inline void check_every_cut(const std::string& program, RunProgram run,
                            const std::filesystem::path& fixtures) {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
        if (entry.path().extension() == ".in") {
            scripts.push_back(entry.path());
        }
    }
    ASSERT_FALSE(scripts.empty()) << "no scripts in " << fixtures;

    for (const auto& script_path : scripts) {
        const std::string script = support::read_file(script_path);
        const std::string full =
            support::read_file(std::filesystem::path(script_path).replace_extension(".out"));

        std::ostringstream out;
        RecordingInput recording(script, out);
        std::istream in(&recording);
        std::ostringstream err;
        ASSERT_EQ(run(in, out, err, 1u), 1);
        ASSERT_EQ(out.str(), full) << script_path << ": the complete script is forced";

        std::vector<bool> at_line;
        const auto points = cut_points(script, at_line);
        for (std::size_t n = 0; n < points.size(); ++n) {
            const std::size_t cut = points[n];
            const std::string where =
                script_path.filename().string() + " cut after byte " + std::to_string(cut);
            const auto result = run_binary(program, script.substr(0, cut));
            ASSERT_EQ(result.status, 1) << where << " (124: it did not end within ten seconds)";
            if (cut >= recording.output_before_byte.size()) {
                // The complete script ends the program before this byte.
                ASSERT_EQ(result.output, full) << where;
                continue;
            }
            ASSERT_FALSE(result.output.empty()) << where;
            ASSERT_EQ(result.output.back(), '\n') << where;
            const std::string body = result.output.substr(0, result.output.size() - 1);
            const std::size_t printed_before_cut = recording.output_before_byte.at(cut);
            if (at_line[n]) {
                ASSERT_GE(body.size(), printed_before_cut) << where;
                ASSERT_EQ(body, full.substr(0, body.size())) << where;
            } else {
                const std::size_t line_start = recording.output_before_byte.at(cut - 1);
                ASSERT_EQ(body.substr(0, line_start), full.substr(0, line_start)) << where;
            }
        }
    }
}

} // namespace cut_input
