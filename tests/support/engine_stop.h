// The engines' fatal stop caught in the test process, for reading thousands
// of damaged files through a reader without a process each.
//
// A test program that uses it compiles engine_stop_seam.inc into one of its
// own sources: its err_stop replaces the engine shell's (the shell's object
// is then never linked in) and behaves exactly like it - the caption and the
// message to stderr, exit code 1 - so the death tests of the program still
// see the engine's stop; only inside read_catching_stop does it throw the
// message instead.
#pragma once

#include <functional>
#include <string>

#include "mutator.h"

namespace tqr::test {

// What err_stop throws inside read_catching_stop: the message as the engine
// gives it (CP932).
struct EngineStop {
    std::string message;
};

// True while read_catching_stop runs.
bool stop_throws();

// Runs `read`: accepted when it returns, refused with the message (UTF-8)
// when it stops through err_stop. A reader that leaves a file open behind a
// stop is reported as accepted with bad values, so judge_in_process counts it.
InProcessResult read_catching_stop(const std::function<void()>& read);

}  // namespace tqr::test
