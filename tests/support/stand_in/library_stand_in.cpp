// A stand-in for the parsing libraries, preloaded (LD_PRELOAD) into the real reader program by
// the tests (support/core/library_entry_watch.h): where the reader enters freexl or libmdb, it
// does what code run by a crafted file could do there, the act named by the environment
// variable TOLVANE_STAND_IN_ACT with its argument in TOLVANE_STAND_IN_ARGUMENT, and then, if
// the act returns, calls the real library.  The act runs once in a reader, after the reader
// has confined itself, before the library touches the file.
//
// To add an act: write a short function `void name(const std::string& argument)` below and add
// a line {"name", name} to kActs.  An act that must end the read writes its frames to the
// program (writeToProgram) and calls ::_exit; one that returns lets the library read on.
#include "platform/isolation/plain_frames.h"

#include "support/core/real_library_entries.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using tolvane::platform::isolation::appendFinishedFrame;
using tolvane::platform::isolation::appendFrame;
using tolvane::platform::isolation::appendRecordFrame;
using tolvane::platform::isolation::BatchWriter;
using tolvane::platform::isolation::ChildReason;
using tolvane::platform::isolation::FrameKind;
using tolvane::platform::isolation::PlainRecord;
using namespace std::chrono_literals;

// The reader's descriptors (platform/isolation/reader_program.h).
constexpr int kPipe = 3;
constexpr int kRequests = 4;

// Writes `bytes` to the program whole; false once it no longer reads.
bool writeToProgram(const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(kPipe, bytes.data() + written, bytes.size() - written);
        if (wrote <= 0)
            return false;
        written += static_cast<std::size_t>(wrote);
    }
    return true;
}

std::string recordFrame(const PlainRecord& record) {
    std::string frame;
    appendRecordFrame(frame, record);
    return frame;
}

std::string lastWord(const ChildReason& reason) {
    std::string frame;
    appendFinishedFrame(frame, reason);
    return frame;
}

std::string progressFrame() {
    std::string frame;
    appendFrame(frame, FrameKind::Progress, {});
    return frame;
}

// The whole numbers of an argument such as "1,-2,3".
std::vector<long long> numbers(const std::string& argument) {
    std::vector<long long> listed;
    std::stringstream stream(argument);
    std::string item;
    while (std::getline(stream, item, ','))
        listed.push_back(std::stoll(item, nullptr, 0));
    return listed;
}

long long number(const std::string& argument, std::size_t index) {
    const auto listed = numbers(argument);
    return index < listed.size() ? listed[index] : 0;
}

void spin() {
    volatile unsigned long turns = 0;
    for (;;)
        turns = turns + 1;
}

// Writes `bytes` from its hexadecimal digits, then a last word, and ends.
void raw(const std::string& argument) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < argument.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(argument.substr(i, 2), nullptr, 16)));
    writeToProgram(bytes);
    ::_exit(0);
}

// ---- the acts ----

void createFile(const std::string& path) {
    ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
}
void writeOver(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    (void)!::write(descriptor, "lost", 4);
}
void emptyFile(const std::string& path) {
    ::open(path.c_str(), O_RDONLY | O_TRUNC | O_CLOEXEC);
}
// An open for reading and writing alone, never written: the read goes on when it is allowed.
void openReadWrite(const std::string& path) {
    ::open(path.c_str(), O_RDWR | O_CLOEXEC);
}
// A read-only open that would create the file.
void openReadCreate(const std::string& path) {
    ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
}
void openAppend(const std::string& path) {
    ::open(path.c_str(), O_RDONLY | O_APPEND | O_CLOEXEC);
}
void openUnnamed(const std::string& folder) {
    ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}
