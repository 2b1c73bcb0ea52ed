// The plain scan that reads the common XML of workbooks quickly must give the handler exactly
// what expat gives: the same elements, attributes and texts, and the same message for a part
// that is wrong.  Each part is read twice: as it stands, and with a comment in front, which the
// plain scan leaves to expat from the start.
#include "platform/workbook/xml_part.h"
#include "platform/workbook/zip_package.h"
#include "workbook_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace tolvane::platform::workbook {
namespace {

using namespace testing;

// Every event in one string; neighbouring texts are joined, as expat and the plain scan may
// cut a text in different places.
class Recorder final : public XmlHandler {
public:
    void startElement(std::string_view name, const char** attributes) override {
        flush();
        events += "<" + std::string(name);
        for (const char** a = attributes; *a != nullptr; a += 2)
            events += " " + std::string(a[0]) + "=[" + a[1] + "]";
        events += ">";
    }
    void endElement(std::string_view name) override {
        flush();
        events += "</" + std::string(name) + ">";
    }
    void characters(std::string_view piece) override { text.append(piece); }
    std::string finished() {
        flush();
        return events;
    }

private:
    void flush() {
        if (!text.empty())
            events += "{" + text + "}";
        text.clear();
    }
    std::string events;
    std::string text;
};

// The events of `part` read from a zip holding it alone, and the message if it is refused.
std::string eventsOf(const std::string& zipPath, const std::string& content) {
    writeZip(zipPath, {{"part.xml", content}});
    auto package = ZipPackage::open(zipPath);
    if (!package)
        return package.error();
    Recorder recorder;
    const Status status = parseXmlPart(*package, "part.xml", 1 << 30, recorder);
    return recorder.finished() + "|" + (status ? std::string("read") : status.error());
}

// Where a comment leaves the document as it was: after the declaration, if any.
std::size_t commentPlace(const std::string& content) {
    if (content.rfind("<?xml", 0) == 0) {
        const std::size_t close = content.find("?>");
        return close == std::string::npos ? 0 : close + 2;
    }
    return 0;
}

void expectSameEvents(const std::string& zipPath, const std::string& content,
                      const std::string& what) {
    std::string throughExpat = content;
    throughExpat.insert(commentPlace(content), "<!---->");
    EXPECT_EQ(eventsOf(zipPath, content), eventsOf(zipPath, throughExpat)) << what;
}

std::vector<std::pair<std::string, std::string>> xmlPartsOf(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> parts;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const std::string name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!name.ends_with(".xml") && !name.ends_with(".rels"))
            continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        std::string content;
        char buffer[65536];
        zip_int64_t got = 0;
        while (file != nullptr && (got = zip_fread(file, buffer, sizeof buffer)) > 0)
            content.append(buffer, static_cast<std::size_t>(got));
        if (file != nullptr)
            zip_fclose(file);
        parts.emplace_back(name, content);
    }
    zip_discard(archive);
    return parts;
}

TEST(PlainXmlScan, GivesWhatExpatGivesForEveryPartOfTheFixtures) {
    TemporaryFolder folder;
    int parts = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(TOLVANE_FIXTURES_DIR))) {
        if (entry.path().extension() != ".xlsx")
            continue;
        for (const auto& [name, content] : xmlPartsOf(entry.path().string())) {
            expectSameEvents(folder.file("part.zip"), content,
                             entry.path().filename().string() + " " + name);
            ++parts;
        }
    }
    EXPECT_GT(parts, 100);
}

TEST(PlainXmlScan, GivesWhatExpatGivesForMarkupAtTheEdgesOfThePlainForm) {
    TemporaryFolder folder;
    const std::string cases[] = {
        "<a/>",
        "<a></a>",
        "<a>text</a>  ",
        "<a>text</a><b/>",
        "<a>text</a>junk",
        "  <a x='1' y=\"2\">t<b/>u</a>\n",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<a>1</a>",
        "<?xml version='1.0' encoding='utf-16'?><a>1</a>",
        "<?xml version=\"1.1\"?><a/>",
        "<?xml encoding=\"UTF-8\"?><a/>",
        "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><a/>",
        "<a x=\"1\" x=\"2\"/>",
        "<a x=\"1\"y=\"2\"/>",
        "<a x=\"a&amp;b\">&lt;&#65;&#x42;</a>",
        "<a x=\"tab\there\">line\r\nend</a>",
        "<a>caf\xC3\xA9</a>",
        "<a>bad \xC3 byte</a>",
        "<a>]]></a>",
        "<a><![CDATA[<x>]]></a>",
        "<a><?pi here?></a>",
        "<a><b></a></b>",
        "<a><b>",
        "<a><b></b>",
        "<a",
        "",
        "<x:a xmlns:x=\"u\"><x:b r=\"A1\"><x:v>1</x:v></x:b></x:a>",
        "<a\n  x=\"1\"\n>\n<b\n/>\n</a\n>",
        "<a>\n\n<b></c></a>",
        "<a>\x01</a>",
        "<1a/>",
        "<a><!DOCTYPE x></a>",
    };
    for (const std::string& content : cases)
        expectSameEvents(folder.file("part.zip"), content, content);
}

// Bytes of markup dropped into a real sheet anywhere: the plain scan and expat still agree.
TEST(PlainXmlScan, GivesWhatExpatGivesForDamagedSheets) {
    TemporaryFolder folder;
    const auto parts = xmlPartsOf(fixture("list-layout-resaved-by-libreoffice.xlsx"));
    std::string sheet;
    for (const auto& [name, content] : parts)
        if (name == "xl/worksheets/sheet1.xml")
            sheet = content;
    ASSERT_FALSE(sheet.empty());
    const std::size_t from = commentPlace(sheet);
    const char pieces[] = "<>/=\"'&;#x]![?:\r\n \t\x80\xC3\xA9"
                          "azv0";
    std::mt19937 random(40);
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::string damaged = sheet;
        for (int flip = 0; flip < 3; ++flip)
            damaged[from + random() % (damaged.size() - from)] =
                pieces[random() % (sizeof pieces - 1)];
        expectSameEvents(folder.file("part.zip"), damaged, "attempt " + std::to_string(attempt));
    }
}

} // namespace
} // namespace tolvane::platform::workbook
