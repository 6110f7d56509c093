/*
 * Turns a text script of input commands into a list of actions stamped with frame numbers, then
 * hands them out as the frames come due. Parse reads one command per line and moves a running
 * frame counter forward; commands that take time advance it, the others share the current frame.
 * The counter never goes back, so the list is in frame order, and TakeDue relies on that to walk
 * it once with a cursor. Bad input ends parsing with an Error that names the line.
 */
#include "engine/platform/InputScript.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine
{
namespace
{
[[noreturn]] void Fail(int line, const std::string& message)
{
    throw Error("linha " + std::to_string(line) + ": " + message);
}

// Accepts a word only if it is a number to its last character: for "12abc" stod stops after 2 of 5
// characters, so it is refused. The throw below and stod's own range and format errors land in the
// same catch and give one message.
double Number(std::istringstream& in, int line, const char* what)
{
    std::string word;
    if (!(in >> word))
        Fail(line, std::string("falta ") + what);
    try
    {
        std::size_t used = 0;
        double v = std::stod(word, &used);
        if (used != word.size() || !std::isfinite(v))
            throw std::invalid_argument(word);
        return v;
    }
    catch (const std::exception&)
    {
        Fail(line, std::string(what) + " inválido: \"" + word + "\"");
    }
}

// Bounds that keep every run finite and small: an hour per step, a minute per drag, a day in all.
constexpr double MaxWaitSeconds = 3600;
// 216000 frames over the 3600 seconds of the longest wait is 60 a second, and 24 such hours make
// the 5184000 of MaxTotalFrames. Change these together.
constexpr std::uint64_t MaxFramesPerStep = 216000;
constexpr double MaxDragSeconds = 60;
constexpr std::uint64_t MaxTotalFrames = 5184000;

/// A whole number of frames, 0 to MaxFramesPerStep, written with digits only.
std::uint64_t FrameCount(std::istringstream& in, int line)
{
    std::string word;
    if (!(in >> word))
        Fail(line, "falta número de quadros");
    // The length limit runs before stoull, so the conversion cannot overflow; seven digits still
    // reach the range check below.
    if (word.empty() || word.size() > 7 || word.find_first_not_of("0123456789") != std::string::npos)
        Fail(line, "número de quadros inválido: \"" + word + "\" (de 0 a " +
                       std::to_string(MaxFramesPerStep) + ")");
    const std::uint64_t n = std::stoull(word);
    if (n > MaxFramesPerStep)
        Fail(line, "número de quadros grande demais: " + word + " (no máximo " +
                       std::to_string(MaxFramesPerStep) + ")");
    return n;
}

// The limits are fixed, from 0 to 100000 inclusive, and do not depend on the size of the window.
Vector2 Point(std::istringstream& in, int line)
{
    double x = Number(in, line, "x");
    double y = Number(in, line, "y");
    if (x < 0 || y < 0 || x > 100000 || y > 100000)
        Fail(line, "coordenada fora da janela");
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Rounds to the nearest frame, so a wait shorter than half a FixedStep takes 0 frames. Callers
// check the range of seconds first, which keeps the conversion to unsigned valid.
std::uint64_t Frames(double seconds)
{
    return static_cast<std::uint64_t>(std::llround(seconds / Time::FixedStep));
}

const char* const knownKeys[] = {"Escape", "Space", "Return", "F11",      "Left",
                                 "Right",  "Up",    "Down",   "Backspace"};

// One letter or digit in either case, or a listed name spelled exactly so. The cast matters:
// isalnum is undefined for negative char values.
bool KnownKey(const std::string& key)
{
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        return true;
    for (const char* k : knownKeys)
        if (key == k)
            return true;
    return false;
}
} // namespace

InputScript InputScript::Parse(const std::string& text)
{
    InputScript script;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    std::uint64_t frame = 0;
    // Stamps the action with the frame counter's value at the time of the call. The returned
    // reference is valid only until the next add, since push_back may move the vector's storage.
    auto add = [&](Action::Kind kind, int line) -> Action&
    {
        Action a;
        a.frame = frame;
        a.kind = kind;
        a.line = line;
        script.actions.push_back(a);
        return script.actions.back();
    };
    auto pointer = [&](InputEvent::Type type, Vector2 p, int line)
    {
        Action& a = add(Action::Kind::INPUT, line);
        a.event.type = type;
        a.event.position = p;
    };
    while (std::getline(lines, raw))
    {
        // Counted before blank and comment lines are skipped, so error messages match the line in
        // the file.
        ++lineNumber;
        if (auto hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream in(raw);
        std::string verb;
        if (!(in >> verb))
            continue;
        if (verb == "wait")
        {
            double seconds = Number(in, lineNumber, "tempo");
            if (seconds < 0)
                Fail(lineNumber, "tempo negativo");
            if (seconds > MaxWaitSeconds)
                Fail(lineNumber, "tempo grande demais (no máximo 3600 segundos)");
            frame += Frames(seconds);
        }
        else if (verb == "frames")
            frame += FrameCount(in, lineNumber);
        else if (verb == "down" || verb == "move" || verb == "up")
        {
            auto type = verb == "down"   ? InputEvent::Type::POINTER_DOWN
                        : verb == "move" ? InputEvent::Type::POINTER_MOVE
                                         : InputEvent::Type::POINTER_UP;
            pointer(type, Point(in, lineNumber), lineNumber);
        }
        else if (verb == "tap")
        {
            // A tap at frame 10 presses at 10 and releases at 13; the next command then starts at
            // 13.
            Vector2 p = Point(in, lineNumber);
            pointer(InputEvent::Type::POINTER_DOWN, p, lineNumber);
            frame += 3;
            pointer(InputEvent::Type::POINTER_UP, p, lineNumber);
        }
        else if (verb == "drag")
        {
            Vector2 from = Point(in, lineNumber);
            Vector2 to = Point(in, lineNumber);
            double seconds = 0.5;
            std::string more;
            // The duration is optional, so it is read as a word first; only a word that is there
            // goes through Number and can be refused.
            if (in >> more)
            {
                std::istringstream again(more);
                seconds = Number(again, lineNumber, "duração");
            }
            if (seconds <= 0 || seconds > MaxDragSeconds)
                Fail(lineNumber, "duração inválida (de 0 a 60 segundos)");
            // At least two moves, even for a tiny duration. With two steps from frame 10: down at
            // 10, halfway at 11, the end point at 12, up at 13.
            std::uint64_t steps = std::max<std::uint64_t>(2, Frames(seconds));
            pointer(InputEvent::Type::POINTER_DOWN, from, lineNumber);
            for (std::uint64_t i = 1; i <= steps; ++i)
            {
                ++frame;
                // Starts at 1/steps and reaches exactly 1 on the last move, so the pointer is
                // already at the end point before the release.
                float t = static_cast<float>(i) / static_cast<float>(steps);
                pointer(InputEvent::Type::POINTER_MOVE, Vector2::Lerp(from, to, t), lineNumber);
            }
            ++frame;
            pointer(InputEvent::Type::POINTER_UP, to, lineNumber);
        }
        else if (verb == "key")
        {
            std::string first, second;
            in >> first;
            std::string key = first;
            bool down = true, up = true;
            // "key Space" is a full press, with the release one frame after the press. "key down
            // Space" or "key up Space" gives just that half, so a key can be held across other
            // commands. With the name left out, key stays empty and is refused below.
            if (first == "down" || first == "up")
            {
                in >> second;
                key = second;
                down = first == "down";
                up = first == "up";
            }
            if (key.empty())
                Fail(lineNumber, "falta o nome da tecla");
            if (!KnownKey(key))
                Fail(lineNumber, "tecla desconhecida: \"" + key + "\"");
            if (down)
            {
                Action& a = add(Action::Kind::INPUT, lineNumber);
                a.event.type = InputEvent::Type::KEY_DOWN;
                a.event.key = key;
            }
            if (down && up)
                frame += 1;
            if (up)
            {
                Action& a = add(Action::Kind::INPUT, lineNumber);
                a.event.type = InputEvent::Type::KEY_UP;
                a.event.key = key;
            }
        }
        else if (verb == "pause")
            add(Action::Kind::PAUSE, lineNumber);
        else if (verb == "resume")
            add(Action::Kind::RESUME, lineNumber);
        else if (verb == "quit")
            add(Action::Kind::QUIT, lineNumber);
        else if (verb == "resize")
        {
            double w = Number(in, lineNumber, "largura");
            double h = Number(in, lineNumber, "altura");
            // Comparing with floor refuses fractions such as 800.5, so the casts to int below lose
            // nothing.
            if (w < 1 || h < 1 || w > 16384 || h > 16384 || w != std::floor(w) || h != std::floor(h))
                Fail(lineNumber, "tamanho inválido");
            Action& a = add(Action::Kind::RESIZE, lineNumber);
            a.width = static_cast<int>(w);
            a.height = static_cast<int>(h);
        }
        else if (verb == "screenshot")
        {
            std::string path;
            // Takes the rest of the line, so a path may contain spaces; it cannot contain '#',
            // which was cut off above.
            std::getline(in >> std::ws, path);
            while (!path.empty() && std::isspace(static_cast<unsigned char>(path.back())))
                path.pop_back();
            if (path.empty())
                Fail(lineNumber, "falta o arquivo da captura de tela");
            add(Action::Kind::SCREENSHOT, lineNumber).path = path;
        }
        else
            Fail(lineNumber, "comando desconhecido: \"" + verb + "\"");
        std::string extra;
        // Leftover words are an error, so a mistyped command is not half accepted. A screenshot
        // has already used up its line.
        if (verb != "screenshot" && (in >> extra))
            Fail(lineNumber, "texto a mais: \"" + extra + "\"");
        // Checked after each line, and each command's own advance is bounded, so the counter stays
        // far from overflowing.
        if (frame > MaxTotalFrames)
            Fail(lineNumber, "roteiro longo demais (no máximo 24 horas de jogo)");
    }
    // One past the final counter value, so a wait at the end of the script still counts. An empty
    // script gives 1.
    script.lastFrame = frame + 1;
    return script;
}

InputScript InputScript::Load(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw Error("não foi possível abrir o roteiro " + path);
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

// Each action is returned once, because next moves past it. Comparing with <= means actions from
// skipped frames come late instead of being lost: after frame 5, a call with 8 returns those of 6,
// 7 and 8.
std::vector<InputScript::Action> InputScript::TakeDue(std::uint64_t frame)
{
    std::vector<Action> due;
    while (next < actions.size() && actions[next].frame <= frame)
        due.push_back(actions[next++]);
    return due;
}

} // namespace engine
