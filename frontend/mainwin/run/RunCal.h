// The calculation run: clear the previous run's outputs, write the
// calculation input and the run header, start the four engines in turn and
// then the DXF converter. The window side (screen store, input checks, save
// offer, progress window, results window) is reached through RunHost, so
// the menu command and the command-line run are one code path.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace RunCal {

class RunHost {
public:
    virtual ~RunHost() = default;
    // Compares the shown screen with the record and stores it.
    virtual void Screen_store_current() = 0;
    // 1 when an input error was shown.
    virtual int CheckInputs() = 0;
    // 2 cancels the run.
    virtual int AskSaveChanges() = 0;
    // Writes the calculation input to `path`; false when it failed (the
    // writer has reported why).
    virtual bool WriteCalcInput(const std::string& path) = 0;
    // The document's file name without folder; empty for a document never saved.
    virtual std::string Doc_name() = 0;
    virtual void Clear_changed_calc() = 0;
    // Progress window and main window.
    virtual void Show_progress(const std::string& label) = 0;
    virtual void Set_progress(const std::string& label) = 0;
    virtual void Close_progress() = 0;
    // Shows what a program wrote to stderr, or why it could not run, in a
    // message box captioned "error".
    virtual void Show_error(const std::string& text) = 0;
    // Opens the results window after a complete run.
    virtual void Show_results() = 0;
};

// Patterns of the previous run's outputs, deleted in this order.
extern const std::vector<std::string> kOldOutputs;

// "CAL_DATA" line: the name less its extension with the dot; "UNTITLED" for
// a document never saved.
std::string CalDataName(const std::string& doc_name);

// "TIMEDATE" lines for a local time: "yy/mm/dd" and "hh:nn:ss".
std::vector<std::string> TimeDateLines(const std::tm& local);

struct ShellResult {
    int exit_code = -1;
    std::string message;  // what the program wrote to stderr, or why it did not start
};

// Starts a program of the program folder by bare name in the current folder
// and waits for it.
ShellResult Shell_wait(const std::string& command);

enum class RunEnd { Checked, Cancelled, EngineStopped, ConverterFailed, Complete, SetupFailed };

// The whole run, in the program folder `folder`.
RunEnd mnuRunCal_Click(RunHost& host, const std::string& folder);

}  // namespace RunCal
