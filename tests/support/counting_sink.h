#pragma once

#include <algorithm>
#include <cstdint>
#include <streambuf>
#include <string>

namespace support {

// Drops what is written but counts the bytes and the calls that brought them,
// and keeps the last bytes for a look at how the output ended.
class CountingSink : public std::streambuf {
  public:
    std::int64_t bytes = 0;
    std::int64_t calls = 0;
    std::string tail;

  protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        bytes += size;
        ++calls;
        const auto kept = std::min<std::streamsize>(size, TAIL_BYTES);
        tail.append(data + (size - kept), static_cast<std::size_t>(kept));
        if (tail.size() > 2 * TAIL_BYTES) {
            tail.erase(0, tail.size() - TAIL_BYTES);
        }
        return size;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            const char byte = traits_type::to_char_type(c);
            xsputn(&byte, 1);
        }
        return traits_type::not_eof(c);
    }

  private:
    static constexpr std::size_t TAIL_BYTES = 4096;
};

} // namespace support
