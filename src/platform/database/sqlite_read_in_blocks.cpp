#include "platform/database/sqlite_read_in_blocks.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sqlite3.h>

namespace tolvane::platform::database::sqlite_reading {

namespace {

// A block of sixteen pages of the common size: the system is asked a sixteenth as often, and a
// page read out of order costs one block's copy at most.
constexpr int kBlockBytes = 64 * 1024;

// What this layer keeps of an open file, the system's own file after it.
struct BlockFile {
    sqlite3_file base;                // its methods are this layer's
    const sqlite3_io_methods* system; // the system file's methods
    char* block;                      // the block read last, or nothing before the first
    sqlite3_int64 blockStart;         // where it begins in the file
    sqlite3_int64 blockBytes;         // what it holds: 0 when nothing
    sqlite3_int64 bytesAtOpen;        // the file's size when it was opened: 0 when unknown
};

constexpr std::size_t kOwnOffset = (sizeof(BlockFile) + alignof(std::max_align_t) - 1) /
                                   alignof(std::max_align_t) * alignof(std::max_align_t);

BlockFile& held(sqlite3_file* file) {
    return *reinterpret_cast<BlockFile*>(file);
}

sqlite3_file* own(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kOwnOffset);
}

// Reads the block that holds the `amount` bytes at `offset`, from the file as it was opened;
// false, nothing held, when they are not all in it or the system did not give the whole block.
bool readBlock(sqlite3_file* file, int amount, sqlite3_int64 offset) {
    BlockFile& blocks = held(file);
    if (amount <= 0 || amount > kBlockBytes || offset < 0 || offset > blocks.bytesAtOpen - amount)
        return false;
    sqlite3_int64 start = offset - offset % kBlockBytes;
    if (offset + amount > start + kBlockBytes)
        start = offset; // a read across two blocks begins its own
    const sqlite3_int64 bytes = std::min<sqlite3_int64>(kBlockBytes, blocks.bytesAtOpen - start);
    if (blocks.block == nullptr)
        blocks.block = static_cast<char*>(sqlite3_malloc(kBlockBytes));
    if (blocks.block == nullptr)
        return false;
    blocks.blockBytes = 0;
    if (blocks.system->xRead(own(file), blocks.block, static_cast<int>(bytes), start) != SQLITE_OK)
        return false;
    blocks.blockStart = start;
    blocks.blockBytes = bytes;
    return true;
}

bool inBlock(const BlockFile& blocks, int amount, sqlite3_int64 offset) {
    return blocks.blockBytes > 0 && amount > 0 && offset >= blocks.blockStart &&
           offset - blocks.blockStart <= blocks.blockBytes - amount;
}

int readFromBlocks(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    BlockFile& blocks = held(file);
    if (inBlock(blocks, amount, offset) || readBlock(file, amount, offset)) {
        std::memcpy(out, blocks.block + (offset - blocks.blockStart),
                    static_cast<std::size_t>(amount));
        return SQLITE_OK;
    }
    // Past the end as opened, larger than a block, or refused: the system answers.
    return blocks.system->xRead(own(file), out, amount, offset);
}

int closeBlocks(sqlite3_file* file) {
    BlockFile& blocks = held(file);
    sqlite3_free(blocks.block);
    blocks.block = nullptr;
    blocks.blockBytes = 0;
    return blocks.system->xClose(own(file));
}

// The other methods are the system's.
int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    held(file).blockBytes = 0;
    return held(file).system->xWrite(own(file), bytes, amount, offset);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    held(file).blockBytes = 0;
    return held(file).system->xTruncate(own(file), size);
}
int sync(sqlite3_file* file, int flags) {
    return held(file).system->xSync(own(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return held(file).system->xFileSize(own(file), size);
}
int lock(sqlite3_file* file, int level) {
    return held(file).system->xLock(own(file), level);
}
int unlock(sqlite3_file* file, int level) {
    return held(file).system->xUnlock(own(file), level);
}
int checkReservedLock(sqlite3_file* file, int* out) {
    return held(file).system->xCheckReservedLock(own(file), out);
}
int fileControl(sqlite3_file* file, int operation, void* argument) {
    return held(file).system->xFileControl(own(file), operation, argument);
}
int sectorSize(sqlite3_file* file) {
    return held(file).system->xSectorSize(own(file));
}
int deviceCharacteristics(sqlite3_file* file) {
    return held(file).system->xDeviceCharacteristics(own(file));
}
int shmMap(sqlite3_file* file, int region, int bytes, int extend, void volatile** out) {
    return held(file).system->xShmMap(own(file), region, bytes, extend, out);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return held(file).system->xShmLock(own(file), offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    held(file).system->xShmBarrier(own(file));
}
int shmUnmap(sqlite3_file* file, int deleteFlag) {
    return held(file).system->xShmUnmap(own(file), deleteFlag);
}
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return held(file).system->xFetch(own(file), offset, amount, out);
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return held(file).system->xUnfetch(own(file), offset, page);
}

// This layer's methods in the version of the system's: the engine calls only what that version
// has.
constexpr sqlite3_io_methods methodsOfVersion(int version) {
    return {version,
            closeBlocks,
            readFromBlocks,
            write,
            truncate,
            sync,
            fileSize,
            lock,
            unlock,
            checkReservedLock,
            fileControl,
            sectorSize,
            deviceCharacteristics,
            shmMap,
            shmLock,
            shmBarrier,
            shmUnmap,
            fetch,
            unfetch};
}
constexpr sqlite3_io_methods kMethods[] = {methodsOfVersion(1), methodsOfVersion(2),
                                           methodsOfVersion(3)};

} // namespace

int fileBytesInBlocks(const sqlite3_vfs& system) {
    return static_cast<int>(kOwnOffset) + system.szOsFile;
}

int openInBlocks(sqlite3_vfs* system, const char* name, sqlite3_file* file, int flags,
                 int* outFlags) {
    BlockFile& blocks = held(file);
    blocks = BlockFile{};
    const int code = system->xOpen(system, name, own(file), flags, outFlags);
    const sqlite3_io_methods* methods = own(file)->pMethods;
    if (methods == nullptr)
        return code; // nothing to close: the engine closes a file only with methods
    blocks.system = methods;
    blocks.base.pMethods = &kMethods[std::clamp(methods->iVersion, 1, 3) - 1];
    // Only the database is read in blocks; the size it had bounds what a block may hold.
    if (code == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) != 0 &&
        methods->xFileSize(own(file), &blocks.bytesAtOpen) != SQLITE_OK)
        blocks.bytesAtOpen = 0;
    return code;
}

} // namespace tolvane::platform::database::sqlite_reading
