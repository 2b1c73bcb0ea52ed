// The reader program's own fseeko and fseek, in place of the C library's for the libraries it
// links.
//
// libmdb seeks to the end of its file before it reads each page, to learn the file's size.  For
// that the C library asks the size of the descriptor through a call that names a path (an empty
// one), and the confined reader traps every call that names a path and answers it itself, at
// the cost of a signal each time: some 26,000 for a table of a million records.  Here the size
// is asked of the descriptor alone (fstat, which the filter lets through), and the seek made to
// it, as the C library makes it for a regular file; for anything else, or should fstat fail,
// the C library's own seek runs.  Nothing the reader may look at is widened.
//
// freexl seeks to each 512-byte sector of the workbook before it reads it, most often to where
// the stream stands already, having read the sector before; the C library then still moves the
// descriptor to that place, in case another process moved it: a call to the system a sector,
// some 7,000 for a sheet of 65,536 rows of three numbers.  No other process holds the reader's
// descriptors, so a seek to where a stream that is reading stands, short of its end, is answered
// at once, as the C library would answer it but for that call; every other seek is the C
// library's.
#include <cstdio>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int fseeko(FILE* stream, off_t offset, int whence) {
    if (whence == SEEK_END) {
        struct stat status {};
        if (::syscall(SYS_fstat, ::fileno(stream), &status) == 0 && S_ISREG(status.st_mode))
            return ::fseeko64(stream, status.st_size + offset, SEEK_SET);
    }
    return ::fseeko64(stream, offset, whence);
}

extern "C" int fseek(FILE* stream, long offset, int whence) {
    // The C library knows where a stream stands, without a call of its own, once the stream has
    // been sought by it: the last stream sought here.  Should that be another stream, the answer
    // is the same, at the cost of that call.
    static thread_local FILE* sought = nullptr;
    if (stream == sought && whence == SEEK_SET && ::__freading(stream) != 0 &&
        ::feof(stream) == 0 && ::ftello64(stream) == offset)
        return 0;
    const int result = ::fseeko64(stream, offset, whence);
    sought = result == 0 ? stream : nullptr;
    return result;
}
