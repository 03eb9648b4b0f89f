// A rear pile row counted but not given (two rows chosen for a document of
// one) starts from the front row: what it lacks is the front's, or the new
// document's where the front's would be refused; what it holds stays.
#include <gtest/gtest.h>

#include "Default_input.h"
#include "Start_rear_row.h"

namespace {

// The template's record given a second row that holds nothing.
Project_input two_rows_rear_empty() {
    Project_input d = Default_input();
    d.Pile_rows = 2;
    for (auto* a : {&d.Kui_len, &d.Kui_embed, &d.Kui_angle, &d.Kui_push_h, &d.Kui_pull_h, &d.Kui_dia, &d.Kui_t1,
                    &d.Kui_t2, &d.Kui_tchange, &d.Kui_push_rebar, &d.Kui_pull_rebar, &d.Kui_reduce1, &d.Kui_reduce2,
                    &d.Drv_n1, &d.Drv_n2, &d.Drv_alpha, &d.Kui_pos})
        (*a)[1] = 0;
    d.Kui_grade[1] = d.Kui_grade2[1] = 0;
    d.Fsk_data[1] = Fsk_rec{};
    d.Doso_data[1] = Doso_rec{};
    return d;
}

TEST(StartRearRow, WhatTheRearLacksIsTheFrontsAndItsPlaceFitsTheUnderside) {
    Project_input d = two_rows_rear_empty();
    ASSERT_TRUE(File_io::Rear_row_unset(d));
    d.Kui_embed[0] = 0;   // refused for the front too: the new document's 1.0
    d.Kui_len[1] = 20.0;  // given: kept
    File_io::Start_rear_row(d);
    EXPECT_FALSE(File_io::Rear_row_unset(d));
    EXPECT_EQ(d.Kui_dia[1], 800.0);
    EXPECT_EQ(d.Kui_t1[1], 14.0);
    EXPECT_EQ(d.Kui_t2[1], 12.0);
    EXPECT_EQ(d.Kui_grade[1], d.Kui_grade[0]);
    EXPECT_EQ(d.Kui_len[1], 20.0);
    EXPECT_EQ(d.Kui_embed[1], 1.0);
    EXPECT_EQ(d.Kui_push_h[1], 1.8);
    EXPECT_EQ(d.Kui_pull_h[1], 1.8);
    EXPECT_EQ(d.Kui_push_rebar[1], 0.005);
    EXPECT_EQ(d.Kui_reduce1[1], 100.0);
    EXPECT_EQ(d.Drv_n1[1], 50.0);
    EXPECT_EQ(d.Drv_alpha[1], 1.0);
    EXPECT_EQ(d.Fsk_data[1].Fsk_n, 3);
    EXPECT_EQ(d.Doso_data[1].Doso_n, 4);
    // Hand: underside 3.0 m, front centre 1.5 m, half of 800 mm 0.4 m:
    // room 1.1 m, the head strictly inside on a 0.1 m step: 1.0 m.
    EXPECT_EQ(d.Kui_pos[1], 1.0);
}

TEST(StartRearRow, NoRoomLeavesThePlaceForTheChecksAndAGivenRowIsNotTouched) {
    Project_input d = two_rows_rear_empty();
    d.Jbk_x[2] = d.Jbk_x[3] = 1.9;  // underside 1.9 m: 1.9 - 1.5 - 0.4 = 0
    File_io::Start_rear_row(d);
    EXPECT_EQ(d.Kui_pos[1], 0.0);

    // KURODA's two 1600 mm piles, the front one 1.4 m from the front end of
    // a 3.0 m underside: the head fits 0.7 m behind (3.0 - 1.4 - 0.8 = 0.8,
    // strictly inside 0.7), inside the front pile; two upright piles need
    // 0.8 + 0.8 = 1.6 m: none is proposed. On a 5.0 m underside 2.7 m is.
    for (const auto& [underside, spacing] : {std::pair{3.0, 0.0}, std::pair{5.0, 2.7}}) {
        Project_input k = two_rows_rear_empty();
        k.Kui_dia[0] = 1600, k.Kui_t1[0] = 16, k.Kui_t2[0] = 0, k.Kui_pos[0] = 1.4;
        k.Jbk_x[2] = k.Jbk_x[3] = underside;
        File_io::Start_rear_row(k);
        EXPECT_DOUBLE_EQ(k.Kui_pos[1], spacing) << underside;
    }

    Project_input given = Default_input();  // both rows of the template hold a pile
    given.Pile_rows = 2;
    EXPECT_FALSE(File_io::Rear_row_unset(given));
    given.Pile_rows = 1;
    given.Kui_dia[1] = given.Kui_t1[1] = given.Kui_t2[1] = 0;
    EXPECT_FALSE(File_io::Rear_row_unset(given));  // one row: no rear pile to start
}

}  // namespace
