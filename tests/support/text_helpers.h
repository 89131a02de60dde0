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

// The choices a menu question offers: each digit that stands alone between
// brackets ("[1]"), in the order of the text.
inline std::string offered_choices(std::string_view text) {
    std::string choices;
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        if (text[at] == '[' && text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == ']') {
            choices += text[at + 1];
        }
    }
    return choices;
}

// The words that follow ", " or ": " and begin with a capital (ASCII, or a
// Latin capital with an accent or cedilla, two bytes in UTF-8).
inline std::vector<std::string> words_capitalised_after_a_comma_or_colon(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        if ((text[at] != ',' && text[at] != ':') || text[at + 1] != ' ') {
            continue;
        }
        const std::string_view rest = text.substr(at + 2);
        const auto lead = static_cast<unsigned char>(rest[0]);
        const bool ascii_capital = lead >= 'A' && lead <= 'Z';
        // U+00C0 to U+00DE: À to Þ (but ×), as C3 80 to C3 9E.
        const bool accented_capital = lead == 0xC3 && rest.size() > 1 &&
                                      static_cast<unsigned char>(rest[1]) >= 0x80 &&
                                      static_cast<unsigned char>(rest[1]) <= 0x9E;
        if (ascii_capital || accented_capital) {
            words.emplace_back(rest.substr(0, rest.find_first_of(" [,.?:")));
        }
    }
    return words;
}

} // namespace support
