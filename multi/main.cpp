#include "kit/random_integer.h"
#include "multi/entry.h"

#include <iostream>

int main() {
    // Off, so that the standard streams do their own buffering: the reader
    // clears the input's end-of-file before every read (a Ctrl-D at a pause
    // on a terminal ends that pause only), and over C stdio that end-of-file
    // would stay set whatever the stream's flags say.
    std::ios::sync_with_stdio(false);
    return multi::run_manypiles(std::cin, std::cout, std::cerr, kit::clock_seed());
}
