// The program's random number generator: the classic linear congruential
// sequence with results 0 to 32767, so that a seed gives the same layouts on
// every platform.  Seeded from the clock at start-up and with 1 by the reset.
#include "model/model.h"

namespace {
std::uint32_t rand_next = 1;  // the generator's state; arithmetic wraps modulo 2^32
}  // namespace

int vx_rand() {
    rand_next = rand_next * 1103515245u + 12345u;
    return static_cast<int>((rand_next / 65536u) % 32768u);
}

void vx_srand(unsigned seed) {
    rand_next = seed;
}
