#pragma once

namespace platform::local {
class BackendStore;
}

/// Serves the backend on loopback until the process is interrupted or terminated, and prints its address on standard
/// output once it is listening. Port 0 picks a free one. Throws when the port cannot be had.
void Serve(platform::local::BackendStore& store, int port);
