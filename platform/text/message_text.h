// Names and words as a one-line message shows them, for both programs'
// messages.
#pragma once

#include <string>
#include <string_view>

namespace orvandel {

// Text meant for a one-line message, such as a file name or a word of a
// command line, as it should be shown: every control character (a newline,
// a tab, an escape) is written as an escape (\n, \t, \x1B), and so is every
// byte that is not part of UTF-8 (\xE9), so that the message stays on one
// line, cannot steer a terminal, and names the bytes as they are. Escaping
// twice changes nothing more.
std::string EscapedForMessage(std::string_view text);

}  // namespace orvandel
