// The file commands and the recent-file list against a recording window:
// every flow and cancel path of New, Open, Save and Save As, the save
// prompt, and the list kept in a settings file of a temporary folder.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "Default_input.h"
#include "File_commands.h"
#include "File_io.h"
#include "Recent_files.h"
#include "test_records.h"
#include "test_support.h"
#include "window_double.h"

using Answer = Frontend_hooks::Answer;
using tqr::test::exists;
using tqr::test::read_bytes;
using tqr::test::TempFolder;
using tqr::test::write_bytes;

namespace {

// The exact wording of the save prompt. It is compared as a whole string, so a change of the text
// in the commands has to be made here too.
const std::string Save_question = "データは更新されています。保存しますか？";

// Serialises a project in memory. The tests use it both to make document files and to compare two
// projects over everything that is written, not just the title. A failed build is recorded with
// its error text, and the caller still gets whatever bytes there are.
std::string build(const Project& prj) {
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << error;
    return bytes;
}

// A program folder with the template, a folder of documents and a
// settings file of its own; the front end just started with a new document.
struct Desk {
    tqr::test::ProgramFolder prog;
    TempFolder docs, home;
    Project prj;
    Window_double ui;

    // FileNew comes last because it relies on the fields set before it: the program folder for the
    // template and Docs_home for the folder of the new document. Every test thus begins with an
    // untitled, unchanged document.
    Desk() {
        prog.add_data("NEWFILE.PXN");
        prj.Prog_path = prog.path();
        // The PXN_SI folder is not made here, so the first entry stored in the recent list also
        // shows that the settings store creates missing folders.
        prj.Settings_file = home.path() + "/PXN_SI/PXN_SI.conf";
        prj.Ver_num = 10110;
        prj.Docs_home = docs.path() + "/";
        File_io::FileNew(prj, ui);
    }
    std::string doc(const std::string& name) const { return docs.file(name); }
    // A valid document whose project title is `title`.
    void write_doc(const std::string& name, const std::string& title) const {
        // A project of its own, so that writing a file does not disturb the document open on the
        // desk. It starts from the default input because build() has to accept it.
        Project p;
        p.inp = Default_input();
        p.inp.Project_title = title;
        p.Ver_num = 10110;
        write_bytes(doc(name), build(p));
    }
    // Reads the list back from the settings file and not from the menu, so it shows what was
    // really stored. Each element is "key=value" in file order, which lets one comparison check
    // the number, the order and the paths.
    std::vector<std::string> recent() const {
        std::vector<std::string> out;
        for (const auto& [key, value] : File_io::Settings_store(prj.Settings_file).GetAllSettings("Recent Files")) {
            out.push_back(key + "=" + value);
        }
        return out;
    }
    // The user edits a screen.
    void edit(const std::string& title) {
        // The title is the mark by which the tests tell which document is in memory or on disk.
        prj.inp.Project_title = title;
        // The flag has to be set by hand as well: without it the commands treat the document as
        // unchanged and ask nothing.
        prj.Changed_save = Flag_true;
    }
};

}  // namespace

