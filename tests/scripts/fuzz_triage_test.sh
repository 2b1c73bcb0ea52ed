#!/usr/bin/env bash
# The sorting of fuzzing findings into faults, with a stand-in harness whose reports are those
# of the sanitizers: an empty artifact that runs through is set aside, and findings that stop
# at the same frame (at different addresses, with different build ids) are one fault.
#   tests/scripts/fuzz_triage_test.sh SCRIPTS_FOLDER
set -euo pipefail
triage="${1:?usage: fuzz_triage_test.sh SCRIPTS_FOLDER}/fuzz-triage"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The stand-in harness: the last argument is the input; its first word chooses the report.
cat > "$work/harness" <<'HARNESS'
#!/usr/bin/env bash
input="${!#}"
case "$(head -c 20 "$input")" in
sst*)
    cat >&2 <<REPORT
==1==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x60200000001$RANDOM
    #0 0x4a1b2c in __interceptor_memcpy (/build/xls_fuzz+0x4a1b2c) (BuildId: 1a2b)
    #1 0x7f00000$RANDOM in memcpy /usr/include/x86_64-linux-gnu/bits/string_fortified.h:29:10
    #2 0x7f3a00005ab4 in parse_SST (/usr/lib/x86_64-linux-gnu/libfreexl.so.1+0x5ab4) (BuildId: 77aa)
    #3 0x7f3a00006000 in freexl_open (/usr/lib/x86_64-linux-gnu/libfreexl.so.1+0x6000) (BuildId: 77aa)
    #4 0x55d0000$RANDOM in LLVMFuzzerTestOneInput /src/fuzz/xls_fuzz.cpp:20:5
REPORT
    exit 1 ;;
catalog*)
    cat >&2 <<REPORT
==2==ERROR: libFuzzer: out-of-memory (malloc(4294967296))
    #0 0x52d in __sanitizer_print_stack_trace (/build/database_fuzz+0x52d)
    #1 0x47e in fuzzer::PrintStackTrace() (/build/database_fuzz+0x47e)
    #2 0x4f0 in malloc (/build/database_fuzz+0x4f0)
    #3 0x7f1100$RANDOM in g_malloc (/usr/lib/x86_64-linux-gnu/libglib-2.0.so.0+0x5e6f9)
    #4 0x7f1200001234 in mdb_read_catalog (/usr/lib/x86_64-linux-gnu/libmdb.so.3+0x1234)
REPORT
    exit 1 ;;
own*)
    cat >&2 <<REPORT
src/platform/workbook/sheet.cpp:40:12: runtime error: signed integer overflow
    #0 0x55d000$RANDOM in tolvane::platform::workbook::columnOf(int) /home/u/tolvane/src/platform/workbook/sheet.cpp:40:12
    #1 0x55d000$RANDOM in LLVMFuzzerTestOneInput /home/u/tolvane/fuzz/xlsx_fuzz.cpp:20:5
REPORT
    exit 1 ;;
"")
    [ -n "${STAND_IN_EMPTY_FAULTS:-}" ] || exit 0
    echo "    #0 0x7f1200009999 in mdb_read_pg (/usr/lib/x86_64-linux-gnu/libmdb.so.3+0x9999)" >&2
    exit 1 ;;
*) exit 0 ;;
esac
HARNESS
chmod +x "$work/harness"

findings="$work/findings"
mkdir -p "$findings"
printf 'sst one' > "$findings/crash-1"
printf 'sst two' > "$findings/crash-2"
printf 'sst three' > "$findings/crash-3"
printf 'catalog' > "$findings/oom-1"
printf 'own' > "$findings/crash-4"
printf 'fine now' > "$findings/timeout-1"
: > "$findings/crash-empty1"
: > "$findings/crash-empty2"

failed=0
expect() {
    local what="$1" expected="$2" actual="$3"
    if [ "$expected" != "$actual" ]; then
        echo "FAILED: $what" >&2
        echo "expected:" >&2
        echo "$expected" >&2
        echo "actual:" >&2
        echo "$actual" >&2
        failed=1
    fi
}

actual="$("$triage" "$work/harness" 5 "$findings"/*)"
expect "findings grouped by the frame that faulted" \
"6 findings (4 inside freexl or libmdb) from 4 faults; 2 empty artifacts that do not reproduce
  3  parse_SST (libfreexl.so.1+0x5ab4)  (e.g. crash-1)
  1  (does not fault when run alone)  (e.g. timeout-1)
  1  mdb_read_catalog (libmdb.so.3+0x1234)  (e.g. oom-1)
  1  tolvane::platform::workbook::columnOf(int) sheet.cpp:40  (e.g. crash-4)" "$actual"
expect "empty artifacts set aside" "crash-empty1 crash-empty2" \
    "$(cd "$findings/not-reproduced" && echo *)"

# An empty artifact that does fault is a finding like any other.
: > "$findings/crash-empty3"
actual="$(STAND_IN_EMPTY_FAULTS=1 "$triage" "$work/harness" 5 "$findings/crash-empty3")"
expect "an empty artifact that faults" \
"1 findings (1 inside freexl or libmdb) from 1 faults; 0 empty artifacts that do not reproduce
  1  mdb_read_pg (libmdb.so.3+0x9999)  (e.g. crash-empty3)" "$actual"

actual="$("$triage" "$work/harness" 5)"
expect "no findings" \
    "0 findings (0 inside freexl or libmdb) from 0 faults; 0 empty artifacts that do not reproduce" \
    "$actual"
exit "$failed"
