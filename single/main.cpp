/*
 * Starts the single-pile program on the standard streams with a clock-based seed.
 */
#include "entry.h"
#include "random_integer.h"

#include <iostream>

int main() {
    // Lets the standard streams run without synchronising with C stdio.
    std::ios::sync_with_stdio(false);
    // run_onepile's exit status becomes the process's.
    return run_onepile(std::cin, std::cout, clock_seed(32));
}
