#!/usr/bin/env bash
# scripts/run looks for a display before it installs or builds anything, and tells before a
# first build how long it takes.  The setup, the build and the program are stand-ins that
# record their calls.
#   tests/scripts/run_script_test.sh SCRIPTS_FOLDER
set -euo pipefail
scripts="${1:?usage: run_script_test.sh SCRIPTS_FOLDER}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/scripts"
cp "$scripts/run" "$work/root/scripts/run"
calls="$work/calls"
cat > "$work/root/scripts/setup" <<STANDIN
#!/usr/bin/env bash
echo setup >> "$calls"
STANDIN
cat > "$work/root/scripts/configure" <<STANDIN
#!/usr/bin/env bash
echo "configure \$1 \$TOLVANE_TARGETS" >> "$calls"
echo "building"
mkdir -p "\$1"
touch "\$1/build.ninja"
printf '#!/usr/bin/env bash\necho "program \$*" >> "$calls"\n' > "\$1/tolvane"
chmod +x "\$1/tolvane"
STANDIN
chmod +x "$work/root/scripts/"*
run="$work/root/scripts/run"
build="$work/build"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# No display of any kind: the advice at once, nothing installed or built.
for set_empty in "" "DISPLAY=" "WAYLAND_DISPLAY=" "QT_QPA_PLATFORM="; do
    : > "$calls"
    if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $set_empty TOLVANE_BUILD_DIR="$build" \
        bash "$run" > "$work/out" 2> "$work/err"; then
        fail "no display ($set_empty): ended well"
    fi
    grep -q "xvfb-run -a scripts/run" "$work/err" || fail "no display ($set_empty): no advice"
    [ ! -s "$calls" ] || fail "no display ($set_empty): ran $(tr '\n' ' ' < "$calls")"
    [ ! -e "$build" ] || fail "no display ($set_empty): made the build folder"
done

# Each kind of display, or a platform the user chose, is enough; the first build is announced
# before it starts, a later one is not.
for display in DISPLAY=:5 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORM=xcb; do
    rm -rf "$build"
    for pass in first later; do
        : > "$calls"
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$display" TOLVANE_JOBS=2 \
            TOLVANE_BUILD_DIR="$build" bash "$run" --flag > "$work/out" 2> "$work/err" ||
            fail "$display $pass: failed: $(cat "$work/err")"
        expected="setup
configure $build tolvane user_guide
program --flag"
        [ "$(cat "$calls")" = "$expected" ] || fail "$display $pass: calls $(cat "$calls")"
        if [ "$pass" = first ]; then
            first="$(grep -n "First build: about 400 files to compile, some 25 minutes on two cores (2 in use" \
                "$work/out" | cut -d: -f1 || true)"
            building="$(grep -n "^building$" "$work/out" | cut -d: -f1 || true)"
            [ -n "$first" ] && [ "$first" -lt "$building" ] ||
                fail "$display first: no word on the build's time before it: $(cat "$work/out")"
        elif grep -q "First build" "$work/out"; then
            fail "$display later: announced a first build"
        fi
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "scripts/run: every case as expected"
