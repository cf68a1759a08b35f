#pragma once
#include <string>
#include <vector>

namespace bt {

// Reads one environment variable; null where it is not set.
using EnvironmentReader = const char* (*)(const char* name);

// The languages the desktop's environment asks for, most wanted first. The locale is the first
// of LC_ALL, LC_MESSAGES and LANG that is set, as the C library ranks them; GNU's LANGUAGE list
// ("fr_CA:fr:en") comes before it unless the locale is plain C, where it is ignored too. Empty
// where none is set.
std::vector<std::string> environmentLocales(EnvironmentReader read);

// The environment's, or where it names none, what SDL knows of the system's languages.
std::vector<std::string> systemLocales();

}  // namespace bt
