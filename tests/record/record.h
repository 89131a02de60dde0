#pragma once

// Plays many scripts through both whole programs, in-process with fixed seeds,
// and prints one line per run: the program, the script's name, the seed, the
// exit status, and the size and a hash of everything written. Two builds that
// print the same lines write the same bytes for all of these inputs, which is
// how a change that must keep every byte is checked.
//
// Usage: record_onepile SOURCE_DIR > lines.txt, record_manypiles SOURCE_DIR > lines.txt

#include "tests/support/files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace record {

using RunProgram = int (*)(std::istream&, std::ostream&, std::ostream&, std::uint32_t);

std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

void record(const char* program, RunProgram run, const std::string& name, const std::string& script,
            std::uint32_t seed) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(in, out, err, seed);
    std::cout << program << ' ' << name << ' ' << seed << ' ' << status << ' ' << out.str().size()
              << ' ' << std::hex << fnv1a(out.str() + "|" + err.str()) << std::dec << '\n';
}

// A script that mostly answers sensibly and sometimes not: every language,
// display mode and set-up, refused lines, stops, replays and pauses answered
// with blank lines or stray characters.
std::string generated_script(std::mt19937& random, bool many_piles) {
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const std::vector<std::string> noise = {"",   "x",  "+",  "-1",         "00",
                                            " 2", "2 ", "+4", "99999999999"};
    std::string script;
    auto line = [&](const std::string& text) { script += text + "\n"; };
    auto maybe_noise = [&] {
        if (pick(0, 9) == 0) {
            line(noise[static_cast<std::size_t>(pick(0, static_cast<int>(noise.size()) - 1))]);
        }
    };
    maybe_noise();
    line(std::to_string(pick(1, 7)));
    line(std::to_string(pick(0, 2)));
    const bool custom = pick(0, 1) == 1;
    line(custom ? "2" : "1");
    if (custom && many_piles) {
        const int piles = pick(1, 6);
        maybe_noise();
        line(std::to_string(piles));
        for (int i = 0; i < piles; ++i) {
            maybe_noise();
            line(std::to_string(pick(1, 13)));
        }
    } else if (custom) {
        line(std::to_string(pick(0, 40)));
        for (int i = pick(1, 3); i > 0; --i) {
            maybe_noise();
            line(std::to_string(pick(1, 40)));
        }
        line(std::to_string(pick(1, 7)));
    }
    line(std::to_string(pick(1, 2)));
    for (int i = pick(5, 120); i > 0; --i) {
        const int kind = pick(0, 19);
        if (kind < 8) {
            line("");
        } else if (kind < 16) {
            line(std::to_string(pick(1, many_piles ? 13 : 7)));
        } else if (kind < 17) {
            line("0");
        } else if (kind < 18) {
            script += "ab\n";
        } else {
            maybe_noise();
            line(std::to_string(pick(0, 2)));
        }
    }
    return script;
}

// Records every script of the given folders with every seed, then generated
// scripts, whole and cut short. Returns the exit status of the recorder.
inline int record_program(int argc, char** argv, const char* program, RunProgram run,
                          bool many_piles, const std::vector<std::string>& script_dirs) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " SOURCE_DIR\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::uint32_t seeds[] = {1, 4242, 20261215u, 4294967295u};
    for (const auto& dir : script_dirs) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(source / dir)) {
            const auto extension = entry.path().extension();
            if (extension == "" || extension == ".in") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            for (const std::uint32_t seed : seeds) {
                record(program, run, file.filename().string(), support::read_file(file), seed);
            }
        }
    }
    std::mt19937 random(20261215u);
    for (int i = 0; i < 3000; ++i) {
        const std::string script = generated_script(random, many_piles);
        record(program, run, "generated-" + std::to_string(i), script, seeds[i % 4]);
        // The same script cut short: the end of input at every kind of read.
        record(program, run, "generated-cut-" + std::to_string(i),
               script.substr(0, script.size() * static_cast<std::size_t>(i % 7) / 7), seeds[i % 4]);
    }
    return 0;
}

} // namespace record
