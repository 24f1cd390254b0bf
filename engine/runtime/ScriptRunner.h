#pragma once

#include "engine/runtime/Driver.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One line of a script.
struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

// Runs a text script of player actions, one command a line ('#' starts a comment):
//   wait S | frames N | tap PATH | drag X0 Y0 X1 Y1 S | key back | screenshot FILE | dump FILE |
//   hash FILE | buttons FILE | clock ISO-TIME|+DURATION | quit
// plus the commands the game adds with a ScriptCommandRegistration.
class ScriptRunner final {
public:
    // Parses the whole script first, so a syntax error stops the run before anything happens.
    static bool Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
    // Runs the commands; false with an error naming the line when one cannot be carried out.
    static bool Run(const std::vector<ScriptCommand>& commands, Driver& driver, std::string& error);
};

// A command of the game's own, `verb ARGUMENT` (the rest of the line), for what a script cannot reach
// through taps. The handler returns why it could not run, empty when it did. At namespace scope.
struct ScriptCommandRegistration {
    using Handler = std::function<std::string(const std::string& argument)>;
    ScriptCommandRegistration(std::string verb, Handler handler);
};

} // namespace engine
