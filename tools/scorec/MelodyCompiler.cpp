/*
 * Compiles melody text in two stages. The first reads the source line by line, fills the header
 * fields and turns each note into an event with an absolute time, counted on its channel's own
 * clock. The second sorts the events of all channels into one stream and stores the gaps between
 * neighbours as byte-sized time steps. A channel's clock, volume and last duration live on from
 * one of its lines to the next. Any error in the source is thrown as a Failure and turned into
 * text in CompileMelody, so the caller gets a complete score or the first error found.
 */
#include "tools/scorec/MelodyCompiler.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "platform/foundation/Utf8.h"

namespace scorec {

// A two-byte title with two records gives 2 + 2 + 8 + 2 = 14 bytes. A compiled title holds no
// newline, because the source is split at newlines first, so the first 10 in the output ends the
// title.
std::vector<std::uint8_t> Score::bytes() const {
    std::vector<std::uint8_t> out(title.begin(), title.end());
    out.push_back(10);
    out.push_back(bmp);
    for (const Record& r : records) {
        out.push_back(r.timeStep);
        out.push_back(r.channel);
        out.push_back(r.note);
        out.push_back(r.volume);
    }
    out.push_back(temp);
    out.push_back(difficulty10);
    return out;
}

namespace {

// Thrown by Compiler::fail and caught in CompileMelody, which adds the file name that the compiler
// itself does not know.
struct Failure {
    int line;
    std::string message;
};

std::string_view trim(std::string_view s) {
    // Counting '\r' as space lets sources with CRLF line ends compile like those with plain
    // newlines.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A whole non-negative decimal number of at most 9 digits.
std::optional<long> wholeNumber(std::string_view s) {
    // Nine digits stay below 2^31, so the value fits even a 32-bit long and the from_chars result
    // needs no check. Signs are refused, so callers get no negative value.
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// A note by name with its octave (C4 = 60: "C4", "F#3", "Bb2") or by number ("60").
std::optional<int> noteNumber(std::string_view s) {
    // Numbers are tried first; a note name starts with a letter, so the two forms cannot be
    // confused. The range is left to Compiler::note.
    if (auto n = wholeNumber(s)) return static_cast<int>(*n);
    if (s.size() < 2) return std::nullopt;
    static const std::map<char, int> kSteps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    auto step = kSteps.find(s[0]);
    if (step == kSteps.end()) return std::nullopt;
    int pitch = step->second;
    s.remove_prefix(1);
    // The length check above guarantees a character here. The accidental is a small 'b', while the
    // step B is a capital, so "Bb2" reads as B lowered by one.
    if (s[0] == '#') {
        ++pitch;
        s.remove_prefix(1);
    } else if (s[0] == 'b') {
        --pitch;
        s.remove_prefix(1);
    }
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    auto octave = wholeNumber(s);
    // "C#" ends up here with an empty octave and is refused. The limit of 20 also keeps the
    // multiplication below within int.
    if (!octave || *octave > 20) return std::nullopt;
    // Octave 4 starts at 12 * (4 + 1) = 60; Bb2 is 12 * 3 + 10 = 46. An accidental may cross the
    // octave: Cb4 is 59.
    return 12 * ((negative ? -int(*octave) : int(*octave)) + 1) + pitch;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// One note with its absolute time in units. The line is kept because the time step can be checked
// only after sorting, and that error must still name the source line.
struct Event {
    long long time;
    int channel;
    int note;
    int volume;
    int line;
};

struct Channel {
    long long time = 0;
    // Empty until the channel's first "/D"; a note, rest or chord without a suffix before that is
    // an error.
    std::optional<long> duration;
    int volume = 100;
};

// Good for one run, since the fields fill up as lines are parsed and are not reset. The source is
// held as a view and must outlive the compiler.
class Compiler {
public:
    explicit Compiler(std::string_view source) : source_(source) {}

    Score run() {
        int line = 0;
        std::size_t start = 0;
        while (start < source_.size()) {
            std::size_t end = source_.find('\n', start);
            if (end == std::string_view::npos) end = source_.size();
            // Blank and comment lines are counted too, so messages match the line numbers in an
            // editor.
            ++line;
            std::string_view text = source_.substr(start, end - start);
            // The cut comes before parsing of any kind, so a title cannot contain '%' either.
            if (auto comment = text.find('%'); comment != std::string_view::npos) text = text.substr(0, comment);
            text = trim(text);
            if (!text.empty()) parseLine(text, line);
            start = end + 1;
        }
        lastLine_ = std::max(line, 1);  // errors about the whole file name its last line
        return finish();
    }

private:
    // Never returns, so code after a failed check may use the value that was checked.
    [[noreturn]] static void fail(int line, std::string message) { throw Failure{line, std::move(message)}; }

    void parseLine(std::string_view text, int line) {
        // Only the first colon separates, so "title: a: b" gives the title "a: b".
        auto colon = text.find(':');
        if (colon == std::string_view::npos) fail(line, "expected 'key: value' or 'channel N: notes'");
        std::string_view key = trim(text.substr(0, colon));
        std::string_view value = trim(text.substr(colon + 1));
        // A space or tab must follow the word; "channel0" falls through and is reported as an
        // unknown key.
        if (key.substr(0, 7) == "channel" && key.size() > 7 && (key[7] == ' ' || key[7] == '\t')) {
            auto number = wholeNumber(trim(key.substr(7)));
            if (!number || *number > 255) fail(line, "a channel is a number from 0 to 255");
            parseNotes(value, static_cast<int>(*number), line);
            return;
        }
        if (key == "title") {
            // The check must come before the assignment, which would otherwise fill the field and
            // make every title look repeated.
            once(title_, line, "title");
            std::string_view t = value;
            if (!foundation::utf8::IsValid(t))
                fail(line, "the title is not valid UTF-8");
            title_ = std::string(t);
        } else if (key == "temp") {
            once(temp_, line, "temp");
            temp_ = byteValue(value, 1, 255, line, "temp (the milliseconds of one time unit)");
        } else if (key == "bmp") {
            once(bmp_, line, "bmp");
            bmp_ = byteValue(value, 0, 255, line, "bmp");
        } else if (key == "difficulty") {
            once(difficulty10_, line, "difficulty");
            difficulty10_ = difficulty(value, line);
        } else if (key == "volume") {
            // A channel copies the default volume when its first line is met, so a later change
            // would miss the channels that already exist. Repeated volume lines before that are
            // allowed, and the last one counts.
            if (!channels_.empty()) fail(line, "'volume:' must come before the first channel line");
            defaultVolume_ = byteValue(value, 0, 255, line, "volume");
        } else {
            fail(line, "unknown key '" + std::string(key) + "'");
        }
    }

    template <class T>
    static void once(const std::optional<T>& field, int line, const char* key) {
        if (field) fail(line, std::string("'") + key + ":' given twice");
    }

    static int byteValue(std::string_view value, long low, long high, int line, const std::string& what) {
        auto n = wholeNumber(value);
        if (!n || *n < low || *n > high)
            fail(line, what + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return static_cast<int>(*n);
    }

    // "1", "2.5": a difficulty with at most one decimal, 0 to 25.5.
    static int difficulty(std::string_view value, int line) {
        auto dot = value.find('.');
        std::string_view whole = value.substr(0, dot);
        // "2" is read as "2.0" and gives 20; "2.5" gives 25. "2." and ".5" fail because one part
        // is empty, "2.55" because its tenth has two digits.
        std::string_view tenth = dot == std::string_view::npos ? std::string_view("0") : value.substr(dot + 1);
        auto w = wholeNumber(whole);
        auto t = wholeNumber(tenth);
        if (!w || !t || tenth.size() != 1 || *w * 10 + *t > 255)
            fail(line, "difficulty must be a number from 0 to 25.5 with at most one decimal");
        return static_cast<int>(*w * 10 + *t);
    }

    Channel& channel(int number) {
        // try_emplace leaves an existing channel as it is, so a second line for it goes on from
        // its time, volume and duration.
        auto [it, added] = channels_.try_emplace(number);
        if (added) it->second.volume = defaultVolume_;
        return it->second;
    }

    // "/D" after a note, a rest or a chord: its duration in time units; none keeps the last one.
    long duration(std::string_view suffix, Channel& ch, int line, std::string_view token) {
        if (!suffix.empty()) {
            // The suffix is not empty here, so substr(1) is valid; a lone "/" leaves nothing to
            // read and fails. Text glued to a chord, as in "[C4 E4]x", is caught by the check for
            // '/'.
            auto d = wholeNumber(suffix.substr(1));
            if (suffix[0] != '/' || !d || *d < 1 || *d > 100000)
                fail(line, "bad duration in '" + std::string(token) + "': write /N, N a whole number of units from 1");
            ch.duration = *d;
        }
        if (!ch.duration) fail(line, "'" + std::string(token) + "' has no duration and none comes before it");
        return *ch.duration;
    }

    int note(std::string_view text, int line) {
        auto n = noteNumber(text);
        if (!n) fail(line, "'" + std::string(text) + "' is no note: write a name with its octave (C4, F#3, Bb2) or a number");
        // This range is what lets finish() store the note in one byte.
        if (*n < kLowestNote || *n > kHighestNote)
            fail(line, "note '" + std::string(text) + "' (" + std::to_string(*n) + ") lies outside " +
                           std::to_string(kLowestNote) + " to " + std::to_string(kHighestNote));
        return *n;
    }

    // The tokens of a text, split at spaces and tabs; with `chords`, a '[' opens a token that runs
    // through its ']' and on to the next space.
    static std::vector<std::string_view> tokens(std::string_view text, int line, bool chords) {
        std::vector<std::string_view> out;
        std::size_t i = 0;
        while (i < text.size()) {
            if (isSpace(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            if (chords && text[i] == '[') {
                // The search jumps over the spaces inside the chord, and the loop below then takes
                // in the suffix, so "[C4 E4]/6" stays one token.
                end = text.find(']', i);
                if (end == std::string_view::npos) fail(line, "a chord '[' without its ']'");
            }
            while (end < text.size() && !isSpace(text[end])) ++end;
            out.push_back(text.substr(i, end - i));
            i = end;
        }
        return out;
    }

    // The notes of a note, rest or chord token ("C4/6", "r", "[C4 E4]/6"), and its "/D" suffix.
    std::vector<int> notesOf(std::string_view token, std::string_view& suffix, int line) {
        std::vector<int> notes;
        if (token[0] == '[') {
            // tokens() has already refused a '[' without its ']', so close is valid. In "[C4
            // E4]/6" it is 6, which leaves "C4 E4" as the names and "/6" as the suffix.
            const auto close = token.find(']');
            suffix = token.substr(close + 1);
            for (std::string_view name : tokens(token.substr(1, close - 1), line, false))
                notes.push_back(note(name, line));
            if (notes.empty()) fail(line, "an empty chord '[]'");
        } else {
            const auto slash = token.find('/');
            const std::string_view head = token.substr(0, slash);
            suffix = slash == std::string_view::npos ? std::string_view() : token.substr(slash);
            // A rest yields no notes, but its duration still moves the channel's time in
            // parseNotes.
            if (head != "r") notes.push_back(note(head, line));
        }
        return notes;
    }

    void parseNotes(std::string_view text, int number, int line) {
        // Fetched before any token is read, so even a channel line without notes creates the
        // channel and ends the part where "volume:" is allowed.
        Channel& ch = channel(number);
        for (std::string_view token : tokens(text, line, true)) {
            if (token == "|") continue;
            // A volume takes no time and holds for the channel's later notes, on later lines too.
            // A lone "v" is left to be refused as a note.
            if (token[0] == 'v' && token.size() > 1) {
                ch.volume = byteValue(token.substr(1), 0, 255, line, "a volume (v0 to v255)");
                continue;
            }
            std::string_view suffix;
            const std::vector<int> notes = notesOf(token, suffix, line);
            const long d = duration(suffix, ch, line, token);
            // The notes of a chord share one start time; the clock moves on once, after all of
            // them are stored.
            for (int n : notes) events_.push_back({ch.time, number, n, ch.volume, line});
            ch.time += d;
        }
    }

    Score finish() {
        if (!title_) fail(lastLine_, "no 'title:'");
        if (!temp_) fail(lastLine_, "no 'temp:'");
        if (!difficulty10_) fail(lastLine_, "no 'difficulty:'");
        if (!bmp_) fail(lastLine_, "no 'bmp:'");
        if (std::none_of(events_.begin(), events_.end(), [](const Event& e) { return e.channel == 0; }))
            fail(lastLine_, "channel 0, the player's part, has no note");

        // One record stream in time order; at equal times channel 0 first, and each channel's
        // notes as written, so that a chord of channel 0 stays together with its first note first.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            // Notes of one channel at the same time compare equal, so their written order survives
            // only because the sort is stable.
            return a.time != b.time ? a.time < b.time : a.channel < b.channel;
        });
        Score score;
        score.title = *title_;
        score.temp = static_cast<std::uint8_t>(*temp_);
        score.bmp = static_cast<std::uint8_t>(*bmp_);
        score.difficulty10 = static_cast<std::uint8_t>(*difficulty10_);
        // The first step is counted from time 0, so a rest before the first note is limited to 255
        // units as well.
        long long previous = 0;
        for (const Event& e : events_) {
            // Sorting keeps this from being negative. It is the gap to the previous note of any
            // channel: a silence of 300 units in one channel is fine if another channel has a note
            // at 150 within it.
            const long long step = e.time - previous;
            if (step > 255)
                fail(e.line, "the time step before this note is " + std::to_string(step) +
                                 " units; a score allows at most 255 between two notes, whatever their channels");
            // The fall places a note time x temp x 3 / 50 above its base, in 32-bit arithmetic.
            if (e.time * *temp_ * 3 > std::numeric_limits<std::int32_t>::max())
                fail(e.line, "the melody is too long for its tempo factor");
            // The casts lose nothing: the step was checked above, and channel, note and volume
            // were limited to a byte during parsing.
            score.records.push_back({static_cast<std::uint8_t>(step), static_cast<std::uint8_t>(e.channel),
                                     static_cast<std::uint8_t>(e.note), static_cast<std::uint8_t>(e.volume)});
            previous = e.time;
        }
        return score;
    }

    std::string_view source_;
    int lastLine_ = 0;
    // Optional, so that "missing" and "given twice" can be told apart from a value; an empty title
    // counts as given.
    std::optional<std::string> title_;
    std::optional<int> temp_, bmp_, difficulty10_;
    int defaultVolume_ = 100;
    std::map<int, Channel> channels_;
    // In source order until finish() sorts them.
    std::vector<Event> events_;
};

}  // namespace

// The file name is used only to begin the message; the source itself comes in as text. Exceptions
// other than Failure, such as a failed allocation, pass through to the caller.
std::variant<Score, std::string> CompileMelody(std::string_view source, const std::string& fileName) {
    try {
        return Compiler(source).run();
    } catch (const Failure& f) {
        return fileName + ":" + std::to_string(f.line) + ": " + f.message;
    }
}

}  // namespace scorec
