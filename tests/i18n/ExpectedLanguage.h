// The language that one run of the translation tests expects the window to
// speak, as given on its command line. Empty when none was given, which only
// the listing of the tests does.
#pragma once

#include <string>

const std::string& ExpectedLanguage();
