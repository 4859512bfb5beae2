// Counts every heap allocation of the game bench's process: malloc is taken over for
// the whole process (the GL driver's allocations count too), operator new apart, since
// it is what our own code allocates with. Kept in a unit of its own, as it replaces the
// C library's allocator for everything linked with it.
#pragma once
#include <cstdint>

uint64_t MallocCalls();
uint64_t NewCalls();
