// The state of every control that the basic option rules set, as text: one
// line per control, "name(index) Property=value ...", in a fixed order, with
// only the properties the rules set. A whole combination is compared at once
// against a state file written by hand, where blank lines and lines starting
// with "#" are notes.
#pragma once

#include <string>
#include <vector>

namespace screens {
class Screens;
}

std::vector<std::string> basic_state(const screens::Screens& s);

// The lines of a state file without its notes; empty when it cannot be read.
std::vector<std::string> read_state_file(const std::string& path);

// The lines that differ, "-expected" / "+actual", for a readable failure.
std::string state_diff(const std::vector<std::string>& expected, const std::vector<std::string>& actual);
