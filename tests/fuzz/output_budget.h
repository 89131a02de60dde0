#pragma once

#include "tests/support/discarding_stream.h"

// A discarding stream that gives up once a run has written more than its
// budget: an input may ask for piles of millions of matches, whose drawings
// are correct but take the fuzzer's time for nothing new.
struct OutputBudgetSpent {};

class BudgetedBuffer : public support::DiscardingBuffer {
  protected:
    int_type overflow(int_type c) override {
        if (bytes() > BUDGET_BYTES) {
            throw OutputBudgetSpent{};
        }
        return support::DiscardingBuffer::overflow(c);
    }

  private:
    static constexpr std::int64_t BUDGET_BYTES = 64 << 20;
};

// Exceptions of the buffer reach the caller instead of only setting badbit.
class BudgetedStream : public std::ostream {
  public:
    BudgetedStream() : std::ostream(&buffer_) { exceptions(std::ios::badbit); }

  private:
    BudgetedBuffer buffer_;
};