TEST(SplitPath, FolderAndName) {
    struct Case {
        const char *path, *folder, *name;
    };
    // The cut is after the last slash and the slash stays with the folder, so folder + name gives
    // the path back: "/a/b.pxn" becomes "/a/" and "b.pxn". A path without a slash is all name, and
    // one ending in a slash is all folder.
    for (const Case& c : {Case{"/a/b.pxn", "/a/", "b.pxn"}, Case{"b.pxn", "", "b.pxn"}, Case{"", "", ""},
                          Case{"/b.pxn", "/", "b.pxn"}, Case{"/a/", "/a/", ""}}) {
        // Non-empty start values show that both outputs are overwritten even when their part of
        // the path is empty.
        std::string folder = "x", name = "y";
        File_io::SplitPath(c.path, folder, name);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

TEST(FileCommands, NewDocumentFromTheTemplate) {
    Desk d;
    EXPECT_EQ(d.ui.window_title, "ネビラ - 無題");
    // One word for a new document; its dialogs open in the user's documents
    // folder, never among the program's files.
    EXPECT_EQ(d.prj.Doc_name, "無題.HVD");
    EXPECT_EQ(d.prj.Doc_folder, d.docs.path() + "/");
    EXPECT_EQ(d.prj.Changed_save, 0);
    EXPECT_TRUE(d.ui.questions.empty());
    Project tmpl;
    tmpl.inp = Default_input();
    tmpl.Ver_num = 10110;
    EXPECT_EQ(d.prj.inp.Project_title, tmpl.inp.Project_title);
    // Comparing the serialised bytes covers every value the file format holds, where the title
    // alone could agree by chance.
    EXPECT_EQ(build(d.prj), build(tmpl));
}

TEST(FileCommands, NoQuestionWithoutChanges) {
    Desk d;
    d.write_doc("plan.pxn", "計画");
    EXPECT_EQ(File_io::AskSaveChanges(d.prj, d.ui), File_io::Ask_done);
    // With 1 as the second argument the path passed in is opened; with 0, as in
    // OpenByDialogAndByPath, the dialog supplies it.
    EXPECT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.pxn"), d.ui), 0);
    // This second New also shows that opening a current-format file leaves Changed_save clear;
    // otherwise a question would be recorded.
    File_io::FileNew(d.prj, d.ui);
    EXPECT_TRUE(d.ui.questions.empty());
    EXPECT_TRUE(d.ui.dialogs.empty());
}

TEST(FileCommands, SavePromptAnswers) {
    // Cancel: New and Open stop and nothing changes.
    {
        Desk d;
        d.write_doc("plan.pxn", "計画");
        d.edit("編集中");
        // No answer is queued, and this block relies on the window double then answering Cancel,
        // once for New and once for Open.
        File_io::FileNew(d.prj, d.ui);
        EXPECT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.pxn"), d.ui), -1);
        // A fatal check, because the lines below index into the list.
        ASSERT_EQ(d.ui.questions.size(), 2u);
        EXPECT_EQ(d.ui.questions[0].text, Save_question);
        EXPECT_EQ(d.ui.questions[0].caption, "保存確認");
        EXPECT_EQ(d.prj.inp.Project_title, "編集中");
        EXPECT_EQ(d.prj.Changed_save, Flag_true);
        EXPECT_EQ(d.prj.Doc_name, "無題.HVD");
        EXPECT_TRUE(d.recent().empty());
    }
    // No: the command goes on and the edits are discarded.
    {
        Desk d;
        d.edit("編集中");
        d.ui.answers = {Answer::no};
        File_io::FileNew(d.prj, d.ui);
        EXPECT_NE(d.prj.inp.Project_title, "編集中");
        EXPECT_EQ(d.prj.Changed_save, 0);
    }
    // Yes on an untitled document and Cancel in the save dialog: nothing is
    // written and the new document replaces the edited one.
    {
        Desk d;
        d.edit("編集中");
        d.ui.answers = {Answer::yes};
        d.ui.choices = {std::nullopt};
        File_io::FileNew(d.prj, d.ui);
        ASSERT_EQ(d.ui.dialogs.size(), 1u);
        EXPECT_TRUE(d.ui.dialogs[0].save);
        // The proposal ends in .pxn although the internal name of a new document is 無題.HVD: a save
        // always offers the current format.
        EXPECT_EQ(d.ui.dialogs[0].settings.file_name, "無題.pxn");
        EXPECT_EQ(d.ui.dialogs[0].settings.filter, "ネビラ (*.pxn)|*.pxn");
        EXPECT_EQ(d.ui.dialogs[0].settings.folder, d.docs.path() + "/");
        EXPECT_NE(d.prj.inp.Project_title, "編集中");
    }
    // Yes while an input check fails: the check's message, and the command stops.
    {
        Desk d;
        d.write_doc("plan.pxn", "計画");
        d.edit("編集中");
        // A value the input check refuses. The check runs before the save dialog, so no dialog
        // appears even though the document is untitled.
        d.prj.inp.Pile_rows = 3;
        // One Yes for each command: the refused save leaves the document marked as changed, so
        // Open asks again after New has stopped.
        d.ui.answers = {Answer::yes, Answer::yes};
        File_io::FileNew(d.prj, d.ui);
        EXPECT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.pxn"), d.ui), -1);
        EXPECT_EQ(d.ui.boxes.size(), 2u);  // one check message per command
        EXPECT_TRUE(d.ui.dialogs.empty());
        EXPECT_EQ(d.prj.inp.Project_title, "編集中");
    }
    // Yes on a named document saves it and the command goes on.
    {
        Desk d;
        d.write_doc("plan.pxn", "計画");
        // Opening gives the document a name and folder, so the Yes below can save without a
        // dialog.
        ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.pxn"), d.ui), 0);
        d.edit("編集済み");
        d.ui.answers = {Answer::yes};
        File_io::FileNew(d.prj, d.ui);
        EXPECT_TRUE(d.ui.boxes.empty());
        Project back;
        // The file is read into a separate project, so the check sees the disk and not the memory
        // of the desk. Doc_name is set before the call, as in every direct read in these tests.
        back.Doc_name = "plan.pxn";
        Recording_hooks quiet;
        ASSERT_TRUE(File_io::ReadDocument(back, d.doc("plan.pxn"), quiet));
        EXPECT_EQ(back.inp.Project_title, "編集済み");
        EXPECT_EQ(d.ui.window_title, "ネビラ - 無題");
    }
}

TEST(FileCommands, OpenByDialogAndByPath) {
    Desk d;
    d.write_doc("plan.pxn", "計画");
    d.prj.Doc_folder = d.docs.path() + "/";
    // Cancelled in the dialog.
    d.ui.choices = {std::nullopt};
    // -1 tells the caller that the user cancelled, here in the dialog and elsewhere at the save
    // prompt.
    EXPECT_EQ(File_io::FileOpen(d.prj, 0, "", d.ui), -1);
    ASSERT_EQ(d.ui.dialogs.size(), 1u);
    EXPECT_FALSE(d.ui.dialogs[0].save);
    // Open proposes no file name, while the save dialogs propose the current one.
    EXPECT_EQ(d.ui.dialogs[0].settings.file_name, "");
    EXPECT_EQ(d.ui.dialogs[0].settings.filter, "ネビラ (*.pxn)|*.pxn|ｿﾙｶ２ (*.hv2)|*.hv2|ｿﾙｶ   (*.hvd)|*.hvd");
    EXPECT_EQ(d.ui.dialogs[0].settings.folder, d.docs.path() + "/");
    EXPECT_EQ(d.ui.window_title, "ネビラ - 無題");
    // Chosen.
    d.ui.choices = {d.doc("plan.pxn")};
    EXPECT_EQ(File_io::FileOpen(d.prj, 0, "", d.ui), 0);
    EXPECT_EQ(d.prj.inp.Project_title, "計画");
    EXPECT_EQ(d.ui.window_title, "ネビラ - plan");
    EXPECT_EQ(d.prj.Doc_folder, d.docs.path() + "/");
    EXPECT_EQ(d.prj.Doc_name, "plan.pxn");
    EXPECT_EQ(d.recent(), std::vector<std::string>{"RecentFile1=" + d.doc("plan.pxn")});
    // Entry n of the list sits at index n of the menu arrays. Index 0 is the item before the
    // entries, which is shown as soon as the list has one; index 2 stays hidden because there is
    // no second entry.
    EXPECT_EQ(d.ui.captions[1], d.doc("plan.pxn"));
    EXPECT_TRUE(d.ui.visible[0] && d.ui.visible[1]);
    EXPECT_FALSE(d.ui.visible[2]);
}

TEST(FileCommands, ExtensionDecidesTheReaderWithoutRegardToCase) {
    Desk d;
    d.write_doc("PLAN.PXN", "大文字");
    ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("PLAN.PXN"), d.ui), 0);
    EXPECT_TRUE(d.ui.boxes.empty());
    EXPECT_EQ(d.prj.inp.Project_title, "大文字");
    EXPECT_EQ(d.prj.Doc_version, 10110);  // the current format's reader
    EXPECT_EQ(d.ui.window_title, "ネビラ - PLAN");
    // Its Save writes the same file without asking.
    d.edit("改訂");
    EXPECT_TRUE(File_io::FileSave(d.prj, d.ui));
    EXPECT_TRUE(d.ui.questions.empty());
    EXPECT_TRUE(d.ui.dialogs.empty());
    int copies = 0;
    // Counts the files whose name is plan.pxn when case is ignored. On a case-sensitive file
    // system a save that normalised the name would leave plan.pxn beside PLAN.PXN and give 2.
    for (const auto& e : std::filesystem::directory_iterator(d.docs.path())) {
        std::string n = e.path().filename().string();
        // The cast is needed because std::tolower is undefined for negative values, which a plain
        // char can hold for bytes above 127.
        for (char& ch : n) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        copies += n == "plan.pxn";
    }
    EXPECT_EQ(copies, 1);  // the write reused PLAN.PXN
    Project back;
    back.Doc_name = "PLAN.PXN";
    Recording_hooks quiet;
    ASSERT_TRUE(File_io::ReadDocument(back, d.doc("PLAN.PXN"), quiet));
    EXPECT_EQ(back.inp.Project_title, "改訂");

    write_bytes(d.doc("old.HV2"), expected_file("old_2145.hv2.txt"));
    // The Save above cleared the change flag, so this open goes ahead without a queued answer.
    ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("old.HV2"), d.ui), 0);
    EXPECT_TRUE(d.ui.boxes.empty());
    EXPECT_EQ(d.prj.Doc_version, 2145);
    EXPECT_EQ(d.ui.window_title, "ネビラ - old");
}

