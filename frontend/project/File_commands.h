// The file commands of the front end: a new document from the template,
// open (by the dialog or a given path), save, save under a new name, the
// save prompt asked before input would be discarded, and the splitting of
// a path. Paths use "/"; a folder ends with "/".
#pragma once

#include <cstdint>
#include <string>

#include "Frontend_hooks.h"
#include "Project_input.h"

namespace File_io {

// The window title of a document that was never saved.
inline constexpr const char* Title_untitled = "ネビラ - 無題";
// A new document is called by one word everywhere the user reads its name:
// the title, the save dialog's proposal, the run header the report pages,
// the viewer's caption and the PDF's title are made from. CP932 bytes,
// defined once where they are compiled as such (a literal here would be
// UTF-8 in the window's own code).
extern const char* const Untitled_doc_name;  // "無題.HVD"
extern const char* const Untitled_file;      // "無題.pxn"
inline constexpr const char* Template_doc = "NEWFILE.PXN";
inline constexpr const char* Open_filter =
    "ネビラ (*.pxn)|*.pxn|ｿﾙｶ２ (*.hv2)|*.hv2|ｿﾙｶ   (*.hvd)|*.hvd";
inline constexpr const char* Save_filter = "ネビラ (*.pxn)|*.pxn";

// Results of AskSaveChanges.
inline constexpr int16_t Ask_done = 0;       // nothing to save, or saved
inline constexpr int16_t Ask_not_saved = 1;  // not saved; the command goes on
inline constexpr int16_t Ask_cancel = 2;     // the command stops

// A new, untitled document from the template in the program folder, after
// the save prompt (Cancel changes nothing).
void FileNew(Project& prj, Frontend_hooks& ui);
// Whether `folder` (CP932, with or without a trailing slash) is the program
// folder or lies inside it: no document or report is proposed there.
bool In_program_folder(const Project& prj, const std::string& folder);

// Opens a document after the save prompt: mode 0 asks with the open
// dialog, any other mode opens `path`. A name ending in "pxn" (in any case)
// is a current document, any other an older one. -1 when cancelled at the
// prompt or in the dialog, otherwise 0. A document that cannot be read is
// reported and leaves the current one, its name and the recent list as
// they were.
int16_t FileOpen(Project& prj, int16_t mode, const std::string& path, Frontend_hooks& ui);

// How a save ended.
enum class Save_outcome {
    written,
    cancelled,  // the dialog or the overwrite question was cancelled
    refused,    // an input check failed or the write failed; both were reported
};

// Saves under the document's name (a new document through the save
// dialog) after the input checks. An untitled or imported document saved
// over an existing file asks before it overwrites.
Save_outcome SaveDocument(Project& prj, Frontend_hooks& ui);
// SaveDocument: true when the document was written.
bool FileSave(Project& prj, Frontend_hooks& ui);
// Saves under a name chosen in the save dialog, asking before an existing
// file is overwritten, and puts the path at the top of the recent list.
bool FileSaveAs(Project& prj, Frontend_hooks& ui);

// The save dialog proposing `default_name` in Doc_folder: the chosen full
// path, "" when cancelled; `file_title` gets the chosen name without folder.
std::string SaveDialog(const Project& prj, const std::string& default_name, Frontend_hooks& ui,
                       std::string* file_title = nullptr);

// The save dialog until the user has a path that does not exist or agrees
// to overwrite it; No to the question proposes the name again. "" when
// cancelled.
std::string SaveDialogConfirmed(const Project& prj, std::string proposed, Frontend_hooks& ui);
// The overwrite question for a file whose name without extension is `stem`.
Frontend_hooks::Answer AskOverwrite(const std::string& stem, Frontend_hooks& ui);

// The document's name as the window title shows it: the title without its
// prefix "ネビラ - ".
std::string TitleName(const Frontend_hooks& ui);

// Folder (up to and with the last "/") and name (the rest) of a path.
void SplitPath(const std::string& path, std::string& folder, std::string& name);

// When the document changed since it was read or saved: asks whether to
// save it. Yes saves it (0 when written; 1 when its dialog was cancelled;
// 2 when an input check or the write failed), No gives 1, Cancel 2.
int16_t AskSaveChanges(Project& prj, Frontend_hooks& ui);

}  // namespace File_io
