// What the parsing libraries would load lazily, from files, while they read: once confined, the
// reader opens no file by name and maps nothing executable, so every such piece is loaded
// before.  The C library's character-set converters (freexl converts a workbook's legacy code
// page, libmdb an older database's Windows-1252 text) and the time-zone rules.  Each job says
// what its libraries can need (EarlyNeeds), so that a read loads nothing more.
#pragma once

#include <cstdint>
#include <set>

namespace tolvane::platform::isolation {

// Loads them in this process for its life: the converters any read may need, and those of
// the code pages that `input` (-1: none), a workbook, names anywhere where a workbook states its
// code page, of the pages freexl converts from.
void loadBeforeConfinement(int input);

// The most new descriptors of its input a reader opens before it is confined, for its libraries
// to open by the input's name.
inline constexpr int kMostInputOpens = 8;

// What a job's libraries need before the reader is confined: what they load lazily, loaded by
// `load` given the input (-1: none), and how many new descriptors of the input they open by its
// name.  Unless a job says less, every load any read may need, and the most descriptors.
struct EarlyNeeds {
    void (*load)(int input) = loadBeforeConfinement;
    int inputOpens = kMostInputOpens;
};

// The code pages named where a workbook states its code page (a record of type 0x0042 and length
// 2, then the page) in the bytes of the compound file held at `input`, looked at as they lie in
// the file, a piece at a time, nothing in it followed: an empty set for any other file.
std::set<unsigned int> codePagesNamedIn(int input);
// The same in `bytes`, read where a record may straddle the pieces of a stream.
void addCodePagesNamedIn(const unsigned char* bytes, std::size_t count,
                         std::set<unsigned int>& pages);

// Keeps loaded, for this process's life, the converter freexl asks for to read texts in code
// page `page`, when freexl converts from it and the C library has it.
void loadConverterOfPage(unsigned int page);

// Whether a workbook's texts in code page `page` can be converted in this process: freexl
// converts from the page, and its converter is built into the C library or was loaded here.
bool canConvertCodePage(unsigned int page);

} // namespace tolvane::platform::isolation
