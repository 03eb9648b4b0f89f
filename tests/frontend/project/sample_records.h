// The records that the installed template "NEWFILE.PXN" and the bundled
// sample documents are written from (sample_records.cpp), each with the
// file below the source folder that holds it.
#pragma once

#include <span>

#include "File_io.h"

constexpr float Sample_version = 10110;  // "1.1.0", the installed SYSVER.DAT

struct Sample {
    const char* path;  // below the source folder
    Project_input (*record)();
};

extern const std::span<const Sample> samples;
