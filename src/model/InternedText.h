// Keeps each distinct text built at run time once, for the life of the
// program, so that a text built from a model's data (its range alerts) can
// stand where a string literal does. What the texts say is the caller's.
#pragma once

#include <string>

// The same pointer for equal texts; safe from any thread.
const char* InternedText(const std::string& text);
