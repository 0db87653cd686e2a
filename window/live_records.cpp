#include "window/live_records.h"

#include <algorithm>
#include <vector>

#include "window/alignment.h"

namespace quenkar {
namespace {

// Built on first use, so it outlives every record, the global ones included.
std::vector<TWindow*>& LiveRecords() {
  static std::vector<TWindow*> records;
  return records;
}

}  // namespace

void RegisterRecord(TWindow& window) {
  LiveRecords().push_back(&window);
}

void ForgetRecord(TWindow& window) {
  std::vector<TWindow*>& records = LiveRecords();
  std::erase(records, &window);
  for (TWindow* record : records) {
    RemoveChild(*record, &window);
    if (record->Parent != &window) continue;
    record->Parent = nullptr;
    record->ParentHandle = nullptr;
  }
}

}  // namespace quenkar
