#pragma once
/// How the process asks the system for memory.

namespace platform {

/// Gives every large block (a picture's pixels, a sound, a texture's copy in a software driver) its
/// own mapping, handed back to the system when freed. Left to itself the allocator raises that size
/// as big blocks come and go, and then keeps them in its heap, where pictures of the scenes left
/// behind fragment it and hold the process's memory at its peak. Called once, before the pictures.
void returnLargeBlocksToTheSystem();

} // namespace platform
