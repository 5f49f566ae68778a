// The text of the "About the models" note: for each notch model, its menu
// label, the source of its fit, where it holds and the nominal stress its Kt
// refers to, in short lines laid out for a fixed-width font. The words are looked up with
// the function the caller passes (the shell passes the text lookup); the
// ranges and formulas are written here from the models' own values.
#pragma once

#include <functional>
#include <string>

// lookUp takes a key of the text lookup and returns what to show.
std::string ComposeModelsNote(const std::function<std::string(const char*)>& lookUp);