TEST(FileCommands, FailedOpenKeepsTheDocumentIdentity) {
    Desk d;
    d.write_doc("plan.pxn", "計画");
    ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.pxn"), d.ui), 0);
    // A file that starts properly with a version line and a heading and then ends, so the reader
    // fails after it has begun, unlike the two missing files.
    write_bytes(d.doc("short.hv2"), " 2145\r\n$業務名称\r\n");
    for (const std::string name : {"missing.pxn", "missing.hvd", "short.hv2"}) {
        d.ui.boxes.clear();
        // The result is 0 even though the file could not be read: it says only that the command
        // was not cancelled. The failure shows in the single message box and in the unchanged
        // document.
        EXPECT_EQ(File_io::FileOpen(d.prj, 1, d.doc(name), d.ui), 0) << name;
        EXPECT_EQ(d.ui.boxes.size(), 1u) << name;
        EXPECT_EQ(d.prj.Doc_name, "plan.pxn") << name;
        EXPECT_EQ(d.prj.Doc_folder, d.docs.path() + "/") << name;
        EXPECT_EQ(d.ui.window_title, "ネビラ - plan") << name;
        // For short.hv2 this also shows that a partly read file does not leak into the open
        // document.
        EXPECT_EQ(d.prj.inp.Project_title, "計画") << name;
        // A path that failed to open must not enter the recent list.
        EXPECT_EQ(d.recent(), std::vector<std::string>{"RecentFile1=" + d.doc("plan.pxn")}) << name;
    }
}

