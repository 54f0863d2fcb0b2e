#pragma once

namespace lks::platform {

// Every native back end's state back to a fresh start: the virtual clock at 0 with no timers, an empty
// document, page address, storage, console record, HTTP answers, host bridge, recorded sound and the
// host's settings at their defaults. Tests and tools begin with it; the page has no such state.
void resetNativeState();

}  // namespace lks::platform
