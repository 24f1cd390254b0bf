#pragma once

#include "engine/runtime/Driver.h"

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
//   wait S | frames N | tap PATH | drag X0 Y0 X1 Y1 S | key back | screenshot FILE | dump FILE | quit
class ScriptRunner final {
public:
    // Parses the whole script first, so a syntax error stops the run before anything happens.
    static bool Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
    // Runs the commands; false with an error naming the line when one cannot be carried out.
    static bool Run(const std::vector<ScriptCommand>& commands, Driver& driver, std::string& error);
};

} // namespace engine