TEST(FileCommands, SaveOfANamedDocumentWritesItsOwnFile) {
    Desk d;
    d.write_doc("plan.pxn", "計画");
    ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.pxn"), d.ui), 0);
    d.edit("改訂");
    EXPECT_TRUE(File_io::FileSave(d.prj, d.ui));
    EXPECT_TRUE(d.ui.questions.empty());
    EXPECT_TRUE(d.ui.dialogs.empty());
    EXPECT_EQ(d.prj.Changed_save, 0);
    Project back;
    back.Doc_name = "plan.pxn";
    Recording_hooks quiet;
    ASSERT_TRUE(File_io::ReadDocument(back, d.doc("plan.pxn"), quiet));
    EXPECT_EQ(back.inp.Project_title, "改訂");
}

TEST(FileCommands, SaveAfterAnImportWritesTheNameAsCurrentDocument) {
    Desk d;
    const std::string old_bytes = expected_file("old_1000.hvd.txt");
    write_bytes(d.doc("plan.hvd"), old_bytes);
    ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.hvd"), d.ui), 0);
    ASSERT_EQ(d.prj.Changed_save, Flag_true);  // converted to SI
    // Taken after the open, so the comparison below means that the save itself left the list
    // alone, although the document now has another extension.
    const auto recent = d.recent();
    EXPECT_TRUE(File_io::FileSave(d.prj, d.ui)) << (d.ui.boxes.empty() ? "" : d.ui.boxes.back().text);
    EXPECT_TRUE(d.ui.questions.empty());
    EXPECT_TRUE(d.ui.dialogs.empty());
    EXPECT_TRUE(exists(d.doc("plan.pxn")));
    // The imported file is only a source: the save goes to plan.pxn beside it and leaves the old
    // bytes as they were.
    EXPECT_EQ(read_bytes(d.doc("plan.hvd")), old_bytes);
    EXPECT_EQ(d.recent(), recent);
    EXPECT_EQ(d.prj.Doc_name, "plan.pxn");
    EXPECT_EQ(d.prj.Changed_save, 0);
    EXPECT_EQ(d.ui.window_title, "ネビラ - plan");
}

