// inscribe's run between the system's entry point and its exit status, the same on every system.
#pragma once

#include <span>
#include <string_view>

namespace inscriber::cli {

// Obeys the arguments after the program name (UTF-8) with standard input, output and error as
// binary byte streams, and returns the exit status.
int RunInscribe(std::span<const std::string_view> arguments);

}  // namespace inscriber::cli
