// CP932 text files with CR LF line ends, and the case-insensitive file names
// of the program folder. Every text file the system reads or writes goes
// through here, so that the rest of the code can use stdio as on the
// original platform: a stream opened in text mode turns "\n" into CR LF when
// writing and drops a CR standing before a LF when reading.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tqr::text {

struct EncodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// True for a byte that opens a two-byte CP932 character.
inline bool cp932_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Converts between CP932 bytes and UTF-8. Bytes that are not valid in the
// source encoding raise EncodingError naming the byte offset; nothing is
// silently dropped.
std::string cp932_to_utf8(std::string_view cp932);
std::string utf8_to_cp932(std::string_view utf8);

// The same conversion for messages: never throws, shows an invalid byte as
// "\xNN" so a message always reaches the user.
std::string cp932_to_utf8_lossy(std::string_view cp932);

// A UTF-8 message (what a program wrote to stderr, a file name in a
// message) as CP932 text: never throws; a character that CP932 cannot hold,
// or a byte that is not UTF-8, shows as "?".
std::string utf8_to_cp932_lossy(std::string_view utf8);

// The longest start of CP932 text that has at most `max_bytes` bytes and
// does not end inside a two-byte character.
std::string_view cut_cp932(std::string_view cp932, size_t max_bytes);

// A name of the file system (UTF-8, as folders and file dialogs give it) as
// the system's own text (CP932), for everything that prints a name: the
// run header, the report, the window title. With `max_bytes` > 0 the text
// is cut to at most that many bytes on a character boundary. False when the
// name has no CP932 form (a character CP932 cannot hold, or bytes that are
// not UTF-8); `bad`, when given, then names the first such character
// ("U+1F600", or "0xFF" for a stray byte).
bool fs_name_to_cp932(std::string_view fs_name, size_t max_bytes, std::string* cp932, std::string* bad = nullptr);

// Paths are CP932 text like every other string of the system; the functions
// below turn them into the file system's UTF-8 names where they open, write,
// list or delete a file (a path that is not valid CP932 is used unchanged).
// A file whose name has no CP932 form is never found by them.

// The path of an existing file whose name matches the last part of `path`
// without regard to case, in the folder that `path` names (the current
// folder for a bare name). An exact match wins. Empty when there is none.
std::string find_name(const std::string& path);

// The path a write should use: an existing file matching without regard to
// case, else `path` as spelt.
std::string name_for_write(const std::string& path);

// Opens a file as fopen would, with the name rules above.
//  "r", "rt"       text read: CR before LF dropped
//  "w", "wt"       text write: LF written as CR LF
//  "a", "at"       text append: LF written as CR LF
//  any mode with 'b' is binary (record files), otherwise as fopen.
// The programs write their outputs in the program folder by bare name: a
// write never goes through a symbolic link there, which could send the
// output anywhere. A link of that name is replaced by a new file of the
// folder (appending then starts the new file).
// Returns nullptr with errno set when the file cannot be opened; a folder
// of the name is no file to read (EISDIR).
FILE* open(const std::string& path, const char* mode);

// Closes every text-mode stream that `open` gave and that is still open: for
// a program that ends part way through its work.
void close_open_streams();

// Deletes every file of `folder` whose name matches the shell pattern
// (for example "*.sik") without regard to case. Returns the number deleted.
int delete_pattern(const std::string& folder, const std::string& pattern);

// Writes `bytes` (already CP932 with CR LF) to `path` through a temporary
// file in the same folder renamed over the target, so a failed write leaves
// the previous file intact. Uses the case-insensitive write name. A
// symbolic link is followed and its target replaced (the link stays a
// link); the new file keeps the mode and, where the user may set it, the
// owner and group of the file it replaces. A read-only file (no write
// permission for the user, or no write bit at all) is not replaced.
// On failure returns false and sets `error` to a Japanese message (CP932)
// naming the file.
bool write_file_atomic(const std::string& path, std::string_view bytes, std::string* error);

// The same for an output of a run in the program folder: a symbolic link of
// that name is not followed but replaced by the new file (the rename goes
// over the link itself), so nothing is written outside the folder.
bool write_output_atomic(const std::string& path, std::string_view bytes, std::string* error);

// A save reaches the disk before its rename and, by itself, syncs the folder
// entry of the rename after it. A calculation run saves many files into its
// one program folder, where a sync of the folder after each would cost as
// much as the save: while an object of this class lives, each save still
// syncs its file before the rename, and the folders renamed into are synced
// once, when the object ends or Sync() is called. Objects may nest; the
// outermost one syncs.
class Folder_sync_batch {
public:
    Folder_sync_batch();
    ~Folder_sync_batch();
    Folder_sync_batch(const Folder_sync_batch&) = delete;
    Folder_sync_batch& operator=(const Folder_sync_batch&) = delete;
    // Syncs the folders renamed into so far (by any batch of the process).
    static void Sync();
};

// For a program of a run that the run started (an engine, the converter):
// the rest of the process syncs no folder after a rename, because the run
// syncs its program folder once after its last program has ended (and a
// run that stops syncs it too). A program started alone never calls it.
void leave_folder_syncs_to_run();

// Why a call on a file failed, in the user's words (CP932): the common
// errno values in Japanese, any other by its symbolic name ("EXDEV").
std::string errno_text(int e);

// `text` with each bare CR (one not followed by a line feed) turned into a
// line feed: a message's lines as a terminal or a log shows them.
std::string cr_lines_to_lf(std::string text);

// Reads a whole text file into lines without their line ends (a CR before
// the LF is dropped; a last line without LF counts). False when the file
// cannot be opened.
bool read_lines(const std::string& path, std::vector<std::string>* lines);

// Reads a whole file's bytes. False when it cannot be opened.
bool read_bytes(const std::string& path, std::string* bytes);

}  // namespace tqr::text
