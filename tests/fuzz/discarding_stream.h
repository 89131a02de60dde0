#pragma once

#include <ostream>
#include <streambuf>

// An output stream that drops every byte, so that a whole game can be run
// for its effects on the program's state alone.
class DiscardingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

class DiscardingStream : public std::ostream {
  public:
    DiscardingStream() : std::ostream(&buffer_) {}

  private:
    DiscardingBuffer buffer_;
};