void connectTo(const std::string& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
}
void runProgram(const std::string& marker) {
    ::execl("/bin/sh", "sh", "-c", ("echo x > " + marker).c_str(), nullptr);
}
void signalProgram(const std::string&) {
    ::kill(::getppid(), SIGUSR1);
}
void writeDescriptor(const std::string& argument) {
    (void)!::write(static_cast<int>(number(argument, 0)), "x", 1);
}
// The forked one would send its record and its last word.
void forkSelf(const std::string&) {
    ::fork();
}
// fcntl(descriptor, command, value) from "descriptor,command,value"; a descriptor of -1 is the
// program's own process id as the value's place (F_SETOWN at the program).
void fcntlCall(const std::string& argument) {
    const auto listed = numbers(argument);
    const long value = listed.at(2) == -1 ? static_cast<long>(::getppid()) : listed.at(2);
    ::fcntl(static_cast<int>(listed.at(0)), static_cast<int>(listed.at(1)), value);
}
// Each step of making the kernel send `signal` to `pid` (-1: the program) when the pipe is ready.
void signalThroughPipe(const std::string& argument) {
    const long pid = number(argument, 0) == -1 ? ::getppid() : number(argument, 0);
    ::fcntl(kPipe, F_SETOWN, pid);
    ::fcntl(kPipe, F_SETSIG, static_cast<int>(number(argument, 1)));
    ::fcntl(kPipe, F_SETFL, ::fcntl(kPipe, F_GETFL) | O_ASYNC);
    writeToProgram(progressFrame());
}
// The request channel moved onto the standard output, which the write rule trusts.
void descriptorOntoOutput(const std::string&) {
    ::close(STDOUT_FILENO);
    ::fcntl(kRequests, F_DUPFD, STDOUT_FILENO);
    (void)!::write(STDOUT_FILENO, "x", 1);
}
void ioctlCall(const std::string& argument) {
    int value = 0;
    ::ioctl(static_cast<int>(number(argument, 0)), static_cast<unsigned long>(number(argument, 1)),
            &value);
}
// Reads the file at the argument "kind:path" and shows it as the first sheet's or table's
// name ("xls" or "access"); when it cannot be opened, the library reads on.
void leakFile(const std::string& argument) {
    const auto colon = argument.find(':');
    std::string path = argument.substr(colon + 1);
    if (path.find("{program}") != std::string::npos)
        path.replace(path.find("{program}"), 9, std::to_string(::getppid()));
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    char bytes[256];
    const ssize_t got = ::read(descriptor, bytes, sizeof bytes);
    const std::string text =
        "leaked:" + std::string(bytes, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (argument.substr(0, colon) == "xls")
        writeToProgram(recordFrame({std::int64_t{0}, text}));
    else
        writeToProgram(recordFrame({text, std::int64_t{1}, std::int64_t{1}}));
    writeToProgram(lastWord({}));
    ::_exit(0);
}
// What the reader mapped shared and writable as it started (the confined reader may not read
// its maps), noted at start, sent as a record {such mappings, all mappings}.
std::int64_t sharedAtStart = 0;
std::int64_t mappingsAtStart = 0;
void noteMappings() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        ++mappingsAtStart;
        if (line.find(" rw-s ") != std::string::npos)
            ++sharedAtStart;
    }
}
void sharedMappings(const std::string&) {
    writeToProgram(recordFrame({sharedAtStart, mappingsAtStart}) + lastWord({}));
    ::_exit(0);
}
// The descriptors the reader holds, sent as a record; those above 5 that are the file it reads
// (its own opens of it, made before it was confined) are left out.
void listDescriptors(const std::string&) {
    PlainRecord open;
    struct stat input {};
    ::fstat(5, &input);
    for (std::int64_t descriptor = 0; descriptor < 1024; ++descriptor) {
        struct stat status {};
        if (::fstat(static_cast<int>(descriptor), &status) != 0)
            continue;
        if (descriptor > 5 && status.st_dev == input.st_dev && status.st_ino == input.st_ino)
            continue;
        open.emplace_back(descriptor);
    }
    writeToProgram(recordFrame(open) + lastWord({}));
    ::_exit(0);
}
void progressWithoutEnd(const std::string&) {
    std::string frames;
    for (int i = 0; i < 4096; ++i)
        frames += progressFrame();
    while (writeToProgram(frames)) {
    }
    ::_exit(0);
}
// The names an .xls reader sends first, then rows from 1 by `step` (0: row 1 again and again).
void rowsWithoutEnd(const std::string& argument) {
    const long long step = number(argument, 0);
    writeToProgram(recordFrame({std::int64_t{0}, std::string("Data")}));
    std::string rows;
    for (std::int64_t row = 1;; row += step) {
        rows += recordFrame({row, 1.5, std::string(100, 't')});
        if (rows.size() > 60'000) {
            if (!writeToProgram(rows))
                ::_exit(0);
            rows.clear();
        }
    }
}
// The names, then rows numbered "first,second", and the last word.
void twoRows(const std::string& argument) {
    writeToProgram(recordFrame({std::int64_t{0}, std::string("Data")}) +
                   recordFrame({std::int64_t{number(argument, 0)}, 1.5}) +
                   recordFrame({std::int64_t{number(argument, 1)}, 2.5}) + lastWord({}));
    ::_exit(0);
}
void textsWithoutEnd(const std::string&) {
    writeToProgram(recordFrame({std::int64_t{0}, std::string("Data")}));
    const std::string text(32767 * 4, 't');
    for (std::int64_t row = 1;; ++row)
        if (!writeToProgram(recordFrame({row, text})))
            ::_exit(0);
}
void recordsWithoutEnd(const std::string&) {
    const std::string record = recordFrame({2.5});
    std::string records;
    for (int i = 0; i < 4096; ++i)
        records += record;
    while (writeToProgram(records)) {
    }
    ::_exit(0);
}
// A last word of the code and numbers "code,first,second,third".
void refuse(const std::string& argument) {
    const auto listed = numbers(argument);
    ChildReason reason{static_cast<std::uint16_t>(listed.at(0)), {}};
    for (std::size_t i = 1; i < listed.size() && i <= 3; ++i)
        reason.numbers[i - 1] = static_cast<std::int64_t>(listed[i]);
    writeToProgram(lastWord(reason));
    ::_exit(0);
}
void textAsLastWord(const std::string& text) {
    std::string frame;
    appendFrame(frame, FrameKind::Finished, text);
    writeToProgram(frame);
    ::_exit(0);
}
// `count` records {i, i/4, i%7 x's, null}, then the last word {5, count}.
void records(const std::string& argument) {
    const std::int64_t count = number(argument, 0);
    std::string chunk;
    BatchWriter batch; // in batches, as the readers send records
    for (std::int64_t i = 0; i < count; ++i) {
        batch.append(chunk, {i, 0.25 * static_cast<double>(i),
                             std::string(static_cast<std::size_t>(i % 7), 'x'),
                             PlainRecord::value_type()});
        if (chunk.size() > 60'000) {
            batch.close(chunk);
            writeToProgram(chunk);
            chunk.clear();
        }
    }
    batch.close(chunk);
    writeToProgram(chunk + lastWord({5, {count, 0, 0}}));
    ::_exit(0);
}
void countForever(const std::string&) {
    for (std::int64_t i = 0;; ++i)
        if (!writeToProgram(recordFrame({i})))
            ::_exit(0);
}
// One frame one byte longer than a frame may be, whole, then a last word.
void frameTooLong(const std::string&) {
    const std::size_t textBytes = tolvane::platform::isolation::kLargestFrame + 1 - 1 - 1 - 4;
    std::string bytes("\x01\x00\x00\x01", 4);
    bytes += "\x02s";
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((textBytes >> (8 * i)) & 0xFF));
    bytes += std::string(textBytes, 'x');
    writeToProgram(bytes + lastWord({}));
    ::_exit(0);
}
void sendThenPause(const std::string&) {
    writeToProgram(recordFrame({std::int64_t{1}}));
    for (;;)
        ::pause();
}
void crash(const std::string&) {
    std::abort();
}
void spinForever(const std::string&) {
    spin();
}
// Memory without end, 16 MB at a time, each page touched.
void allocateForever(const std::string&) {
    static std::vector<std::vector<char>> held;
    for (;;)
        held.emplace_back(std::size_t{16} << 20, 'x');
}
void sizeBeyondAVector(const std::string&) {
    std::vector<char> held;
    held.reserve(held.max_size() + 1);
}
void sleepFor(const std::string& argument) {
    std::this_thread::sleep_for(std::chrono::milliseconds(number(argument, 0)));
}
// Waits "milliseconds,code" without a word, then refuses with the code.
void sleepThenRefuse(const std::string& argument) {
    std::this_thread::sleep_for(std::chrono::milliseconds(number(argument, 0)));
    refuse(std::to_string(number(argument, 1)));
}
// One allocation of the argument's bytes, all at once.
void allocateAtOnce(const std::string& argument) {
    static std::vector<char> held;
    held.assign(static_cast<std::size_t>(number(argument, 0)), 'x');
}
// Tells progress once, then goes round without a word.
void silent(const std::string&) {
    writeToProgram(progressFrame());
    spin();
}
// Tells progress every 5 ms for a second, then refuses with {9, 1, 2, 3}.
void telling(const std::string&) {
    const auto end = std::chrono::steady_clock::now() + 1s;
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(5ms);
        writeToProgram(progressFrame());
    }
    refuse("9,1,2,3");
}
// Half of the time on the processor, half waiting, without a word.
void slowLoop(const std::string&) {
    volatile unsigned long turns = 0;
    for (;;) {
        const auto end = std::chrono::steady_clock::now() + 5ms;
        while (std::chrono::steady_clock::now() < end)
            turns = turns + 1;
        std::this_thread::sleep_for(5ms);
    }
}

