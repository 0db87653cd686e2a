/*
 * Controls the journal held in the process state: starting empties it, while stopping keeps its
 * entries readable.
 */
#include "platform/testing/journal.h"

#include "platform/core/process.h"

namespace quenkar::testing {

void StartJournal() {
  auto& journal = layer::GetProcess().journal;
  journal.entries.clear();
  journal.recording = true;
}

void StopJournal() {
  layer::GetProcess().journal.recording = false;
}

const std::vector<JournalEntry>& JournalEntries() {
  // This refers to the live vector, so copy entries that must outlast the next StartJournal.
  return layer::GetProcess().journal.entries;
}

void SetJournalObserver(std::function<void(const JournalEntry&)> observer) {
  layer::GetProcess().journal.observer = std::move(observer);
}

}  // namespace quenkar::testing
