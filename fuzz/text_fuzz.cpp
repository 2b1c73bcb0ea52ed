// The text readers: decoding, the number stream, the free-form line tokenizer and the
// multi-column reader, on any bytes.  Decoding a piece at a time must give what decoding the
// whole gives, wherever the pieces are cut.
#include "datasources/free_form_text_reader.h"
#include "datasources/free_form_tokenizer.h"
#include "datasources/multi_column_text_reader.h"
#include "datasources/number_stream.h"
#include "fuzz_input_file.h"
#include "platform/files/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The bytes decoded in pieces of `piece` bytes, each piece handed in after what the decoder
// held back from the one before.
std::string decodeInPieces(std::string_view bytes, std::size_t piece) {
    tolvane::platform::files::ChunkDecoder decoder;
    std::string held;
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        held.append(bytes.substr(at, piece));
        held.erase(0, decoder.decode(held, false, out));
    }
    decoder.decode(held, true, out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvane;
    if (size == 0)
        return 0;
    // The first byte chooses a layout; the rest is the file.
    const int columns = data[0] % 12;
    const std::string text = platform::files::decodeText(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (decodeInPieces(bytes, 1 + data[0] % 7) != text)
        __builtin_trap();
    {
        auto reader = datasources::FreeFormTextReader::open(fuzz::inputFile(data + 1, size - 1),
                                                            (data[0] & 1) != 0);
        datasources::SampleRecord record;
        for (int i = 0; reader && i < 100000; ++i) {
            const auto more = (*reader)->next(record);
            if (!more || !*more)
                break;
        }
    }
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