TEST(FileCommands, SaveOfAnImportOverAnExistingFileAsksFirst) {
    struct Case {
        std::vector<Answer> answers;
        // The file names the dialogs return, in order; std::nullopt stands for Cancel in the
        // dialog.
        std::deque<std::optional<std::string>> choices;
        bool saved;
        const char* written_to;  // the file that now holds the imported document
    };
    const std::vector<Case> cases = {
        {{Answer::yes}, {}, true, "plan.pxn"},
        {{Answer::cancel}, {}, false, nullptr},
        // No: the save dialog proposes the name.
        {{Answer::no}, {std::string("other.pxn")}, true, "other.pxn"},
        {{Answer::no}, {std::nullopt}, false, nullptr},
    };
    for (const Case& c : cases) {
        Desk d;
        d.write_doc("plan.pxn", "既存");
        write_bytes(d.doc("plan.hv2"), expected_file("old_2145.hv2.txt"));
        ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.hv2"), d.ui), 0);
        d.ui.answers.assign(c.answers.begin(), c.answers.end());
        d.ui.choices.clear();
        // The table holds bare names because the folder exists only once the desk of this round is
        // built. A Cancel entry is passed on as it is.
        for (const auto& ch : c.choices) d.ui.choices.push_back(ch ? std::optional(d.doc(*ch)) : std::nullopt);
        EXPECT_EQ(File_io::FileSave(d.prj, d.ui), c.saved) << (d.ui.boxes.empty() ? "" : d.ui.boxes.back().text);
        // Just one question in every row: other.pxn does not exist yet, so choosing it after No
        // asks nothing more.
        ASSERT_EQ(d.ui.questions.size(), 1u);
        EXPECT_EQ(d.ui.questions[0].text, "既存の [plan] に上書きしますか？");
        EXPECT_EQ(d.ui.questions[0].caption, "CHECK");
        if (!d.ui.dialogs.empty()) {
            // A named document is proposed without its extension, unlike the untitled one with
            // 無題.pxn.
            EXPECT_EQ(d.ui.dialogs[0].settings.file_name, "plan");
        }
        Project back;
        back.Doc_name = "plan.pxn";
        Recording_hooks quiet;
        ASSERT_TRUE(File_io::ReadDocument(back, d.doc("plan.pxn"), quiet));
        // The null test has to come first, since a std::string must not be made from a null
        // pointer.
        const bool overwritten = c.written_to && std::string(c.written_to) == "plan.pxn";
        // The old title must survive exactly when plan.pxn was not the target. With other.pxn the
        // save succeeds and plan.pxn still has to hold 既存.
        EXPECT_EQ(back.inp.Project_title == "既存", !overwritten);
        if (c.written_to) {
            EXPECT_EQ(d.prj.Doc_name, c.written_to);
        }
        // A save that was cancelled leaves the document under its imported name, so the next Save
        // asks again.
        if (!c.saved) {
            EXPECT_EQ(d.prj.Doc_name, "plan.hv2");
        }
    }
}

TEST(FileCommands, SaveOfANewDocument) {
    Desk d;
    d.prj.Doc_folder = d.docs.path() + "/";
    d.write_doc("taken.pxn", "既存");
    // An existing file chosen in the dialog is not overwritten unasked;
    // No proposes its name again.
    d.ui.choices = {d.doc("taken.pxn"), d.doc("fresh.pxn")};
    // Trace: the first dialog returns taken.pxn, which exists; the answer No leads to a second
    // dialog, which returns fresh.pxn; that name is free, so it is written without another
    // question.
    d.ui.answers = {Answer::no};
    // Nothing was edited here, so an untitled document can be saved even with Changed_save at 0.
    EXPECT_TRUE(File_io::FileSave(d.prj, d.ui));
    ASSERT_EQ(d.ui.dialogs.size(), 2u);
    EXPECT_EQ(d.ui.dialogs[0].settings.file_name, "無題.pxn");
    EXPECT_EQ(d.ui.dialogs[0].settings.folder, d.docs.path() + "/");
    EXPECT_EQ(d.ui.dialogs[1].settings.file_name, "taken");
    EXPECT_EQ(d.ui.questions.at(0).text, "既存の [taken] に上書きしますか？");
    EXPECT_TRUE(exists(d.doc("fresh.pxn")));
    EXPECT_EQ(d.prj.Doc_name, "fresh.pxn");
    EXPECT_EQ(d.ui.window_title, "ネビラ - fresh");
    // Saved under its first name, a new document enters the recent list as
    // Save As puts it there.
    EXPECT_EQ(d.recent(), std::vector<std::string>{"RecentFile1=" + d.doc("fresh.pxn")});
    // Cancelled dialog: nothing written.
    Desk e;
    // A second desk is needed because the first document now has a name and its Save would no
    // longer open a dialog.
    e.ui.choices = {std::nullopt};
    EXPECT_FALSE(File_io::FileSave(e.prj, e.ui));
    EXPECT_EQ(e.ui.window_title, "ネビラ - 無題");
}

