// The results window: the result digest of the last calculation, one load
// case at a time. Per pile row the axial stress check, the pile-head
// displacement check and per pile row the bearing check, each as value,
// sign and limit, the value red when exceeded and blue when within. Two
// layouts: two pile rows (frm_gm(0)) and one (frm_gm(1)); exactly one shows.
// Below them every check of the report, one row each, and the overall
// verdict, so that the window passes only what every page passed.
#pragma once

#include <QDialog>

#include <string>

#include "Control_array.h"
#include "Form_runtime.h"
#include "Kekka_read.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QResizeEvent;

class frmKek : public QDialog {
public:
    // `folder` is the program folder (the file system's spelling); the
    // window reads its "CW_KEKKA.DAT" as it loads.
    frmKek(tqr::forms::Form_runtime& rt, const std::string& folder, QWidget* parent);

    void Form_Load();
    void Kekka_show();
    void Cmd_P_Click(int index);
    void Cmd_Kek_Click();

    Kekka::Kekka_state st;

    tqr::forms::Control_array<QFrame> frm_gm;  // 0 two pile rows, 1 one
    tqr::forms::Control_array<QLabel> Lbl_Kek_T, Lbl_Kek_L, Lbl_Kek_V, Lbl_Kek_Tn;
    tqr::forms::Control_array<QFrame> Lin_Kek;
    QFrame* Shp_Kek = nullptr;  // the rectangle around the two-row table
    QLineEdit* Txt_Kek = nullptr;
    tqr::forms::Control_array<QPushButton> Cmd_P;  // 0 ">", 1 "<"
    QPushButton* Cmd_Kek = nullptr;
    QTableWidget* Grd_Chk = nullptr;  // every check of the report
    QLabel* Lbl_Chk = nullptr;        // the overall verdict

protected:
    // The checks' table takes the room the window is given; the verdict
    // below it as many lines as its text needs.
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_checks();
    void build_layout(int layout);
    void clear_case_labels();
    void build_checks();
    void show_checks();
    void set_check(int value, int sign, int limit, const Kekka::Check_text& t);

    tqr::forms::Form_runtime& rt_;
    std::string folder_;
};
