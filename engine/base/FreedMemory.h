#pragma once
// What the process does with memory it has freed. The C library keeps freed memory for the next
// allocation; that is right within a scene, but after a scene change the middle of the heap holds
// the old scene's leftovers, which the next scene may never ask for again. A phone counts them
// against the game, so at a scene change they go back to the system.
//
//   stage::keepLargeBlocksApart();          // once, before pictures are decoded
//   stage::giveFreedMemoryBack();           // after a scene has gone
namespace stage {

// Large blocks (pictures, the driver's copies of them) get mappings of their own, returned to the
// system as soon as they are freed, instead of places in the heap.
void keepLargeBlocksApart();

// Returns the freed pages of every heap to the system (a no-op where the C library has no such call).
void giveFreedMemoryBack();

}  // namespace stage
