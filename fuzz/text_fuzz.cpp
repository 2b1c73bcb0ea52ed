// The text readers: decoding, the number stream, the free-form line tokenizer and the
// multi-column reader, on any bytes.
#include "datasources/free_form_tokenizer.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/number_stream.h"
#include "platform/files/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvane;
    if (size == 0)
        return 0;
    // The first byte chooses a layout; the rest is the file.
    const int columns = data[0] % 12;
    const std::string text = platform::files::decodeText(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    datasources::NumberStreamReader numbers(text);
    while (numbers.next() == datasources::NumberStreamReader::Outcome::Number) {
    }
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        (void)datasources::tokenizeFreeFormLine(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    datasources::ColumnDataLayout layout{columns, 1 + data[0] / 12 % 4, std::nullopt};
    if (data[0] & 0x80)
        layout.secondValueColumn = 1 + data[0] / 48 % 4;
    if (datasources::checkColumnDataLayout(layout)) {
        datasources::MultiColumnTextReader reader(text, layout);
        datasources::SampleRecord record;
        for (int i = 0; i < 100000; ++i) {
            const auto more = reader.next(record);
            if (!more || !*more)
                break;
        }
    }
    return 0;
}
