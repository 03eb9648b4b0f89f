// Whose results the program folder holds. The report and the results
// window show the files of the folder's last run, which may be another
// document's (run before this one was opened) or this one's before its
// latest edits; both are told before they are shown, naming the document
// they belong to, and the user may run the open document first.
#include <QString>

#include <string>
#include <vector>

#include "Cp932_text.h"
#include "RunCal.h"
#include "Window_run_host.h"
#include "frmMain.h"
#include "tqr_text.h"

namespace {

constexpr const char* Run_header = "CAL_DATA";
// The result-case file the report generator leaves; a run deletes it first.
constexpr const char* Result_cases = "CW_KEKKA.DAT";

}  // namespace

std::string frmMain::Results_document() const {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(prog_path_fs_ + "/" + Run_header, &lines) || lines.empty()) return {};
    return lines.front();
}

QString frmMain::Results_name(const std::string& cal_data_name) {
    // A run of an earlier version named a new document "UNTITLED".
    if (cal_data_name == RunCal::CalDataName(std::string()) || cal_data_name == "UNTITLED") return QStringLiteral("無題");
    return tqr::forms::to_qstring(cal_data_name);
}

namespace {

// The files installed in the program folder that the engines read: a stop
// that names one is mended there, not in the input data.
constexpr const char* Installed_files[] = {"CGATA.MST",    "SGATA.MST",    "GSNPLT.DAT",  "Hk_s_jpn.kui",
                                           "Kt_s_jpn.kui", "Hko_name.dat", "SYSVER.DAT", "NEWFILE.PXN"};

}  // namespace

QString frmMain::installed_file_advice(const std::string& reason) const {
    const QString why = tqr::forms::to_qstring(reason);
    for (const char* file : Installed_files) {
        if (!why.contains(QString::fromLatin1(file), Qt::CaseInsensitive)) continue;
        return QStringLiteral("プログラムフォルダのファイル %1 が読めません。"
                              "プログラムフォルダ（%2）の %1 を入れ直してから、計算を実行し直して下さい。")
            .arg(QString::fromLatin1(file), QString::fromStdString(prog_path_fs_));
    }
    return {};
}

QString frmMain::stopped_run_text(const std::string& reason) const {
    const QString head = QStringLiteral("前回の計算は途中で停止したため、計算結果はありません。");
    if (reason.empty()) return head + QStringLiteral("\r入力データを確認して、計算を実行し直して下さい。");
    QString why = tqr::forms::to_qstring(reason).trimmed();
    if (why.startsWith(QStringLiteral("error"))) why = why.mid(5).trimmed();
    const QString advice = installed_file_advice(reason);
    if (!advice.isEmpty()) return head + QStringLiteral("\r停止の理由：%1\r\r%2").arg(why, advice);
    return head + QStringLiteral("\r停止の理由：%1\r\r入力データを確認して、計算を実行し直して下さい。").arg(why);
}

frmMain::Results_choice frmMain::Results_check(Results_use use) {
    const std::string ran_line = Results_document();
    std::string line, error;
    RunCal::CalDataLine(prj.Doc_name, &line, &error);
    const QString ran = Results_name(ran_line);
    const QString open = Results_name(line);
    QString why;
    // A run of an earlier session (or of another document) that stopped left
    // its header and no result cases.
    const bool stopped = Results_of_other ? tqr::text::find_name(prog_path_fs_ + "/" + Result_cases).empty()
                                          : Results_stopped;
    if (!ran_line.empty() && stopped) {
        // Nothing is left to show; why it stopped is said again, and where
        // to mend it: a file of the program folder, or the input.
        rt_.message_box(stopped_run_text(Results_of_other ? std::string() : Results_stop_reason),
                        QStringLiteral("確認"), tqr::forms::Icon::exclamation);
        return Results_choice::stop;
    }
    if (ran_line.empty()) {
        why = QStringLiteral("計算が実行されていません。");
    } else if (ran_line != line) {
        why = QStringLiteral("計算結果は「%1」のもので、開いている「%2」のものではありません。").arg(ran, open);
    } else if (Results_of_other) {
        // The same name: a run of this name made before this document was
        // opened (another copy, or this one before it was last read).
        why = QStringLiteral("計算結果は、このデータを開く前に実行された「%1」の計算のものです。").arg(ran);
    } else if (prj.Changed_calc != 0) {
        why = QStringLiteral("データは更新されていますが、計算が実行されていません。\r計算結果は更新前の「%1」のものです。")
                  .arg(ran);
    } else {
        return Results_choice::show;
    }
    const QString anyway = use == Results_use::print ? QStringLiteral("このまま帳票印刷します")
                                                      : QStringLiteral("このまま結果を表示します");
    const auto answer = rt_.message_box(
        why + QStringLiteral("\r\r先に計算を実行しますか？\r　はい　：計算を実行します\r　いいえ：%1").arg(anyway),
        QStringLiteral("確認"), tqr::forms::Icon::exclamation, tqr::forms::Buttons::yes_no_cancel, 0);
    switch (answer) {
        case tqr::forms::Answer::yes: {
            if (!screens.Screen_can_store()) return Results_choice::stop;
            Window_run_host host(*this);
            const RunCal::RunEnd end = RunCal::mnuRunCal_Click(host, prog_path_fs_);
            if (end == RunCal::RunEnd::ConverterFailed) Results_stopped = false;
            return end == RunCal::RunEnd::Complete ? Results_choice::ran : Results_choice::stop;
        }
        case tqr::forms::Answer::no: return Results_choice::show;
        default: return Results_choice::stop;
    }
}
