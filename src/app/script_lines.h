#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace bt {

// Longer than any command with its comment; a file with no newline at all (/dev/zero) is
// refused at this length instead of being read into memory whole.
inline constexpr std::size_t kMostScriptLineBytes = 4096;
// An error names what it found (an object, a command); past this it is no longer readable.
inline constexpr std::size_t kMostMessageBytes = 200;

enum class ScriptLine { kLine, kTooLong, kEnd };

// Reads one line, without its newline, into `line`; a last line may lack its newline. kTooLong
// once a line passes kMostScriptLineBytes, having read no further.
ScriptLine readScriptLine(std::istream& in, std::string& line);

// `message` cut to kMostMessageBytes at a character's start, "..." where it was cut.
std::string readableCut(std::string_view message);

}  // namespace bt
