/*
 * Keeps the addresses of existing records and forms in two plain lists, without owning them.
 * Constructors add an entry and destructors remove it, so lookups by address or window handle do
 * not touch records already destroyed.
 */
#include "window/live_records.h"

#include <algorithm>
#include <vector>

#include "window/alignment.h"

namespace quenkar {
namespace {

// Built on first use, so they outlive every record, the global ones included.
std::vector<TWindow*>& LiveRecords() {
  static std::vector<TWindow*> records;
  return records;
}
std::vector<TForm*>& LiveForms() {
  static std::vector<TForm*> forms;
  return forms;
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
  // A form being destroyed has already left this list in its own destructor, so its fields are not
  // touched here.
  for (TForm* form : LiveForms()) {
    if (form->ActiveControl == &window) form->ActiveControl = nullptr;
  }
}

BOOL IsLiveRecord(const void* address) {
  return std::ranges::find(LiveRecords(), address) != LiveRecords().end() ? TRUE : FALSE;
}

TWindow* LiveRecordOfWindow(HWND window) {
  // Null is refused first, since records without a window also hold a null Handle and would match.
  if (!window) return nullptr;
  for (TWindow* record : LiveRecords()) {
    if (record->Handle == window) return record;
  }
  return nullptr;
}

void RegisterForm(TForm& form) {
  LiveForms().push_back(&form);
}

void ForgetForm(TForm& form) {
  std::erase(LiveForms(), &form);
}

}  // namespace quenkar
