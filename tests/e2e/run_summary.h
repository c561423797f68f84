// The driver's last words: one summary of the run (cases, passed, failed,
// skipped, time, this shard), naming every failed and skipped case, in
// place of GoogleTest's own closing lines. tools/test.sh adds up the
// shards' summaries.
#pragma once

namespace e2e {

// Hands GoogleTest's result printer to a listener that prints everything it
// prints except its closing summary, then this summary.
void replaceClosingSummary();

}  // namespace e2e