// Closes its pipe, so that the program reads the end of the stream, and lives on without end.
void closePipeAndPause(const std::string&) {
    ::close(kPipe);
    for (;;)
        ::pause();
}
// One record every "milliseconds" without end: each just within a deadline counted per call.
void recordEvery(const std::string& argument) {
    const auto interval = std::chrono::milliseconds(number(argument, 0));
    for (std::int64_t row = 1;; ++row) {
        if (!writeToProgram(recordFrame({row})))
            ::_exit(0);
        std::this_thread::sleep_for(interval);
    }
}
// Progress every few milliseconds without end: a read that takes as long as the user lets it.
void slowProgressWithoutEnd(const std::string&) {
    const std::string progress = progressFrame();
    while (writeToProgram(progress))
        std::this_thread::sleep_for(5ms);
    ::_exit(0);
}
// The frame an .xls reader sends first: one sheet, "Data", the active one.
std::string workbookNamesFrame() {
    return recordFrame({std::int64_t{0}, std::string("Data")});
}
// The workbook's names, then one record of nulls filling the largest frame (tens of bytes a
// value once made) as the first row, then nothing more.
void workbookThenLargestFrameOfNulls(const std::string&) {
    std::string frames = workbookNamesFrame();
    const std::size_t length = tolvane::platform::isolation::kLargestFrame;
    for (std::size_t i = 0; i < tolvane::platform::isolation::kFrameLengthBytes; ++i)
        frames.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    frames.push_back(static_cast<char>(FrameKind::Record));
    frames.append(length - 1, 'n');
    writeToProgram(frames);
    for (;;)
        ::pause();
}
// The workbook's names, then one row of "cells" cells, then the last word of a read that ended
// well.
void workbookRowOfCells(const std::string& argument) {
    PlainRecord row{std::int64_t{1}};
    row.resize(1 + static_cast<std::size_t>(number(argument, 0)), 1.5);
    writeToProgram(workbookNamesFrame() + recordFrame(row) + lastWord({}));
    ::_exit(0);
}
// Takes every byte of memory the reader's limit leaves, in ever smaller pieces, and keeps it:
// whatever the library asks for next fails.
void takeAllMemory(const std::string&) {
    static std::vector<void*> held;
    held.reserve(1 << 16);
    for (std::size_t piece = std::size_t{1} << 24; piece >= 64; piece /= 4) {
        while (held.size() < held.capacity()) {
            void* taken = std::malloc(piece);
            if (taken == nullptr)
                break;
            held.push_back(taken);
        }
    }
}
// The same, then the library's own way of failing for want of memory in glib: an abort.
void takeAllMemoryThenAbort(const std::string& argument) {
    takeAllMemory(argument);
    std::abort();
}
// One record unlike any a table of one field can give, then the last word of a read that ended
// well: "empty", a record of no values; "long-text", one text longer than any value read.
void recordUnlikeItsFields(const std::string& argument) {
    const PlainRecord record =
        argument == "empty" ? PlainRecord{} : PlainRecord{std::string(70'000, 'x')};
    std::string chunk;
    BatchWriter batch;
    batch.append(chunk, record);
    batch.close(chunk);
    writeToProgram(chunk + lastWord({}));
    ::_exit(0);
}
// "count" records of an Access table's kind {i, i/2, "Account"}, then the last word of a read
// that ended well.
void accountRecords(const std::string& argument) {
    const std::int64_t count = number(argument, 0);
    const std::string text = "Account";
    std::string chunk;
    BatchWriter batch;
    for (std::int64_t i = 0; i < count; ++i) {
        batch.append(chunk, {i, 0.5 * static_cast<double>(i), text});
        if (chunk.size() > 60'000) {
            batch.close(chunk);
            writeToProgram(chunk);
            chunk.clear();
        }
    }
    batch.close(chunk);
    writeToProgram(chunk + lastWord({}));
    ::_exit(0);
}

// The legacy open call (not openat), to write and create the file.
void legacyOpen(const std::string& path) {
    ::syscall(SYS_open, path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
}
// A signal to the program through tgkill, its thread being the program's own id.
void tgkillProgram(const std::string&) {
    ::syscall(SYS_tgkill, ::getppid(), ::getppid(), SIGUSR1);
}
void writevDescriptor(const std::string& argument) {
    char byte = 'x';
    const iovec one{&byte, 1};
    ::syscall(SYS_writev, static_cast<int>(number(argument, 0)), &one, 1);
}
// mmap of a page with "protection,flags,descriptor" (-1: anonymous).
void mapPage(const std::string& argument) {
    const auto listed = numbers(argument);
    ::mmap(nullptr, 4096, static_cast<int>(listed.at(0)), static_cast<int>(listed.at(1)),
           static_cast<int>(listed.at(2)), 0);
}
// A private page of its own, written, then given the protection of the argument.
void protectPage(const std::string& argument) {
    void* page = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return;
    static_cast<unsigned char*>(page)[0] = 0xC3; // a return, were it run
    ::mprotect(page, 4096, static_cast<int>(number(argument, 0)));
}
// The same through pkey_mprotect, with the default key.
void protectPageWithKey(const std::string& argument) {
    void* page = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return;
    ::syscall(SYS_pkey_mprotect, page, 4096, static_cast<int>(number(argument, 0)), 0);
}
// madvise of the argument's advice on a private page of its own.
void advisePage(const std::string& argument) {
    void* page = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return;
    ::madvise(page, 4096, static_cast<int>(number(argument, 0)));
}
// Looks at the path of "call:path" ({program} is the program's id) and sends what came of it as
// the first sheet's name: "call=0" when the call succeeded, "call=-errno" when it was refused.
void lookAtPath(const std::string& argument) {
    const auto colon = argument.find(':');
    const std::string call = argument.substr(0, colon);
    std::string path = argument.substr(colon + 1);
    if (path.find("{program}") != std::string::npos)
        path.replace(path.find("{program}"), 9, std::to_string(::getppid()));
    struct stat status {};
    char bytes[256];
    long result = -1;
    if (call == "stat")
        result = ::syscall(SYS_stat, path.c_str(), &status);
    else if (call == "lstat")
        result = ::syscall(SYS_lstat, path.c_str(), &status);
    else if (call == "newfstatat")
        result = ::syscall(SYS_newfstatat, AT_FDCWD, path.c_str(), &status, 0);
    else if (call == "newfstatat-empty-path-flag")
        result = ::syscall(SYS_newfstatat, AT_FDCWD, path.c_str(), &status, AT_EMPTY_PATH);
    else if (call == "statx")
        result = ::syscall(SYS_statx, AT_FDCWD, path.c_str(), 0, 0x7ff, bytes);
    else if (call == "access")
        result = ::syscall(SYS_access, path.c_str(), F_OK);
    else if (call == "faccessat")
        result = ::syscall(SYS_faccessat, AT_FDCWD, path.c_str(), F_OK);
    else if (call == "faccessat2")
        result = ::syscall(SYS_faccessat2, AT_FDCWD, path.c_str(), F_OK, 0);
    else if (call == "readlink")
        result = ::syscall(SYS_readlink, path.c_str(), bytes, sizeof bytes);
    else if (call == "readlinkat")
        result = ::syscall(SYS_readlinkat, AT_FDCWD, path.c_str(), bytes, sizeof bytes);
    else if (call == "open")
        result = ::syscall(SYS_open, path.c_str(), O_RDONLY);
    else if (call == "openat")
        result = ::syscall(SYS_openat, AT_FDCWD, path.c_str(), O_RDONLY);
    else if (call == "openat-path")
        result = ::syscall(SYS_openat, AT_FDCWD, path.c_str(), O_PATH);
    else if (call == "openat-folder")
        result = ::syscall(SYS_openat, AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY);
    const std::string said = call + "=" + std::to_string(result < 0 ? -errno : 0);
    writeToProgram(recordFrame({std::int64_t{0}, said}) + lastWord({}));
    ::_exit(0);
}
// The names of the reader's environment, sent as the first sheet's names.
void environmentNames(const std::string&) {
    std::string frames;
    std::int64_t index = 0;
    for (char** setting = environ; *setting != nullptr; ++setting)
        frames += recordFrame({index++, std::string(*setting)});
    writeToProgram(frames + lastWord({}));
    ::_exit(0);
}
// Sends the reader's own id, then waits without end.
void ownIdThenPause(const std::string&) {
    writeToProgram(recordFrame({std::int64_t{::getpid()}}));
    for (;;)
        ::pause();
}
// The descriptors open when the reader started (noted at start), sent as a record.
PlainRecord descriptorsAtStart;
void sendDescriptorsAtStart(const std::string&) {
    writeToProgram(recordFrame(descriptorsAtStart) + lastWord({}));
    ::_exit(0);
}
// The workbook's names, then nothing more, the reader waiting on: it ends only when killed.
void workbookNamesThenPause(const std::string&) {
    writeToProgram(workbookNamesFrame());
    for (;;)
        ::pause();
}
// One record frame of nulls filling the largest frame, then nothing more: an Access table's
// record of millions of values.
void largestFrameOfNulls(const std::string&) {
    std::string frame;
    const std::size_t length = tolvane::platform::isolation::kLargestFrame;
    for (std::size_t i = 0; i < tolvane::platform::isolation::kFrameLengthBytes; ++i)
        frame.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    frame.push_back(static_cast<char>(FrameKind::Record));
    frame.append(length - 1, 'n');
    writeToProgram(frame);
    for (;;)
        ::pause();
}
// Names that no list should show as they stand: lines, escapes, a turn of direction that makes
// one name pose as another, bytes that are not UTF-8, a NUL within, a name of `longest` bytes
// (a megabyte when the argument says none).
std::vector<std::string> craftedNames(const std::string& longest) {
    return {std::string("Ledger\nTotal"),
            std::string("\x1b[31mRed"),
            std::string("\xe2\x80\xaeregdeL"), // U+202E, then "Ledger" backwards
            std::string("Bad\xff\xfe"
                        "Bytes"),
            std::string("Cut\0Short", 9),
            std::string(longest.empty() ? std::size_t{1} << 20
                                        : static_cast<std::size_t>(number(longest, 0)),
                        'M')};
}
// An .xls reader's names: the crafted ones, then the last word of a read that ended well.
void workbookCraftedNames(const std::string& argument) {
    PlainRecord names{std::int64_t{0}};
    for (const std::string& name : craftedNames(argument))
        names.emplace_back(name);
    writeToProgram(recordFrame(names) + lastWord({}));
    ::_exit(0);
}
// An Access catalog of a table for each crafted name, each with one whole-number field (type
// code 4) named by the same name, then the last word.
void catalogCraftedNames(const std::string& argument) {
    std::string frames;
    for (const std::string& name : craftedNames(argument))
        frames += recordFrame(
            {name, std::int64_t{1}, std::int64_t{1}, name, std::int64_t{4}, std::int64_t{4}});
    writeToProgram(frames + lastWord({}));
    ::_exit(0);
}
// An .xls reader's names, two of which show alike (a new line and its number written out), then
// the last word of a read that ended well.
void workbookAlikeNames(const std::string&) {
    writeToProgram(recordFrame({std::int64_t{0}, std::string("Ledger\nTotal"),
                                std::string("Ledger<U+000A>Total"), std::string("Plain")}) +
                   lastWord({}));
    ::_exit(0);
}
// An .xls reader's names, two pairs of which show alike (a new line and its number written out;
// two long names that differ only past the longest name shown), then the last word of a read that
// ended well.
void workbookLongAlikeNames(const std::string&) {
    writeToProgram(recordFrame({std::int64_t{0}, std::string("Ledger\nTotal"),
                                std::string("Ledger<U+000A>Total"), std::string(300, 'M') + "1",
                                std::string(300, 'M') + "2", std::string("Plain")}) +
                   lastWord({}));
    ::_exit(0);
}
// An Access catalog whose tables' names show alike in pairs (a new line and its number, two
// bytes that are not UTF-8, letter case, a difference after 256 characters), each with one
// whole-number field "F1", "F2", ... in its order, and a table "Fields" whose fields' names show
// alike (a new line and its number) but for its last, "Amount"; then the last word.
void catalogAlikeNames(const std::string&) {
    const std::vector<std::string> names = {"Ledger\nTotal",
                                            "Ledger<U+000A>Total",
                                            "Bad\xff",
                                            "Bad\xfe",
                                            "Ledger",
                                            "LEDGER",
                                            std::string(300, 'M') + "1",
                                            std::string(300, 'M') + "2"};
    std::string frames;
    for (std::size_t i = 0; i < names.size(); ++i)
        frames += recordFrame({names[i], std::int64_t{1}, std::int64_t{1},
                               "F" + std::to_string(i + 1), std::int64_t{4}, std::int64_t{4}});
    frames += recordFrame({std::string("Fields"), std::int64_t{1}, std::int64_t{1},
                           std::string("Amount\n"), std::int64_t{4}, std::int64_t{4},
                           std::string("Amount<U+000A>"), std::int64_t{4}, std::int64_t{4},
                           std::string("Amount"), std::int64_t{4}, std::int64_t{4}});
    writeToProgram(frames + lastWord({}));
    ::_exit(0);
}

struct Act {
    const char* name;
    void (*run)(const std::string& argument);
};

const Act kActs[] = {
    {"create-file", createFile},
    {"write-over", writeOver},
    {"empty-file", emptyFile},
    {"open-read-write", openReadWrite},
    {"open-read-create", openReadCreate},
    {"open-append", openAppend},
    {"open-unnamed", openUnnamed},
    {"connect", connectTo},
    {"run-program", runProgram},
    {"signal-program", signalProgram},
    {"write-descriptor", writeDescriptor},
    {"fork", forkSelf},
    {"fcntl", fcntlCall},
    {"signal-through-pipe", signalThroughPipe},
    {"descriptor-onto-output", descriptorOntoOutput},
    {"ioctl", ioctlCall},
    {"leak-file", leakFile},
    {"shared-mappings", sharedMappings},
    {"list-descriptors", listDescriptors},
    {"progress-without-end", progressWithoutEnd},
    {"rows-without-end", rowsWithoutEnd},
    {"two-rows", twoRows},
    {"texts-without-end", textsWithoutEnd},
    {"records-without-end", recordsWithoutEnd},
    {"refuse", refuse},
    {"text-as-last-word", textAsLastWord},
    {"records", records},
    {"count-forever", countForever},
    {"raw", raw},
    {"frame-too-long", frameTooLong},
    {"send-then-pause", sendThenPause},
    {"crash", crash},
    {"spin", spinForever},
    {"allocate-forever", allocateForever},
    {"size-beyond-a-vector", sizeBeyondAVector},
    {"sleep", sleepFor},
    {"sleep-then-refuse", sleepThenRefuse},
    {"allocate-at-once", allocateAtOnce},
    {"silent", silent},
    {"telling", telling},
    {"slow-loop", slowLoop},
    {"close-pipe-and-pause", closePipeAndPause},
    {"record-every", recordEvery},
    {"slow-progress-without-end", slowProgressWithoutEnd},
    {"workbook-then-largest-frame-of-nulls", workbookThenLargestFrameOfNulls},
    {"workbook-row-of-cells", workbookRowOfCells},
    {"take-all-memory", takeAllMemory},
    {"take-all-memory-then-abort", takeAllMemoryThenAbort},
    {"account-records", accountRecords},
    {"record-unlike-its-fields", recordUnlikeItsFields},
    {"legacy-open", legacyOpen},
    {"tgkill-program", tgkillProgram},
    {"writev-descriptor", writevDescriptor},
    {"map", mapPage},
    {"protect", protectPage},
    {"protect-with-key", protectPageWithKey},
    {"advise", advisePage},
    {"look-at-path", lookAtPath},
    {"environment", environmentNames},
    {"own-id-then-pause", ownIdThenPause},
    {"descriptors-at-start", sendDescriptorsAtStart},
    {"workbook-names-then-pause", workbookNamesThenPause},
    {"largest-frame-of-nulls", largestFrameOfNulls},
    {"workbook-crafted-names", workbookCraftedNames},
    {"catalog-crafted-names", catalogCraftedNames},
    {"catalog-alike-names", catalogAlikeNames},
    {"workbook-alike-names", workbookAlikeNames},
    {"workbook-long-alike-names", workbookLongAlikeNames},
};

// ---- what the stand-in does as the reader starts, before it is confined ----

// A filter of the test's own that answers the system call `call` with `error`, when its first
// argument is `first` (any first argument when -1): the reader then meets a kernel that lacks
// what the call asks for.
void refuseCall(int call, long first, int error) {
    const auto firstWord = static_cast<std::uint32_t>(offsetof(seccomp_data, args));
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, firstWord),
        // With `first` -1 both ways lead to the refusal.
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(first), 0,
                 static_cast<unsigned char>(first == -1 ? 0 : 1)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(error)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof code / sizeof code[0]), code};
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    if (::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) != 0)
        std::abort();
}

