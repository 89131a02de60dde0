#pragma once

#include <cstdint>
#include <ostream>
#include <streambuf>

namespace support {

// Takes bytes into a put area like a real stream buffer and drops them,
// counting them, each time the area is full: every byte is still copied once,
// so writing to it costs what writing to a buffered file costs, without the
// file.
class DiscardingBuffer : public std::streambuf {
  public:
    DiscardingBuffer() { setp(area_, area_ + sizeof area_); }
    std::int64_t bytes() const { return dropped_ + (pptr() - pbase()); }

  protected:
    int_type overflow(int_type c) override {
        dropped_ += pptr() - pbase();
        setp(area_, area_ + sizeof area_);
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

  private:
    char area_[65536];
    std::int64_t dropped_ = 0;
};

class DiscardingStream : public std::ostream {
  public:
    DiscardingStream() : std::ostream(&buffer_) {}
    std::int64_t bytes() const { return buffer_.bytes(); }

  private:
    DiscardingBuffer buffer_;
};

} // namespace support
