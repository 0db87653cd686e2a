// Recording the messages windows receive and the calls the layer traces.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/journal.h"

namespace quenkar::testing {

using layer::JournalEntry;

void StartJournal();  // clears what was recorded and records from now on
void StopJournal();
const std::vector<JournalEntry>& JournalEntries();
// Called for every entry while set, recording or not.
void SetJournalObserver(std::function<void(const JournalEntry&)> observer);

}  // namespace quenkar::testing
