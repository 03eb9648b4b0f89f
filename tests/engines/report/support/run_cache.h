// Calculation runs of the tests' kept documents, made once for every test
// program of a build: a whole run takes seconds under the sanitizers, and
// the report's tests run the same few samples in many processes. The first
// process that needs a document's run makes it into a cache folder of the
// build (each document under a lock of its own, so that parallel test
// programs wait for it rather than make it twice); every later run of the
// same document is a fresh copy of that folder.
#pragma once

#include <string>

#include "test_support.h"

namespace report_test {

// Whether the document at `path` is one of the tree's own (samples/ or
// tests/fixtures/), read as it stands: only those runs are shared. A test
// that edits a document writes it into a folder of its own.
bool is_kept_document(const std::string& path);

// The key of a run: the document's bytes and file name, and the size and
// change time of every program and data file a run's folder is given.
// Any rebuilt program or changed data file gives a new key.
std::string run_key(const std::string& document_path);

// The cache entry of one document, held under its lock from construction
// to destruction.
class CachedRun {
public:
    explicit CachedRun(const std::string& document_path);
    ~CachedRun();
    CachedRun(const CachedRun&) = delete;
    CachedRun& operator=(const CachedRun&) = delete;

    // Copies the finished run into `folder` (which holds the programs
    // already) and gives its exit code and output; false when there is no
    // finished run of this key yet.
    bool fill(const tqr::test::ProgramFolder& folder, tqr::test::ProgramFolder::Run* run) const;
    // Publishes the run just made in `folder` (entries of other keys of the
    // document go). A run ended by a signal is not kept: it need not end the
    // same way again.
    void keep(const tqr::test::ProgramFolder& folder, const tqr::test::ProgramFolder::Run& run) const;

private:
    std::string name_;   // the document's file name
    std::string entry_;  // the folder of this key's finished run
    int lock_fd_ = -1;
};

// Appends a line to the cache's log ("made", "reused" or "own" and the
// document): the count of whole runs a test session made.
void log_run(const std::string& what, const std::string& document_path);

}  // namespace report_test