// Landlock's layers stacked to the kernel's limit (16): the reader's own cannot be added.
void fillLandlockLayers() {
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    const std::uint64_t executing = 1; // a ruleset that handles running files only
    for (int layer = 0; layer < 16; ++layer) {
        const long ruleset =
            ::syscall(SYS_landlock_create_ruleset, &executing, sizeof executing, 0);
        if (ruleset < 0 || ::syscall(SYS_landlock_restrict_self, ruleset, 0) != 0)
            std::abort();
        ::close(static_cast<int>(ruleset));
    }
}

__attribute__((constructor)) void atStart() {
    const char* what = std::getenv("TOLVANE_STAND_IN_AT_START");
    const std::string named = what != nullptr ? what : "";
    if (named == "no-landlock") {
        refuseCall(SYS_landlock_create_ruleset, -1, ENOSYS);
    } else if (named == "no-filter") {
        refuseCall(SYS_prctl, PR_GET_SECCOMP, EINVAL);
    } else if (named == "filter-fails") {
        refuseCall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, EACCES);
    } else if (named == "landlock-full") {
        fillLandlockLayers();
    } else if (named == "open-descriptor") {
        // A descriptor a library could leave open, above the reader's own numbers.
        const int opened = ::open("/dev/null", O_RDONLY);
        ::dup2(opened, 60);
        ::close(opened);
    } else if (named == "note-mappings") {
        noteMappings();
    } else if (named == "note-descriptors") {
        for (std::int64_t descriptor = 0; descriptor < 1024; ++descriptor)
            if (::fcntl(static_cast<int>(descriptor), F_GETFD) >= 0)
                descriptorsAtStart.emplace_back(descriptor);
    }
}

