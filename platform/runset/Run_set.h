// The finished mark of a calculation run, "TQR_RUN.END" in the program
// folder: which documents one run wrote, each with its size and a digest of
// its bytes, and whether the run ended well.
//
// The run replaces the mark by an unfinished one before it deletes or writes
// anything, each engine drops the entries of the outputs it is about to
// replace before its first rename and records them after its last, and the
// run marks the set finished after its last program. So a run killed at any
// point, an engine killed inside its commit, or an engine run alone after
// the run leaves a mark that does not vouch for the folder's documents, and
// every reader can say which document is missing or not of that run.
//
// A run of this version also says in its run header (TIMEDATE, after the
// date and time lines) that its set goes with a mark, so a set whose mark
// was removed is refused too. A folder whose run header says nothing of a
// mark holds a set that no run of this version made (an older version's
// results, a hand-made set): readers read it as its format allows, and the
// one thing that format gives to check is the run's stamp that every
// document carries on its second line, the same in all of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Run_set {

constexpr const char* MARK = "TQR_RUN.END";

// Every output any engine of the run writes, whatever the design: the run
// deletes them before it starts (so no file of another design's run stays
// beside this run's), and every file of the folder that matches one of
// these belongs to a run. The run's mark lists those the run wrote.
extern const std::vector<std::string> RUN_OUTPUTS;

// What the run itself writes before its engines (their inputs): recorded in
// the mark with the outputs when the run finishes, never deleted.
extern const std::vector<std::string> RUN_FILES;

// The run header the report generator reads the run's date and time from;
// a run of this version adds MARK as its third line.
constexpr const char* RUN_HEADER = "TIMEDATE";

// Whether `folder` holds a set of this version: it has a mark, or its run
// header says that a mark goes with it.
bool Of_this_version(const std::string& folder);

// Whether a reader may take `folder` for a set of the older version, and
// read it as that version's format allows (a result file that version
// never wrote is then no loss): no mark, a run header of that version's
// form, no file that only this version writes, and every document with the
// run header's stamp. The whole-set readers ask the same of it (see
// Finished_problems), so no two readers of one folder disagree.
bool Read_as_older(const std::string& folder);

struct Entry {
    std::string name;  // as the folder spells it
    std::uint64_t size = 0;
    std::string digest;  // 16 hexadecimal digits
};

struct Mark {
    bool present = false;    // the folder has a mark
    bool readable = true;    // the mark is in the form this file gives
    bool finished = false;   // the run ended well and wrote it last
    std::vector<Entry> entries;
};

// The mark of `folder` (the current folder for "." ).
Mark Read(const std::string& folder);

// Writes the mark whole or not at all. False with a message (CP932).
bool Write(const std::string& folder, const Mark& mark, std::string* error);

// The entry of a file of `folder` as it is now; false when it cannot be read.
bool Entry_of(const std::string& folder, const std::string& name, Entry* out);

// The run's first step: an unfinished mark without documents.
bool Begin_run(const std::string& folder, std::string* error);

// The run's last step: every document of the run recorded as it is and the
// set marked finished. False with a message (CP932) when a recorded document
// is gone or changed since its engine recorded it.
bool Finish_run(const std::string& folder, std::string* error);

// An engine's commit, before its first rename or deletion: the mark no
// longer vouches for the names it replaces nor for what the patterns
// delete, and the set is unfinished. Nothing happens without a mark.
bool Begin_change(const std::string& folder, const std::vector<std::string>& names,
                  const std::vector<std::string>& patterns, std::string* error);

// An engine's commit, after its last rename: its outputs recorded as they
// now are. Nothing happens without a mark.
bool Record(const std::string& folder, const std::vector<std::string>& names, std::string* error);

// What keeps the documents of `folder` from being the whole set of one
// finished run: one message (CP932) a fault, naming the file, what is
// wrong with the set as a whole first; empty when the set is whole. In a
// folder without a mark or a run header naming one, the set is whole only
// as the older version leaves it: its run header there and in that
// version's form, its result-case file there, each document with the run
// header's stamp, and no file that
// only this version writes (that is a set of this version, its mark lost).
std::vector<std::string> Finished_problems(const std::string& folder);

// The same check for the files of one chapter (its document and the
// templates and figures it places): what keeps them from being whole
// documents of one finished run.
std::vector<std::string> Finished_problems_of(const std::string& folder, const std::vector<std::string>& names);

// What keeps one file that an engine reads from being as the mark records
// it, when it is a run's output (an earlier engine's, or an earlier run's)
// or one of the run's own inputs that a finished run recorded: empty when it
// is, when it is neither, or in a folder of an older version. `kind` names
// the file in the message.
std::string Read_problem(const std::string& folder, const std::string& name, const std::string& kind);

// What keeps the files of `folder` that match `patterns` from being whole
// outputs of the engine that wrote them (the run need not have finished):
// for an engine of the run that reads an earlier engine's outputs. `kind`
// names the files in the messages ("計算結果ファイル"). Empty when they are
// whole; in a folder of the older version, when each document among them
// carries its run header's stamp.
// `own` are the reader's own outputs among them, which it replaces.
std::vector<std::string> Committed_problems(const std::string& folder, const std::vector<std::string>& patterns,
                                            const std::vector<std::string>& own, const std::string& kind);

// The messages as one text, one a line.
std::string Joined(const std::vector<std::string>& problems);

// The messages as a refusal shows them: a few one a line, then `reason`
// (what the reader asks of the user, when it has one); many (a killed run
// leaves hundreds of documents not of a finished run) as their count and
// the reason (without one, the first message: what is wrong with the set as
// a whole), then the first LISTED of the rest and how many more there are.
constexpr size_t LISTED = 10;
std::string Summary(const std::vector<std::string>& problems, const std::string& reason = {});

}  // namespace Run_set
