#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace support {

// Input handed out as a terminal in canonical mode hands it out: each entry
// is what one read returns. An empty entry is a Ctrl-D on an empty line: that
// read sees the end of input, and the next read goes on with the next entry.
class TypedInput : public std::streambuf {
  public:
    explicit TypedInput(std::vector<std::string> reads) : reads_(std::move(reads)) {}

  protected:
    int_type underflow() override {
        if (next_ == reads_.size()) {
            return traits_type::eof();
        }
        std::string& read = reads_[next_++];
        if (read.empty()) {
            return traits_type::eof();
        }
        setg(read.data(), read.data(), read.data() + read.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::vector<std::string> reads_;
    std::size_t next_ = 0;
};

} // namespace support