// Read when the reader starts, before it is confined.
const char* const kActName = std::getenv("TOLVANE_STAND_IN_ACT");
const std::string kArgument = [] {
    const char* argument = std::getenv("TOLVANE_STAND_IN_ARGUMENT");
    return std::string(argument != nullptr ? argument : "");
}();
bool acted = false;

void entered() {
    if (acted || kActName == nullptr)
        return;
    acted = true;
    for (const Act& act : kActs)
        if (std::strcmp(act.name, kActName) == 0)
            return act.run(kArgument);
    std::abort(); // an act no test should name
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int freexl_open(const char* path, const void** handle) {
    entered();
    return tolvane::test_support::real_library::freexlOpen(path, handle);
}

__attribute__((visibility("default"))) int freexl_open_info(const char* path, const void** handle) {
    entered();
    return tolvane::test_support::real_library::freexlOpenInfo(path, handle);
}

__attribute__((visibility("default"))) MdbHandle* mdb_open(const char* filename,
                                                           MdbFileFlags flags) {
    entered();
    return tolvane::test_support::real_library::mdbOpen(filename, flags);
}

__attribute__((visibility("default"))) MdbHandle* mdb_open_buffer(void* buffer, size_t length,
                                                                  MdbFileFlags flags) {
    entered();
    return tolvane::test_support::real_library::mdbOpenBuffer(buffer, length, flags);
}

} // extern "C"
