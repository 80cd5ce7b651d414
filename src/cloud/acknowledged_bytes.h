// What a TCP peer has acknowledged, from the kernel. Apart from the rest of the server, as the
// kernel's own description of a connection conflicts with the C library's older one.
#pragma once

#include <cstdint>

namespace vigil::cloud {

// The bytes of all that was sent on `socket` that its peer has acknowledged; 0 when the kernel
// does not tell.
uint64_t acknowledgedBytes(int socket);

}  // namespace vigil::cloud
