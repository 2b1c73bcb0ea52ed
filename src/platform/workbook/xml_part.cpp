/*
 * Feeds one zip part to an XmlHandler through two readers in turn: a plain scanner for as long as
 * it can cope, then expat for the rest. Both report through the same callbacks, which check the
 * bounds, call the handler and stop once it has failed. A ParseContext carries the nesting depth
 * across the change of reader. Expat's allocations go through functions that charge a per-thread
 * budget, so the budget must be in place from before the parser is created until after it is
 * freed.
 */
#include "platform/workbook/xml_part.h"

#include "platform/progress/long_work.h"
#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/plain_xml_scanner.h"

#include <expat.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

namespace tolvane::platform::workbook {

namespace {

// Text without a colon is returned whole. The result is a view into the argument and lives no
// longer than it.
std::string_view localName(std::string_view full) {
    const std::size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// The parser's memory, counted against a budget: expat gives its allocator no context, so the
// budget of the parse running on this thread is reached through a thread-local pointer.  Each
// block carries its size in front of it.  Past the budget an allocation fails, which expat
// answers by ending the parse with "out of memory".
struct ParserBudget {
    std::size_t used = 0;
    std::size_t limit = 0;
    // Tells a refusal by the budget from a real shortage of memory, since expat reports both
    // alike.
    bool exceeded = false;
};

// Null while no BudgetScope is alive. The allocation functions use it unchecked, so they may run
// only inside one.
thread_local ParserBudget* currentBudget = nullptr;

// As wide as the strictest basic alignment, so that the address behind the header still suits any
// ordinary type, as malloc's own result does.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

std::size_t& blockSize(void* block) {
    return *static_cast<std::size_t*>(block);
}

// Subtracts instead of adding, so that a huge request cannot overflow the sum; used never passes
// limit, so the difference cannot wrap. With a limit of 1000 and 900 used, 100 more passes and 101
// is refused.
bool withinBudget(std::size_t more) {
    if (more <= currentBudget->limit - currentBudget->used)
        return true;
    currentBudget->exceeded = true;
    return false;
}

void* XMLCALL budgetMalloc(std::size_t size) {
    if (!withinBudget(size))
        return nullptr;
    // The check above has already capped size, so adding the header cannot overflow. The header
    // itself is not charged to the budget.
    void* block = std::malloc(size + kBlockHeader);
    if (block == nullptr)
        return nullptr;
    blockSize(block) = size;
    currentBudget->used += size;
    return static_cast<char*>(block) + kBlockHeader;
}

void XMLCALL budgetFree(void* pointer) {
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - kBlockHeader;
    currentBudget->used -= blockSize(block);
    std::free(block);
}

void* XMLCALL budgetRealloc(void* pointer, std::size_t size) {
    if (pointer == nullptr)
        return budgetMalloc(size);
    void* block = static_cast<char*>(pointer) - kBlockHeader;
    // Copied out before realloc, which may move or release the old block.
    const std::size_t old = blockSize(block);
    // Only growth is charged: from 200 to 500 bytes needs room for 300. A shrinking block skips
    // the check.
    if (size > old && !withinBudget(size - old))
        return nullptr;
    void* moved = std::realloc(block, size + kBlockHeader);
    // A failed realloc leaves the old block valid, so its size and its share of the budget stay as
    // they were.
    if (moved == nullptr)
        return nullptr;
    blockSize(moved) = size;
    currentBudget->used = currentBudget->used - old + size;
    return static_cast<char*>(moved) + kBlockHeader;
}

const XML_Memory_Handling_Suite kBudgetedMemory{budgetMalloc, budgetRealloc, budgetFree};

// Sets the budget of the parse on this thread for the guard's lifetime.
class BudgetScope {
public:
    explicit BudgetScope(ParserBudget& budget) : previous_(currentBudget) {
        currentBudget = &budget;
    }
    // Puts back the earlier budget instead of null, so a parse nested inside another on the same
    // thread would not strip the outer one of its budget.
    ~BudgetScope() { currentBudget = previous_; }
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;

private:
    ParserBudget* previous_;
};

struct ParseContext {
    XML_Parser parser;
    XmlHandler* handler;
    // Elements now open, counted by onStart and onEnd for both readers.
    int depth = 0;
    bool quiet = false; // the elements the plain scan left open are given to expat again
};

// XML_FALSE makes the stop final, so the running parse call returns an error. Expat may still
// deliver an event after it, such as the end of an empty element; XmlHandler::fail keeps the first
// failure in that case.
void stop(ParseContext& context) {
    XML_StopParser(context.parser, XML_FALSE);
}

// The bounds on one element, checked before the handler sees it.
bool elementWithinBounds(ParseContext& context, std::string_view name, const char** attributes) {
    XmlHandler& handler = *context.handler;
    // Counts the element before checking it, so the 257th level is the first to be refused.
    if (++context.depth > kMaxXmlDepth) {
        handler.fail("its elements are nested more than " + std::to_string(kMaxXmlDepth) + " deep");
        return false;
    }
    std::size_t count = 0;
    bool longName = name.size() > kMaxXmlNameBytes;
    // Expat's list alternates names and values, hence the step of two. Values are not measured
    // here, and the loop ends at the first name that is too long.
    for (const char** a = attributes; *a != nullptr && !longName; a += 2) {
        if (++count > kMaxXmlAttributes) {
            handler.fail("an element has more than " + groupedCount(kMaxXmlAttributes) +
                         " attributes");
            return false;
        }
        longName = std::strlen(*a) > kMaxXmlNameBytes;
    }
    if (longName) {
        handler.fail("a name is longer than " + groupedCount(kMaxXmlNameBytes) + " characters");
        return false;
    }
    return true;
}

// The handlers are C++ called from C: nothing may be thrown through expat, so a failure to
// allocate becomes the handler's failure and ends the parse.
void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& context = *static_cast<ParseContext*>(data);
    // The handler has already seen these elements and depth already counts them; passing them on
    // would report each one twice.
    if (context.quiet)
        return;
    try {
        const std::string_view full(name);
        if (elementWithinBounds(context, full, attributes))
            context.handler->startElement(localName(full), attributes);
    } catch (const std::exception&) {
        context.handler->failOutOfMemory();
    }
    if (context.handler->failed())
        stop(context);
}

void XMLCALL onEnd(void* data, const XML_Char* name) {
    auto& context = *static_cast<ParseContext*>(data);
    if (context.quiet)
        return;
    --context.depth;
    try {
        context.handler->endElement(localName(name));
    } catch (const std::exception&) {
        context.handler->failOutOfMemory();
    }
    if (context.handler->failed())
        stop(context);
}

void XMLCALL onCharacters(void* data, const XML_Char* text, int length) {
    auto& context = *static_cast<ParseContext*>(data);
    if (context.quiet)
        return;
    try {
        context.handler->characters(std::string_view(text, static_cast<std::size_t>(length)));
    } catch (const std::exception&) {
        context.handler->failOutOfMemory();
    }
    if (context.handler->failed())
        stop(context);
}

void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto& context = *static_cast<ParseContext*>(data);
    // This runs as the declaration begins, before expat reads the entity declarations inside it.
    context.handler->fail("a document type declaration is not allowed");
    stop(context);
}

// The plain scan's events, taken as expat's.
class ScannedEvents final : public PlainXmlEvents {
public:
    explicit ScannedEvents(ParseContext& context) : context_(context) {}
    void start(const char* name, const char** attributes) override {
        onStart(&context_, name, attributes);
    }
    void end(const char* name) override { onEnd(&context_, name); }
    void text(std::string_view text) override {
        onCharacters(&context_, text.data(), static_cast<int>(text.size()));
    }
    // Lets the scanner learn of a failure, since XML_StopParser has no hold on the plain scan.
    bool stopped() const override { return context_.handler->failed(); }

private:
    ParseContext& context_;
};

// A token longer than this is left to expat, whose memory budget bounds it.
constexpr std::size_t kMaxPlainToken = std::size_t{1} << 20;

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes one to three bytes: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC. The four hex digits
// of an escape reach at most 0xFFFF, so no longer form is needed.
void appendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

// The message for exhausted memory is built only here, because failOutOfMemory must not allocate
// when it notes the failure.
std::string XmlHandler::failure() const {
    return outOfMemory_ ? std::string(kNotEnoughMemory) : failure_;
}

// Returns the first match. The pointer leads into the list itself, which expat keeps only for the
// duration of the callback, so copy the value if it must last.
const char* findAttribute(const char** attributes, std::string_view name) {
    for (const char** a = attributes; *a != nullptr; a += 2)
        if (localName(*a) == name)
            return a[1];
    return nullptr;
}

void decodeEscapes(std::string& text) {
    // Most texts hold no escape and are left without a copy.
    if (text.find("_x") == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape takes seven characters, so i + 6 must still lie inside the text. In "_x000D_"
        // the digits at i + 2 to i + 5 give 13, a carriage return.
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned value = 0;
            bool hex = true;
            for (std::size_t k = i + 2; k < i + 6; ++k) {
                const int digit = hexValue(text[k]);
                hex = hex && digit >= 0;
                value = value * 16 + static_cast<unsigned>(digit < 0 ? 0 : digit);
            }
            if (hex) {
                appendUtf8(out, value);
                // With the loop's own step this passes the whole escape, closing underscore
                // included. That underscore cannot open another escape, so "_x005F_x000D_" gives
                // the literal text "_x000D_".
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    text = std::move(out);
}

Status parseXmlPart(const ZipPackage& package, const std::string& part, std::uint64_t maxBytes,
                    XmlHandler& handler) {
    ParserBudget budget;
    budget.limit = kMaxXmlParserBytes;
    // Declared before the parser's owner and so destroyed after it: XML_ParserFree calls
    // budgetFree, which still needs the budget.
    const BudgetScope scope(budget);
    // Created without namespace processing, so names arrive with their prefixes and a prefix needs
    // no declaration. That lets handOver reopen elements by name alone.
    XML_Parser parser = XML_ParserCreate_MM("UTF-8", &kBudgetedMemory, nullptr);
    if (parser == nullptr)
        return Error{"Out of memory while reading the workbook \"" + package.path() + "\"."};
    // Freed however the reading ends, an allocation failure thrown out of the scan included.
    const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> owned(
        parser, XML_ParserFree);
    ParseContext context{parser, &handler};
    XML_SetUserData(parser, &context);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onCharacters);
    XML_SetStartDoctypeDeclHandler(parser, onDoctype);

    std::string xmlError;
    std::uint64_t lineOffset = 0; // the lines the plain scan took before expat
    const auto parsedByExpat = [&](bool parsed) -> Status {
        if (parsed)
            return Status::success();
        // When the handler stopped the parse, expat reports merely that it was aborted, so its
        // text is not kept.
        if (!handler.failed())
            xmlError = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                       std::to_string(XML_GetCurrentLineNumber(parser) + lineOffset);
        return Error{"stopped"};
    };
    // The plain scan reads what it can; expat reads the rest once it is handed over.
    PlainXmlScanner scanner;
    ScannedEvents events(context);
    bool plain = true;
    std::vector<char> pending; // bytes the plain scan has yet to take, then room for more
    std::size_t kept = 0;
    const auto handOver = [&](const char* rest, std::size_t length, bool last) -> Status {
        plain = false;
        lineOffset = scanner.lines();
        std::string opened;
        for (const std::string& name : scanner.openElements())
            opened += "<" + name + ">";
        context.quiet = true;
        const bool reopened = XML_Parse(parser, opened.data(), static_cast<int>(opened.size()),
                                        XML_FALSE) != XML_STATUS_ERROR;
        context.quiet = false;
        Status status = parsedByExpat(reopened);
        if (status)
            status = parsedByExpat(XML_Parse(parser, rest, static_cast<int>(length),
                                             last ? XML_TRUE : XML_FALSE) != XML_STATUS_ERROR);
        return status;
    };
    const progress::LongWork work; // a large sheet takes seconds
    Status status = package.read(
        part, maxBytes,
        [&](std::size_t size) -> char* {
            if (!plain)
                return static_cast<char*>(XML_GetBuffer(parser, static_cast<int>(size)));
            // New bytes go behind the unfinished token of the last round: with 40 kept and 1000
            // asked for, the buffer holds at least 1040 and is filled from offset 40. Resizing
            // preserves the kept bytes.
            if (pending.size() < kept + size)
                pending.resize(kept + size);
            return pending.data() + kept;
        },
        [&](std::size_t length, bool last) -> Status {
            progress::LongWork::stillGoing();
            if (!plain)
                return parsedByExpat(XML_ParseBuffer(parser, static_cast<int>(length),
                                                     last ? XML_TRUE : XML_FALSE) !=
                                     XML_STATUS_ERROR);
            const std::size_t available = kept + length;
            std::size_t consumed = 0;
            const auto outcome = scanner.scan(pending.data(), available, last, events, consumed);
            // The text of this error is not shown to the user: the handler's own failure replaces
            // it after the read.
            if (outcome == PlainXmlScanner::Outcome::Stopped)
                return Error{"stopped"};
            const std::size_t rest = available - consumed;
            if (outcome == PlainXmlScanner::Outcome::NeedMore && rest <= kMaxPlainToken) {
                // Moves the unfinished token to the front for the next chunk to complete. The two
                // ranges may overlap, hence memmove.
                std::memmove(pending.data(), pending.data() + consumed, rest);
                kept = rest;
                return Status::success();
            }
            Status handed = handOver(pending.data() + consumed, rest, last);
            // Releases the memory, which clear() would not do. This has to follow handOver, whose
            // bytes lie in this buffer; expat keeps its own copy of what it has not finished.
            std::vector<char>().swap(pending);
            return handed;
        });
    // The causes are checked from the most specific to the least: a handler's failure also makes
    // expat fail, and an exhausted budget also sets xmlError. Testing xmlError first would call a
    // part damaged that merely passed the budget. What remains in status is then the result of
    // package.read itself.
    if (handler.failed())
        return Error{unreadableMessage(package.path(), part + ": " + handler.failure())};
    if (budget.exceeded)
        return Error{unreadableMessage(
            package.path(), part + ": its markup needs more than " +
                                groupedCount(kMaxXmlParserBytes >> 20) +
                                " MB to read (names or attributes far too long or too many)")};
    if (!xmlError.empty())
        return Error{damagedMessage(package.path(), part + " is not valid XML: " + xmlError)};
    return status;
}

} // namespace tolvane::platform::workbook
