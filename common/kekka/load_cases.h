// The capacity of the superstructure load-case table, shared by the
// calculation engine that writes the result files and the report readers
// that read them back, so that the two sides never disagree on it.
#pragma once

// Per tide (four) a wave crest, the crest with the uplift on the
// superstructure bottom and a wave trough, then the seaward and the
// harbour-side earthquake case.
constexpr int LOAD_CASE_TIDES = 4;
constexpr int LOAD_CASES_PER_TIDE = 3;
constexpr int LOAD_CASE_MAX = LOAD_CASE_TIDES * LOAD_CASES_PER_TIDE + 2;

// The uplift flag of a case in the pile result files: the trough with the
// uplift (judged, as a temporary load, with the raised allowables of the
// earthquake), no uplift, and the crest with the uplift (judged with the
// ordinary allowables of a wave case).
constexpr int UPLIFT_TROUGH = 1;
constexpr int UPLIFT_NONE = 2;
constexpr int UPLIFT_CREST = 3;

// How the crest of a tide with uplift stands against the superstructure
// bottom (the uplift record of the main result file): no uplift at the tide,
// the crest stays below the bottom, it reaches the bottom (the crest takes
// the uplift too), or the pressure is the user's own (no crest height to
// test, so the crest takes the uplift).
constexpr int CREST_UP_NONE = 0;
constexpr int CREST_UP_BELOW = 1;
constexpr int CREST_UP_REACHES = 2;
constexpr int CREST_UP_USER = 3;
