/*
 * Keeps, for each thread, a pointer to the latest refusal's reason; the text is not copied, so it
 * must outlive later reads.
 */
#include "platform/formats/refusal.h"

namespace quenkar::layer {
namespace {

thread_local const char* lastRefusal = "";

}  // namespace

std::nullopt_t Refuse(const char* reason) {
  lastRefusal = reason;
  return std::nullopt;
}

const char* LastRefusal() {
  return lastRefusal;
}

}  // namespace quenkar::layer
