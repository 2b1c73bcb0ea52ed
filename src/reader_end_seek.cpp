// The reader program's own fseeko, in place of the C library's for the libraries it links.
//
// libmdb seeks to the end of its file before it reads each page, to learn the file's size.  For
// that the C library asks the size of the descriptor through a call that names a path (an empty
// one), and the confined reader traps every call that names a path and answers it itself, at
// the cost of a signal each time: some 26,000 for a table of a million records.  Here the size
// is asked of the descriptor alone (fstat, which the filter lets through), and the seek made to
// it, as the C library makes it for a regular file; for anything else, or should fstat fail,
// the C library's own seek runs.  Nothing the reader may look at is widened.
#include <cstdio>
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
