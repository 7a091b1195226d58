#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/Command.h"

namespace Wavebreak::Drive {

/// One line of a script read: no command for a blank line or a `#` comment, else the command or why the line is
/// malformed (such as "wait: SECONDS: expected a number of 0 or more, got \"soon\"").
///
/// Arguments are separated by spaces; one in double quotes may hold spaces, `\"` and `\\`. `type` takes the rest of
/// the line as it stands unless it is quoted, and a quoted preference value is always text.
struct ParsedLine {
    std::optional<Command> command;
    std::string error{};
};
ParsedLine ParseLine(std::string_view line);

struct ScriptLine {
    int number = 0;    ///< From 1.
    std::string text;  ///< The line without its surrounding spaces, for messages.
    Command command;
};

/// The line's number and text, ready to lead a message: "line 7: click PlayBtn".
std::string Describe(int number, std::string_view text);

/// Every command of a script, or the first malformed line as "line N: TEXT: why".
struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::string error{};
};
ParsedScript ParseScript(std::istream& script);

/// The line without surrounding spaces and a carriage return.
std::string_view Trim(std::string_view line);

}  // namespace Wavebreak::Drive
