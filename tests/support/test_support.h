// Shared test fixtures: a fresh temporary program folder with copies of the
// built programs, running a program there, and small file helpers.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tqr::test {

// A temporary folder removed at destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    int owner_ = 0;  // the process that made it
};

// The window's single-instance lock (XDG_RUNTIME_DIR) and its settings
// (XDG_CONFIG_HOME, with the program's own folder) made private under
// `home`, so a test window neither meets another instance nor reads or
// writes the user's recent-file list. The user's documents folder
// (XDG_DOCUMENTS_DIR of the desktop's user-dirs.dirs) is home/Documents.
void use_own_desktop_folders(const TempFolder& home);
// The documents folder that use_own_desktop_folders names, with a slash.
std::string own_documents_folder(const TempFolder& home);

// A temporary program folder: programs copied in from the build's program
// folder (they make the folder of their own executable current), data files
// copied on request.
class ProgramFolder : public TempFolder {
public:
    // Puts each named program of the build's program folder in (a hard link
    // where the two share a file system, else a copy).
    void add_program(const std::string& name);
    // Copies a file of the build's program folder (an installed data file).
    void add_data(const std::string& name);
    // Copies every installed data file of the build's program folder
    // (everything that is not an executable).
    void add_all_data();

    struct Run {
        int exit_code = -1;
        std::string out;  // stdout, as written
        std::string err;  // stderr, as written (UTF-8)
    };
    // Runs a program copied into this folder and waits for it.
    Run run(const std::string& name, const std::vector<std::string>& args = {}) const;
};

// The build's program folder.
std::string build_program_folder();

// A project document of the tests: a bare file name is a bundled sample
// ("SAMPLE.pxn", in samples/), a name with a folder a path below the source
// folder ("tests/fixtures/documents/<name>.pxn", the documents kept for the
// paths and numbers the samples no longer reach); an absolute path is taken
// as it stands.
std::string document_path(const std::string& name);

// File helpers: bytes in and out, exactly.
void write_bytes(const std::string& path, const std::string& bytes);
std::string read_bytes(const std::string& path);

// The run's files that a test has written into `folder`, marked as a
// calculation run of this version leaves them when it ends well (its
// finished mark records each as it is now): for readers of the whole set.
void mark_finished_run(const std::string& folder);
bool exists(const std::string& path);
// The lines of a text that ends each with CR LF (a last line without one is
// left out), and lines joined back with CR LF after each.
std::vector<std::string> lines_of_crlf_text(const std::string& bytes);
std::string crlf_text_of_lines(const std::vector<std::string>& lines);

// The blank-separated words of a result-file line read as numbers (strtod:
// a word that is not a number reads as 0), for picking values out of a line
// by position.
std::vector<double> reals(const std::string& line);

// Runs `body` in a forked child that holds none of the privileges that
// override file modes (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER),
// so that a read-only folder refuses root's writes as it refuses any other
// user's: CI runs the tests as root. The body's assertions work as usual;
// their failures are printed by the child. Returns an empty string when the
// body ran and passed, else why not (the privileges could not be dropped, an
// assertion failed, the child died). Objects the body changes stay changed
// in the child only.
std::string run_without_file_privileges(const std::function<void()>& body);

// Tests are compiled with the CP932 execution charset, so "帳票" is already
// CP932 bytes. A u8"..." literal stays UTF-8: this turns it into a
// std::string, for comparing with what a program wrote to stderr.
std::string u8s(const char8_t* utf8);

}  // namespace tqr::test
