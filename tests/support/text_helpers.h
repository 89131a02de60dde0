#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace support {

inline std::string repeated(std::string_view piece, std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

inline std::string blanks(std::int64_t count) {
    return repeated(" ", count);
}

// How many times the piece stands in the text, overlaps included.
inline int occurrences(std::string_view text, std::string_view piece) {
    int count = 0;
    for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// The lines of the text, without their line feeds; the part after the last
// line feed is the last line.
inline std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace support
