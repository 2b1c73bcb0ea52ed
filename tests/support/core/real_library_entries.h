// The parsing libraries' own entry points, behind the ones a test puts in their place (in the
// test program, to count the calls; in the reader, to take the library over): found once when
// the process starts, since a confined reader may not be able to look them up later.
#pragma once

// glib first: mdbtools.h uses its types without including it in C++.
#include <glib.h>
#include <mdbtools.h>

#include <freexl.h>

#include <cstddef>
#include <dlfcn.h>

namespace tolvane::test_support::real_library {

template <typename Function> Function* next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

inline const auto freexlOpen = next<int(const char*, const void**)>("freexl_open");
inline const auto freexlOpenInfo = next<int(const char*, const void**)>("freexl_open_info");
inline const auto mdbOpen = next<MdbHandle*(const char*, MdbFileFlags)>("mdb_open");
inline const auto mdbOpenBuffer = next<MdbHandle*(void*, size_t, MdbFileFlags)>("mdb_open_buffer");

} // namespace tolvane::test_support::real_library
