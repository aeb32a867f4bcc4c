// A script for the runner: one command a line, '#' starts a comment. Parsing checks every line
// (the command's name, how many arguments, that numbers are numbers and node paths are well
// formed) before anything runs, so a typo at line 40 stops the run before line 1 is played.
// What the commands do is ScriptPlayer's business; the format is described in docs/runner.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkcat {

// A word as error messages show it: in quotes, at most its first 32 bytes, bytes that are not
// printable as \xNN, so a 50 MB word or binary junk gives a short, readable line.
std::string quote(std::string_view word);

enum class Op {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    Drag,
    TapNode,
    DragNode,
    DragNodeTo,
    Back,
    Background,
    Foreground,
    LoseContext,
    Resize,
    LowMemory,
    Screenshot,
    Dump,
    State,
    Quit
};

struct ScriptCommand {
    Op op;
    int line = 0;  // 1-based, for error messages
    // Numbers and words in the order the command takes them: "drag-node P X Y S" has
    // words {P} and numbers {X, Y, S}; a finger left out is not among them.
    std::vector<float> numbers;
    std::vector<std::string> words;
};

struct ScriptParse;

class Script {
public:
    // `name` is only used in error messages ("play.txt:3: ...").
    static ScriptParse parse(const std::string& text, const std::string& name);
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    const std::string& name() const { return name_; }
    // The command's name as written in scripts ("tap-node").
    static const char* opName(Op op);

private:
    std::vector<ScriptCommand> commands_;
    std::string name_;
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error;  // "name:line: what is wrong"
};

}  // namespace velkcat
