#pragma once

namespace brelko {

// Hands the memory that pictures let go leave free in the heap back to the system, which the C library
// would otherwise keep for later allocations: a picture of several megabytes often lies in the heap.
void returnFreedMemory();

} // namespace brelko
