#pragma once

#include <cerrno>
#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

namespace support {

// An output that takes its first `capacity` bytes and then fails like a full
// device.
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::size_t capacity) : capacity_(capacity) {}
    const std::string& written() const { return written_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        if (written_.size() >= capacity_) {
            errno = ENOSPC;
            return traits_type::eof();
        }
        written_ += traits_type::to_char_type(c);
        return c;
    }

  private:
    std::size_t capacity_;
    std::string written_;
};

} // namespace support