TEST(FileCommands, SaveAsAsksBeforeOverwriting) {
    struct Case {
        std::vector<Answer> answers;
        std::vector<std::optional<std::string>> choices;
        bool saved;
        size_t dialogs;
    };
    // Each No costs one more dialog. In the third row plan.pxn is chosen, refused, chosen again
    // and accepted, which makes two dialogs and a save; in the fourth the second dialog is
    // cancelled and nothing is saved. The last row picks a free name and needs no answer.
    const std::vector<Case> cases = {
        {{Answer::yes}, {"plan.pxn"}, true, 1},
        {{Answer::cancel}, {"plan.pxn"}, false, 1},
        {{Answer::no, Answer::yes}, {"plan.pxn", "plan.pxn"}, true, 2},
        {{Answer::no}, {"plan.pxn", std::nullopt}, false, 2},
        {{}, {"new.pxn"}, true, 1},
    };
    for (const Case& c : cases) {
        Desk d;
        d.write_doc("plan.pxn", "既存");
        d.write_doc("mine.pxn", "自分");
        ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("mine.pxn"), d.ui), 0);
        d.ui.answers.assign(c.answers.begin(), c.answers.end());
        for (const auto& ch : c.choices) d.ui.choices.push_back(ch ? std::optional(d.doc(*ch)) : std::nullopt);
        EXPECT_EQ(File_io::FileSaveAs(d.prj, d.ui), c.saved);
        ASSERT_EQ(d.ui.dialogs.size(), c.dialogs);
        EXPECT_EQ(d.ui.dialogs[0].settings.file_name, "mine");
        if (c.dialogs > 1) {
            EXPECT_EQ(d.ui.dialogs[1].settings.file_name, "plan");
        }
        // The loop has nothing to check for new.pxn, where no question is asked.
        for (const auto& q : d.ui.questions) EXPECT_EQ(q.text, "既存の [plan] に上書きしますか？");
        Project back;
        back.Doc_name = "plan.pxn";
        Recording_hooks quiet;
        ASSERT_TRUE(File_io::ReadDocument(back, d.doc("plan.pxn"), quiet));
        // Looking at the first choice is enough for this table: in the saved rows it equals the
        // last one. A new row that turns from plan.pxn to another name would need the last choice
        // here.
        const bool onto_plan = c.saved && c.choices[0] == std::optional<std::string>("plan.pxn");
        EXPECT_EQ(back.inp.Project_title, onto_plan ? "自分" : "既存");
        // The fallback only keeps the expression valid for the row that ends in Cancel; target is
        // used only where the save succeeded.
        const std::string target = d.doc(c.choices.back().value_or("mine.pxn"));
        if (c.saved) {
            EXPECT_EQ(d.prj.Doc_folder + d.prj.Doc_name, target);
            // The saved file goes to the front of the list, ahead of mine.pxn, which the open had
            // put there.
            EXPECT_EQ(d.recent().at(0), "RecentFile1=" + target);
        } else {
            EXPECT_EQ(d.prj.Doc_name, "mine.pxn");
            EXPECT_EQ(d.recent().at(0), "RecentFile1=" + d.doc("mine.pxn"));
        }
    }
}

