// How long and from which seed the soak tests run. `./dev soak` sets the variables.
#pragma once

#include <cstdlib>

namespace soak {

/// The ordinary test run takes the brief amount.
inline int Amount(int brief, int full) {
    return std::getenv("ZORUI_SOAK_FULL") ? full : brief;
}

inline unsigned Seed() {
    const char* seed = std::getenv("ZORUI_SOAK_SEED");
    return seed ? static_cast<unsigned>(std::atoi(seed)) : 1;
}

} // namespace soak
