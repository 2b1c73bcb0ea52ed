/*
 * Turns buffered XML bytes into start, end and text events, one token at a time. scan() looks at a
 * token's first bytes and passes it to declaration(), startTag() or endTag(), or takes a run of
 * text itself. Those three send events and change open_ and lines_ only once the whole token has
 * proved plain, so one that is refused or cut off can be read again from its '<'. open_ carries
 * the nesting from call to call, and the caller must put the unconsumed bytes in front of the new
 * ones.
 */
#include "platform/workbook/plain_xml_scanner.h"

#include <array>
#include <cstring>

namespace tolvane::platform::workbook {

namespace {

bool isNameStart(unsigned char c) {
    // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 'a' (0x61). Bytes
    // from 0x80 up stay above 'z', so names outside ASCII are refused.
    const unsigned char lower = c | 0x20;
    return (lower >= 'a' && lower <= 'z') || c == '_' || c == ':';
}

bool isNameChar(unsigned char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A carriage return is not among them: the general parser turns line ends into "\n".
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Bytes the plain form takes in a text: printable ASCII, tab and line feed; not '<' (markup),
// '&' (a reference) nor ']' (which may begin the "]]>" a text may not hold).
constexpr std::array<bool, 256> textBytes() {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[static_cast<std::size_t>(c)] = c != '<' && c != '&' && c != ']';
    plain['\t'] = plain['\n'] = true;
    return plain;
}

// In an attribute value: printable ASCII but '<' and '&' (the general parser turns tabs and
// line ends in values into blanks).
constexpr std::array<bool, 256> valueBytes() {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[static_cast<std::size_t>(c)] = c != '<' && c != '&';
    return plain;
}

// Built at compile time, so that a scanned byte costs one lookup. The index has to be an unsigned
// char, since a plain char may be negative.
constexpr std::array<bool, 256> kTextBytes = textBytes();
constexpr std::array<bool, 256> kValueBytes = valueBytes();

// Skips blanks, counting line ends.
const char* skipBlanks(const char* p, const char* end, std::uint64_t& lines) {
    while (p < end && isBlank(*p)) {
        lines += *p == '\n' ? 1 : 0;
        ++p;
    }
    return p;
}

const char* skipName(const char* p, const char* end) {
    while (p < end && isNameChar(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20))
            return false;
    return true;
}

} // namespace

PlainXmlScanner::Outcome PlainXmlScanner::scan(const char* data, std::size_t size, bool last,
                                               PlainXmlEvents& events, std::size_t& consumed) {
    const char* p = data;
    const char* const end = data + size;
    // Each return of scan() goes through here, with p at the first byte not taken, so that
    // `consumed` and taken_ agree.
    const auto finish = [&](Outcome outcome) {
        consumed = static_cast<std::size_t>(p - data);
        taken_ += consumed;
        return outcome;
    };
    while (p < end) {
        if (events.stopped())
            return finish(Outcome::Stopped);
        if (*p != '<') {
            const char* q = p;
            std::uint64_t lines = 0;
            while (q < end && kTextBytes[static_cast<unsigned char>(*q)]) {
                lines += *q == '\n' ? 1 : 0;
                ++q;
            }
            // p has not moved yet: when a stray character stands outside the root, the general
            // parser gets the run from its start, blanks included.
            if (open_.empty()) {
                // Outside the root element only blanks may stand.
                for (const char* c = p; c < q; ++c)
                    if (!isBlank(*c))
                        return finish(Outcome::HandOver);
            } else if (q > p) {
                // A text may come in several pieces, split where a buffer ends or before a
                // hand-over: of "a&amp;b" the "a" is sent here and the general parser goes on at
                // the '&'. The view points into `data`, so a receiver that keeps the text must
                // copy it.
                events.text(std::string_view(p, static_cast<std::size_t>(q - p)));
            }
            lines_ += lines;
            p = q;
            if (p < end && *p != '<')
                return finish(Outcome::HandOver);
            continue;
        }
        // A lone '<' does not yet tell which kind of tag it begins.
        if (end - p < 2)
            break;
        const char* next = nullptr;
        Step step = Step::Other;
        // A declaration is taken only at the very start of the part. taken_ stays 0 until
        // something is consumed, so one cut off by the buffer's end is tried again on the next
        // call. Any other "<?" and any "<!" leave the step at Other.
        if (p[1] == '/')
            step = endTag(p, end, events, next);
        else if (p[1] == '?' && taken_ == 0 && p == data)
            step = declaration(p, end, next);
        else if (p[1] != '?' && p[1] != '!')
            step = startTag(p, end, events, next);
        if (step == Step::Incomplete)
            break;
        if (step == Step::Other)
            return finish(Outcome::HandOver);
        p = next;
    }
    // The last token may have made the receiver stop, which the check in the loop misses once p
    // has reached the end.
    if (events.stopped())
        return finish(Outcome::Stopped);
    // At the end the general parser says whether the document is whole.
    return finish(last ? Outcome::HandOver : Outcome::NeedMore);
}

// <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, its parts in that order, the last
// two optional; any other encoding is the general parser's.
PlainXmlScanner::Step PlainXmlScanner::declaration(const char* p, const char* end,
                                                   const char*& next) {
    const char* close = nullptr;
    for (const char* q = p; q + 1 < end; ++q)
        if (q[0] == '?' && q[1] == '>') {
            close = q;
            break;
        }
    // The wait for "?>" is bounded: after more than 1024 bytes without it the general parser takes
    // over.
    if (close == nullptr)
        return end - p > 1024 ? Step::Other : Step::Incomplete;
    // Six bytes, "<?xml" and a blank, must stand before the "?>"; the length is tested first so
    // that p[5] lies inside the declaration.
    if (close - p < 6 || std::memcmp(p, "<?xml", 5) != 0 || !isBlank(p[5]))
        return Step::Other;
    static constexpr std::string_view kNames[] = {"version", "encoding", "standalone"};
    std::size_t expected = 0;
    std::uint64_t lines = 0;
    const char* q = p + 5;
    for (;;) {
        const char* blank = q;
        q = skipBlanks(q, close, lines);
        if (q == close)
            break;
        if (q == blank)
            return Step::Other;
        const char* nameEnd = skipName(q, close);
        const std::string_view name(q, static_cast<std::size_t>(nameEnd - q));
        // Skips optional parts that were left out, but never the version. With "standalone" right
        // after "version", `expected` goes from 1 to 2 and matches; a second "version" runs it to
        // 3 and is refused, as is "encoding" after "standalone".
        while (expected < std::size(kNames) && kNames[expected] != name && expected > 0)
            ++expected;
        if (expected == std::size(kNames) || kNames[expected] != name)
            return Step::Other;
        q = skipBlanks(nameEnd, close, lines);
        if (q == close || *q != '=')
            return Step::Other;
        q = skipBlanks(q + 1, close, lines);
        if (q == close || (*q != '"' && *q != '\''))
            return Step::Other;
        const char quote = *q++;
        const char* valueEnd =
            static_cast<const char*>(std::memchr(q, quote, static_cast<std::size_t>(close - q)));
        if (valueEnd == nullptr)
            return Step::Other;
        const std::string_view value(q, static_cast<std::size_t>(valueEnd - q));
        const bool plain = (name == "version" && value == "1.0") ||
                           (name == "encoding" && equalIgnoringCase(value, "utf-8")) ||
                           (name == "standalone" && (value == "yes" || value == "no"));
        if (!plain)
            return Step::Other;
        ++expected;
        q = valueEnd + 1;
    }
    if (expected == 0)
        return Step::Other; // the version is required
    lines_ += lines;
    next = close + 2;
    return Step::Done;
}

PlainXmlScanner::Step PlainXmlScanner::startTag(const char* p, const char* end,
                                                PlainXmlEvents& events, const char*& next) {
    const char* q = p + 1;
    // scan() has made sure of two bytes, so this one can be read.
    if (!isNameStart(static_cast<unsigned char>(*q)))
        return Step::Other;
    q = skipName(q, end);
    // A name that touches the buffer's end may go on in the next one: "<ro" may become "<row".
    if (q == end)
        return Step::Incomplete;
    // The names and values are laid end to end, each closed by a null: <c r="A1"> gives "c", "r",
    // "A1" with offsets 2 and 4. Offsets are kept because the string may move as it grows.
    attributeText_.assign(p + 1, q);
    attributeText_ += '\0';
    attributeOffsets_.clear();
    std::uint64_t lines = 0;
    bool selfClosing = false;
    for (;;) {
        const char* blank = q;
        q = skipBlanks(q, end, lines);
        if (q == end)
            return Step::Incomplete;
        if (*q == '>') {
            ++q;
            break;
        }
        if (*q == '/') {
            if (q + 1 == end)
                return Step::Incomplete;
            if (q[1] != '>')
                return Step::Other;
            q += 2;
            selfClosing = true;
            break;
        }
        if (q == blank || !isNameStart(static_cast<unsigned char>(*q)))
            return Step::Other; // attributes stand apart, each a name
        const char* nameEnd = skipName(q, end);
        if (nameEnd == end)
            return Step::Incomplete;
        const std::string_view name(q, static_cast<std::size_t>(nameEnd - q));
        q = skipBlanks(nameEnd, end, lines);
        if (q == end)
            return Step::Incomplete;
        if (*q != '=')
            return Step::Other;
        q = skipBlanks(q + 1, end, lines);
        if (q == end)
            return Step::Incomplete;
        const char quote = *q;
        if (quote != '"' && quote != '\'')
            return Step::Other;
        const char* valueStart = ++q;
        // The other kind of quote is a plain byte here, so a value in double quotes may hold an
        // apostrophe.
        while (q < end && *q != quote && kValueBytes[static_cast<unsigned char>(*q)])
            ++q;
        if (q == end)
            return Step::Incomplete;
        if (*q != quote)
            return Step::Other;
        for (std::size_t i = 0; i < attributeOffsets_.size(); i += 2)
            if (name == attributeText_.c_str() + attributeOffsets_[i])
                return Step::Other; // twice: the general parser's error
        attributeOffsets_.push_back(attributeText_.size());
        attributeText_.append(name);
        attributeText_ += '\0';
        attributeOffsets_.push_back(attributeText_.size());
        attributeText_.append(valueStart, q);
        attributeText_ += '\0';
        ++q;
    }
    // The root element's end is the general parser's to check, with what follows it.
    if (open_.empty() && (rootSeen_ || selfClosing))
        return Step::Other;
    // The text has stopped growing, so offsets can become pointers. They hold only until the next
    // start tag refills attributeText_; a receiver must copy what it keeps.
    attributes_.clear();
    for (const std::size_t offset : attributeOffsets_)
        attributes_.push_back(attributeText_.c_str() + offset);
    attributes_.push_back(nullptr);
    lines_ += lines;
    rootSeen_ = true;
    events.start(attributeText_.c_str(), attributes_.data());
    // A self-closing element sends both events at once and never enters open_.
    if (selfClosing)
        events.end(attributeText_.c_str());
    else
        open_.emplace_back(attributeText_.c_str());
    next = q;
    return Step::Done;
}

PlainXmlScanner::Step PlainXmlScanner::endTag(const char* p, const char* end,
                                              PlainXmlEvents& events, const char*& next) {
    const char* q = p + 2;
    if (q == end)
        return Step::Incomplete;
    if (!isNameStart(static_cast<unsigned char>(*q)))
        return Step::Other;
    const char* nameEnd = skipName(q, end);
    std::uint64_t lines = 0;
    // A name cut off by the buffer's end needs no check of its own: skipBlanks() then returns
    // `end` as well.
    const char* close = skipBlanks(nameEnd, end, lines);
    if (close == end)
        return Step::Incomplete;
    if (*close != '>' || open_.size() < 2 ||
        open_.back() != std::string_view(q, static_cast<std::size_t>(nameEnd - q)))
        return Step::Other; // a mismatch, or the root's end: the general parser's
    lines_ += lines;
    // The name handed over is the string inside open_, so it may be popped only after the event.
    events.end(open_.back().c_str());
    open_.pop_back();
    next = close + 1;
    return Step::Done;
}

} // namespace tolvane::platform::workbook