TEST(FileCommands, FailedWriteIsNotASave) {
    // A named document whose folder has gone.
    Desk d;
    d.write_doc("plan.pxn", "計画");
    ASSERT_EQ(File_io::FileOpen(d.prj, 1, d.doc("plan.pxn"), d.ui), 0);
    // The document keeps its name, so Save goes straight to the write, and the write fails because
    // this folder does not exist.
    d.prj.Doc_folder = d.docs.path() + "/gone/";
    d.edit("未保存");
    EXPECT_FALSE(File_io::FileSave(d.prj, d.ui));
    EXPECT_EQ(d.prj.Doc_folder, d.docs.path() + "/gone/");
    // The flag must survive a failed write, or the next New or Open would drop the edits without
    // asking.
    EXPECT_EQ(d.prj.Changed_save, Flag_true);
    // At the save prompt the failure cancels the command: no edit is lost.
    d.ui.answers = {Answer::yes};
    // Drops messages from the save above, so that the count below belongs to the prompt alone.
    d.ui.boxes.clear();
    EXPECT_EQ(File_io::AskSaveChanges(d.prj, d.ui), File_io::Ask_cancel);
    EXPECT_EQ(d.ui.boxes.size(), 1u);  // the writer's message
    // The previous prompt used up its answer, so New needs a Yes of its own.
    d.ui.answers = {Answer::yes};
    File_io::FileNew(d.prj, d.ui);
    EXPECT_EQ(d.prj.inp.Project_title, "未保存");
    EXPECT_EQ(d.ui.window_title, "ネビラ - plan");

    // Save As into a folder that does not exist.
    const auto recent = d.recent();
    d.ui.choices = {d.docs.path() + "/gone/other.pxn"};
    // The new name is taken over only after a successful write: document name, window title and
    // recent list all stay as they were.
    EXPECT_FALSE(File_io::FileSaveAs(d.prj, d.ui));
    EXPECT_EQ(d.prj.Doc_name, "plan.pxn");
    EXPECT_EQ(d.recent(), recent);
    EXPECT_EQ(d.ui.window_title, "ネビラ - plan");
}

TEST(FileCommands, FailedInputCheckRefusesEverySave) {
    Desk d;
    d.edit("不正");
    d.prj.inp.Pile_rows = 3;
    // Choices are queued although no dialog should open. If the check came after the dialog, they
    // would be used and the empty dialog list below would fail.
    d.ui.choices = {d.doc("a.pxn"), d.doc("b.pxn")};
    EXPECT_FALSE(File_io::FileSave(d.prj, d.ui));
    EXPECT_FALSE(File_io::FileSaveAs(d.prj, d.ui));
    EXPECT_TRUE(d.ui.dialogs.empty());
    EXPECT_EQ(d.ui.boxes.size(), 2u);
}

