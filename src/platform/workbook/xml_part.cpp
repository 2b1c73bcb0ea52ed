#include "platform/workbook/xml_part.h"

#include "platform/progress/long_work.h"
#include "platform/workbook/loaded_workbook.h"

#include <expat.h>

#include <cstring>

namespace tolvane::platform::workbook {

namespace {

std::string_view localName(const char* name) {
    std::string_view full(name);
    const std::size_t colon = full.rfind(':');
    return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

struct ParseContext {
    XML_Parser parser;
    XmlHandler* handler;
};

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* context = static_cast<ParseContext*>(data);
    context->handler->startElement(localName(name), attributes);
    if (context->handler->failed())
        XML_StopParser(context->parser, XML_FALSE);
}

void XMLCALL onEnd(void* data, const XML_Char* name) {
    auto* context = static_cast<ParseContext*>(data);
    context->handler->endElement(localName(name));
    if (context->handler->failed())
        XML_StopParser(context->parser, XML_FALSE);
}

void XMLCALL onCharacters(void* data, const XML_Char* text, int length) {
    static_cast<ParseContext*>(data)->handler->characters(
        std::string_view(text, static_cast<std::size_t>(length)));
}

void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto* context = static_cast<ParseContext*>(data);
    context->handler->fail("a document type declaration is not allowed");
    XML_StopParser(context->parser, XML_FALSE);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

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

const char* findAttribute(const char** attributes, std::string_view name) {
    for (const char** a = attributes; *a != nullptr; a += 2)
        if (localName(*a) == name)
            return a[1];
    return nullptr;
}

void decodeEscapes(std::string& text) {
    if (text.find("_x") == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (parser == nullptr)
        return Error{"Out of memory while reading the workbook \"" + package.path() + "\"."};
    ParseContext context{parser, &handler};
    XML_SetUserData(parser, &context);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onCharacters);
    XML_SetStartDoctypeDeclHandler(parser, onDoctype);

    std::string xmlError;
    const progress::LongWork work; // a large sheet takes seconds
    Status status = package.read(
        part, maxBytes,
        [&](std::size_t size) {
            return static_cast<char*>(XML_GetBuffer(parser, static_cast<int>(size)));
        },
        [&](std::size_t length, bool last) -> Status {
            progress::LongWork::stillGoing();
            if (XML_ParseBuffer(parser, static_cast<int>(length), last ? XML_TRUE : XML_FALSE) ==
                XML_STATUS_ERROR) {
                if (!handler.failed())
                    xmlError = std::string(XML_ErrorString(XML_GetErrorCode(parser))) +
                               " at line " + std::to_string(XML_GetCurrentLineNumber(parser));
                return Error{"stopped"};
            }
            return Status::success();
        });
    XML_ParserFree(parser);
    if (handler.failed())
        return Error{unreadableMessage(package.path(), part + ": " + handler.failure())};
    if (!xmlError.empty())
        return Error{damagedMessage(package.path(), part + " is not valid XML: " + xmlError)};
    return status;
}

} // namespace tolvane::platform::workbook
