// A full disk for SQLite, for the length of a scope, without a disk of its own: every database
// opened meanwhile goes through a file layer over the system's own that refuses any write past
// `room` bytes of a file with SQLITE_FULL, which is how SQLite answers a write the disk has no
// space for ("No space left on device").  Reads, and writes within the room, go to the disk.
#pragma once

#include <sqlite3.h>

#include <cstring>

namespace tolvane::test_support {

class FullDisk {
public:
    // Files may grow to `room` bytes (the database file and its journal alike).
    explicit FullDisk(sqlite3_int64 room) {
        room_ = room;
        system_ = sqlite3_vfs_find(nullptr);
        layer_ = *system_;
        layer_.zName = "tolvane-full-disk";
        layer_.szOsFile = static_cast<int>(sizeof(LayerFile)) + system_->szOsFile;
        layer_.pAppData = system_;
        layer_.xOpen = &open;
        sqlite3_vfs_register(&layer_, 1);
    }
    ~FullDisk() {
        sqlite3_vfs_unregister(&layer_);
        sqlite3_vfs_register(system_, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct LayerFile {
        sqlite3_file base;
        sqlite3_file* real; // the system's file, placed right after this one
    };

    static sqlite3_file* real(sqlite3_file* file) {
        return reinterpret_cast<LayerFile*>(file)->real;
    }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* system = static_cast<sqlite3_vfs*>(vfs->pAppData);
        auto* layer = reinterpret_cast<LayerFile*>(file);
        layer->real = reinterpret_cast<sqlite3_file*>(layer + 1);
        std::memset(layer->real, 0, static_cast<std::size_t>(system->szOsFile));
        const int code = system->xOpen(system, name, layer->real, flags, outFlags);
        if (layer->real->pMethods == nullptr) {
            file->pMethods = nullptr;
            return code;
        }
        methods_ = *layer->real->pMethods;
        methods_.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        methods_.xRead = [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xRead(real(f), out, amount, offset);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            if (offset + amount > room_) {
                return SQLITE_FULL;
            }
            return real(f)->pMethods->xWrite(real(f), data, amount, offset);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return real(f)->pMethods->xTruncate(real(f), size);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) {
            return real(f)->pMethods->xSync(real(f), flags);
        };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return real(f)->pMethods->xFileSize(real(f), size);
        };
        methods_.xLock = [](sqlite3_file* f, int lock) {
            return real(f)->pMethods->xLock(real(f), lock);
        };
        methods_.xUnlock = [](sqlite3_file* f, int lock) {
            return real(f)->pMethods->xUnlock(real(f), lock);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* reserved) {
            return real(f)->pMethods->xCheckReservedLock(real(f), reserved);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* argument) {
            return real(f)->pMethods->xFileControl(real(f), op, argument);
        };
        methods_.xSectorSize = [](sqlite3_file* f) {
            return real(f)->pMethods->xSectorSize(real(f));
        };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        // Shared memory and memory mapping are for write-ahead logs, which these tests do not
        // use; the layer offers neither, so SQLite never asks for them.
        methods_.iVersion = 1;
        methods_.xShmMap = nullptr;
        methods_.xShmLock = nullptr;
        methods_.xShmBarrier = nullptr;
        methods_.xShmUnmap = nullptr;
        methods_.xFetch = nullptr;
        methods_.xUnfetch = nullptr;
        file->pMethods = &methods_;
        return code;
    }

    sqlite3_vfs* system_ = nullptr;
    sqlite3_vfs layer_{};
    static inline sqlite3_int64 room_ = 0;
    static inline sqlite3_io_methods methods_{};
};

} // namespace tolvane::test_support
