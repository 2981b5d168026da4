#pragma once

namespace kavanti {

/// Pictures come and go in blocks of tens of kilobytes to megabytes. The C library would otherwise
/// take them from its heap once a few have been freed, and keep the memory when they are dropped;
/// this makes each come from the system and go back to it. To be called first in main.
void returnLargeBlocksToTheSystem();

/// Hands the free memory that the C library still holds back to the system, as after a screen
/// has gone or a few threads have drawn.
void returnFreedMemory();

} // namespace kavanti