TEST(RecentFiles, Sequences) {
    struct Case {
        std::vector<std::string> before;
        std::string add;
        std::vector<std::string> after;
    };
    // The list holds four entries. Adding E to A, B, C, D drops D, the oldest; adding C moves it
    // to the front and loses nothing. Paths are compared with regard to case, so /C/A.pxn and
    // /c/a.pxn are two entries.
    const std::vector<Case> cases = {
        {{}, "/a.pxn", {"/a.pxn"}},
        {{"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
        {{"A", "B", "C", "D"}, "C", {"C", "A", "B", "D"}},
        {{"A", "B"}, "A", {"A", "B"}},
        {{"A", "B"}, "C", {"C", "A", "B"}},
        {{"/C/A.pxn"}, "/c/a.pxn", {"/c/a.pxn", "/C/A.pxn"}},
    };
    for (const Case& c : cases) {
        TempFolder home;
        Project prj;
        prj.Settings_file = home.file("PXN_SI/PXN_SI.conf");
        Window_double ui;
        File_io::LoadRecentFiles(prj, ui);  // no list yet: the menu stays as designed
        EXPECT_EQ(ui.captions[1], "RecentFile1");
        EXPECT_FALSE(ui.visible[0]);
        // Added from last to first because each new entry goes to the front: adding B and then A
        // gives A, B.
        for (auto it = c.before.rbegin(); it != c.before.rend(); ++it) File_io::AddRecentFile(prj, *it, ui);
        File_io::AddRecentFile(prj, c.add, ui);
        std::vector<std::string> stored;
        for (const auto& [key, value] : File_io::Settings_store(prj.Settings_file).GetAllSettings("Recent Files")) {
            // The number in the key has to match the position in the file, so entries are not just
            // renamed or appended out of order.
            EXPECT_EQ(key, "RecentFile" + std::to_string(stored.size() + 1));  // in creation order
            stored.push_back(value);
        }
        EXPECT_EQ(stored, c.after) << c.add;
        EXPECT_TRUE(ui.visible[0]);
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(ui.captions[i + 1], c.after[i]) << c.add;
            EXPECT_TRUE(ui.visible[i + 1]);
        }
        // The first slot after the list must be hidden; for a full list of four this is slot 5.
        EXPECT_FALSE(ui.visible[c.after.size() + 1]);
        // The menu has a fifth slot, but the list never uses it.
        EXPECT_FALSE(ui.visible[5]);
    }
}

TEST(RecentFiles, FindGivesTheEntryOrTheOldest) {
    Window_double ui;
    ui.captions = {"-", "/a", "/b", "/c", "/d", "/e"};
    int16_t pos = 0;
    EXPECT_TRUE(File_io::FindRecentFile("/c", pos, ui));
    EXPECT_EQ(pos, 3);
    // When the path is not found, the position still comes back as 4, the slot of the oldest
    // entry. The search therefore stops before "/e".
    EXPECT_FALSE(File_io::FindRecentFile("/e", pos, ui));  // entry 5 is not the list's
    EXPECT_EQ(pos, 4);
    EXPECT_FALSE(File_io::FindRecentFile("/A", pos, ui));
}

TEST(RecentFiles, SettingsFileInTheSyntaxOfQSettings) {
    TempFolder home;
    Project prj;
    prj.Settings_file = home.file("PXN_SI/PXN_SI.conf");
    // Sections of other users of the file are kept.
    std::filesystem::create_directories(home.file("PXN_SI"));
    // The doubled backslashes put the plain text \0\x1 into the file, not control bytes. The store
    // has to keep such foreign values as they stand.
    write_bytes(home.file("PXN_SI/PXN_SI.conf"), std::string("[General]\nzoom=2\n\n[MainWindow]\ngeometry=@ByteArray(\\0\\x1)\n"));
    Window_double ui;
    // Added in this order, the paths appear in the file in reverse, with the last one as
    // RecentFile1.
    File_io::AddRecentFile(prj, "/doc/計画 1.pxn", ui);
    File_io::AddRecentFile(prj, "/doc/a,b.pxn", ui);
    File_io::AddRecentFile(prj, " @x\\y\".pxn", ui);
    // A comma or a leading space puts the value in quotes, and inner backslashes and quotes get a
    // backslash before them. A space inside the path and Japanese text need no quotes. The space
    // in the section name is written as %20, and a blank line separates the new section from the
    // old ones.
    const std::string expected = tqr::test::u8s(
        u8"[General]\nzoom=2\n\n[MainWindow]\ngeometry=@ByteArray(\\0\\x1)\n\n[Recent%20Files]\n"
        u8"RecentFile1=\" @x\\\\y\\\".pxn\"\nRecentFile2=\"/doc/a,b.pxn\"\nRecentFile3=/doc/計画 1.pxn\n");
    EXPECT_EQ(read_bytes(prj.Settings_file), expected);
    // And read back as written.
    Window_double fresh;
    // A new window, so the captions can come only from the file.
    File_io::LoadRecentFiles(prj, fresh);
    EXPECT_EQ(fresh.captions[1], " @x\\y\".pxn");
    EXPECT_EQ(fresh.captions[2], "/doc/a,b.pxn");
    EXPECT_EQ(fresh.captions[3], "/doc/計画 1.pxn");

    // A leading "@" is doubled, as QSettings does.
    TempFolder other;
    Project p2;
    p2.Settings_file = other.file("s.conf");
    File_io::AddRecentFile(p2, "@home", ui);
    EXPECT_EQ(read_bytes(p2.Settings_file), "[Recent%20Files]\nRecentFile1=@@home\n");
    // The doubling exists only in the file; reading takes it back, so callers see the path they
    // stored.
    EXPECT_EQ(File_io::Settings_store(p2.Settings_file).GetSetting("Recent Files", "RecentFile1"), "@home");

    // No settings file named: nothing is kept.
    Project none;
    // With an empty settings path the add must pass quietly, and a store without a file gives an
    // empty string for a missing key.
    File_io::AddRecentFile(none, "/x.pxn", ui);
    EXPECT_EQ(File_io::Settings_store("").GetSetting("Recent Files", "RecentFile1"), "");
}

TEST(RecentFiles, DefaultLocationIsWhereQSettingsKeepsIt) {
    const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
    const char* old_home = std::getenv("HOME");
    // Copied into strings because the pointers from getenv may no longer be valid once setenv or
    // unsetenv changes the variable.
    const std::string xdg = old_xdg ? old_xdg : "", home = old_home ? old_home : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(File_io::Default_settings_file(), "/cfg/PXN_SI/PXN_SI.conf");
    // Without XDG_CONFIG_HOME the folder falls back to .config under HOME, so both variables have
    // to be controlled here.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(File_io::Default_settings_file(), "/home/u/.config/PXN_SI/PXN_SI.conf");
    // The environment belongs to the whole process, so later tests would see the changed values.
    // The checks above are nonfatal, so this is reached even when one fails. A variable that was
    // not set at the start is already unset by the call above.
    if (old_xdg) setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    if (old_home) setenv("HOME", home.c_str(), 1);
}
