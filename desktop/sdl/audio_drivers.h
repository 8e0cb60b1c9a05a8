#pragma once

#include <functional>
#include <span>
#include <vector>

namespace brelko {

// Reads an environment variable: null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The SDL audio drivers to try for an output's drivers, in order. The user's SDL_AUDIODRIVER replaces
// them; an empty list leaves the choice to SDL (a single null). PipeWire is tried only when its daemon's
// socket exists: the library alone, installed without the daemon, prints its missing configuration on
// every try.
std::vector<const char*> audioDriversFor(std::span<const char* const> drivers, const EnvironmentLookup& env);

} // namespace brelko
