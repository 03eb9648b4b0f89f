// Fixed page texts of the wave, uplift and dynamic-pressure chapters, kept
// as they are laid out on paper: "[n]" stands for n blanks, so that the
// tables read column for column like the page layouts.
#pragma once

#include <string>
#include <vector>

struct WaveTextPage {
    const char* name;
    int count;  // declared line count, kept as the layout gives it
    std::vector<const char*> lines;
};

// The text with every "[n]" replaced by n blanks.
std::string expand_blanks(const char* text);
// Writes the page: its name, the declared count and the expanded lines.
void write_wave_text_page(const WaveTextPage& pg);
