#include "platform/core/caller_memory.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quenkar::layer {

// The kernel does the copy, so an unmapped or read-only address is an EFAULT, not a crash.
bool CopyToCaller(void* to, const void* from, std::size_t size) {
  if (size == 0) return true;
  if (IsIntegerAddress(to)) return false;
  const iovec local{const_cast<void*>(from), size};
  const iovec remote{to, size};
  const ssize_t written = process_vm_writev(getpid(), &local, 1, &remote, 1, 0);
  if (written >= 0) return std::size_t(written) == size;
  if (errno != ENOSYS && errno != EPERM) return false;
  std::memcpy(to, from, size);  // a sandbox refuses the call itself: the caller is trusted
  return true;
}

}  // namespace quenkar::layer
