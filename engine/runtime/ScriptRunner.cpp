/*
 * Turns script text into commands and plays them through a Driver. Parse checks every argument;
 * Run converts the same text again without looking at the outcome, so it must be given commands
 * that Parse accepted. Game verbs live in one map that both consult, so they have to be registered
 * before Parse runs. Errors from either step carry the script line number stored in the command.
 */
#include "engine/runtime/ScriptRunner.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

#include <charconv>
#include <map>
#include <sstream>

namespace engine {
namespace {

// from_chars ignores the locale and stops at the first character it cannot use, so the end check
// turns down "1.5s". NaN fails the comparison with zero and is refused with the negatives.
bool ToDouble(const std::string& text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 0.0;
}

// No sign check here: this reads drag coordinates, and a point such as -20 may lie off the screen.
bool ToFloat(const std::string& text, float& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// "2.5" fails because parsing stops at the point, and a number too large for int fails through the
// error code.
bool ToInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

// Carriage returns count as blanks, so scripts with Windows line ends parse the same. Text that is
// all blanks comes back empty.
std::string Trim(std::string s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A local static is built on first use, so registrations at namespace scope in other source files
// can fill it whatever order static initialisation takes.
std::map<std::string, ScriptCommandRegistration::Handler>& GameCommands() {
    static std::map<std::string, ScriptCommandRegistration::Handler> commands;
    return commands;
}

std::string Where(const ScriptCommand& c) {
    return "script line " + std::to_string(c.line) + ": ";
}

} // namespace

// Commands are appended to `out`, and those read before a bad line stay there when this returns
// false.
bool ScriptRunner::Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so errors give the line as an editor
        // shows it.
        ++lineNo;
        // A '#' cuts the line wherever it stands, even inside an argument: "tap Shop/Item#2"
        // becomes "tap Shop/Item".
        if (auto hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::string line = Trim(raw);
        if (line.empty())
            continue;
        ScriptCommand c;
        c.line = lineNo;
        std::istringstream words(line);
        // Only the verb is split off here and the rest is kept whole, so names may hold spaces:
        // "tap Main Menu/Play" gives the single argument "Main Menu/Play".
        words >> c.verb;
        std::string rest;
        std::getline(words, rest);
        rest = Trim(rest);
        auto bad = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        if (GameCommands().contains(c.verb)) {
            if (rest.empty())
                return bad(c.verb + " needs an argument");
            c.args.push_back(rest);
        } else if (c.verb == "clock") {
            // Run dereferences the parsed advance when the text is no date, so one of the two
            // forms has to be proven valid here.
            if (!DateTime::Parse(rest) && !Clock::ParseAdvance(rest))
                return bad("clock needs a local time like 2026-01-02T00:00:00 or an advance like +1d, +2h, "
                           "+30m, +10s");
            c.args.push_back(rest);
        } else if (c.verb == "tap" || c.verb == "screenshot" || c.verb == "dump" || c.verb == "hash" ||
                   c.verb == "buttons") {
            if (rest.empty())
                return bad(c.verb + " needs " + (c.verb == "tap" ? "an object path" : "a file name"));
            c.args.push_back(rest);
        } else {
            // The remaining verbs take words separated by blanks. The numbers read below serve
            // only to check them; the command keeps the text.
            std::istringstream argv(rest);
            for (std::string a; argv >> a;)
                c.args.push_back(a);
            double d;
            int n;
            float f;
            if (c.verb == "wait") {
                if (c.args.size() != 1 || !ToDouble(c.args[0], d))
                    return bad("wait needs a number of seconds");
            } else if (c.verb == "frames") {
                if (c.args.size() != 1 || !ToInt(c.args[0], n))
                    return bad("frames needs a whole number");
            } else if (c.verb == "drag") {
                if (c.args.size() != 5)
                    return bad("drag needs X0 Y0 X1 Y1 SECONDS");
                for (size_t i = 0; i < 4; ++i)
                    if (!ToFloat(c.args[i], f))
                        return bad("drag coordinate '" + c.args[i] + "' is not a number");
                if (!ToDouble(c.args[4], d))
                    return bad("drag needs a number of seconds");
            } else if (c.verb == "key") {
                if (c.args.size() != 1 || c.args[0] != "back")
                    return bad("the only key is 'back'");
            } else if (c.verb == "quit") {
                if (!c.args.empty())
                    return bad("quit takes nothing");
            } else {
                return bad("unknown command '" + c.verb + "'");
            }
        }
        out.push_back(std::move(c));
    }
    return true;
}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands, Driver& driver, std::string& error) {
    for (const auto& c : commands) {
        // Reaching the frame limit or a quit counts as success, and the commands left over are not
        // run.
        if (driver.limitReached() || Application::quitRequested())
            return true;
        // Starts out as success, so verbs that yield no result, such as wait or key, pass the
        // check at the end.
        DriverResult r;
        if (c.verb == "wait") {
            double s = 0;
            ToDouble(c.args[0], s);
            driver.RunSeconds(s);
        } else if (c.verb == "frames") {
            int n = 0;
            ToInt(c.args[0], n);
            driver.StepFrames(n);
        } else if (c.verb == "tap") {
            r = driver.Tap(c.args[0]);
        } else if (c.verb == "drag") {
            float v[4];
            for (size_t i = 0; i < 4; ++i)
                ToFloat(c.args[i], v[i]);
            double s = 0;
            ToDouble(c.args[4], s);
            r = driver.Drag({v[0], v[1]}, {v[2], v[3]}, s);
        } else if (c.verb == "key") {
            driver.Back();
        } else if (c.verb == "screenshot") {
            r = driver.Screenshot(c.args[0]);
        } else if (c.verb == "dump") {
            r = driver.DumpToFile(c.args[0]);
        } else if (c.verb == "hash") {
            r = driver.HashToFile(c.args[0]);
        } else if (c.verb == "buttons") {
            r = driver.ButtonsToFile(c.args[0]);
        } else if (c.verb == "clock") {
            // A fixed time is tried first; anything else must be an advance, as Parse has made
            // sure.
            if (auto at = DateTime::Parse(c.args[0]))
                Clock::Start(*at);
            else
                Clock::Advance(*Clock::ParseAdvance(c.args[0]));
        } else if (c.verb == "quit") {
            Application::Quit();
            return true;
        } else if (auto game = GameCommands().find(c.verb); game != GameCommands().end()) {
            // The handler gets the rest of the line as one argument. Its text goes straight into
            // the result, so an empty string means success.
            r.error = game->second(c.args[0]);
        }
        if (!r) {
            error = Where(c) + r.error;
            return false;
        }
    }
    return true;
}

// Registering a verb again replaces the earlier handler.
ScriptCommandRegistration::ScriptCommandRegistration(std::string verb, Handler handler) {
    GameCommands()[std::move(verb)] = std::move(handler);
}

} // namespace engine
