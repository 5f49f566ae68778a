#!/usr/bin/env bash
# check-install.sh BUILD_DIR BUILT_BINARY LINGUAS_FILE PRINT_MODULE
# Installs BUILD_DIR into a fresh temporary prefix, compares the installed
# files with what a desktop expects, then starts the installed binary from a
# folder outside the build tree, in German and then in French without the
# German catalog, so that it has to find its catalogs beside itself by their
# domain, and checks that it comes up without a word. PRINT_MODULE is where
# the print module is installed, relative to the prefix; the program itself
# must not link Qt's print support, which it loads with the module.
set -euo pipefail

build_dir=$1
built_binary=$2
linguas_file=$3
print_module=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ -x "$built_binary" ]] || fail "$built_binary is not built; build the tarvex target first"
locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' ||
  fail "the de_DE.UTF-8 locale is missing; script/bootstrap test generates it"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvex-install.XXXXXX")
work=$(realpath "$work")
runner=
cleanup() {
  if [[ -n "$runner" ]] && kill -0 "$runner" 2>/dev/null; then
    kill "$runner" 2>/dev/null || true
    wait "$runner" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/prefix
if ! cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "cmake --install $build_dir failed"
fi

# --- The installed files: exactly these, nothing more.

app_id=io.github.tarvex.Tarvex
expected=(
  bin/tarvex
  "$print_module"
  "share/applications/$app_id.desktop"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  "share/metainfo/$app_id.metainfo.xml"
  "share/mime/packages/$app_id.xml"
)
languages=$(grep -v '^#' "$linguas_file" | tr -s ' \t' '\n\n' | sed '/^$/d')
for lang in $languages; do
  expected+=("share/locale/$lang/LC_MESSAGES/tarvex.mo")
done
for lang in de fr; do
  grep -qx "$lang" <<<"$languages" || fail "po/LINGUAS lists no $lang catalog"
done

(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed.txt"
printf '%s\n' "${expected[@]}" | sort >"$work/expected.txt"
if ! diff -u "$work/expected.txt" "$work/installed.txt" >"$work/files.diff"; then
  cat "$work/files.diff" >&2
  fail "the installed files differ from the expected list (- expected, + installed)"
fi
echo "installed:"
sed 's/^/  /' "$work/installed.txt"

[[ -x "$prefix/bin/tarvex" ]] || fail "bin/tarvex is not executable"
if ldd "$prefix/bin/tarvex" | grep -q 'libQt6PrintSupport'; then
  fail "bin/tarvex links Qt's print support; only $print_module may"
fi
ldd "$prefix/$print_module" >"$work/module-libs.txt" 2>&1 ||
  fail "$print_module is not a loadable library: $(cat "$work/module-libs.txt")"
if grep -q 'not found' "$work/module-libs.txt"; then
  fail "$print_module needs libraries that are missing: $(grep 'not found' "$work/module-libs.txt")"
fi
grep -q 'libQt6PrintSupport' "$work/module-libs.txt" || fail "$print_module does not link Qt's print support"
for lang in $languages; do
  cmp -s "$build_dir/locale/$lang/LC_MESSAGES/tarvex.mo" \
         "$prefix/share/locale/$lang/LC_MESSAGES/tarvex.mo" ||
    fail "the installed $lang catalog is not the one built"
done
# The launcher entry must name the installed binary and icon.
desktop=$prefix/share/applications/$app_id.desktop
grep -qx 'Exec=tarvex %f' "$desktop" || fail "the desktop entry does not start bin/tarvex with the file"
grep -qx 'MimeType=application/x-tarvex-calculation;' "$desktop" ||
  fail "the desktop entry does not open calculation files"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the installed icon"

# --- The installed binary starts away from the build tree and reads the
# installed catalog of its language: in German, then in French with the
# German catalog gone (the catalogs are found by their domain, whichever
# languages are installed).

away=$work/elsewhere
mkdir "$away"

# run_installed LANGUAGE LOCALE: starts the installed binary and checks that
# it comes up, reads $prefix's catalog of LANGUAGE and prints nothing.
#
# It waits for the program to be up, not for a time: up means its catalog
# is mapped, it has laid out text (a font file is mapped), its window's own
# thread runs beside the GUI thread, and both threads sleep, waiting for
# work, at the same moment (the program has no timers: asleep together,
# they are through with starting). Each look goes on as soon as it holds;
# the bound only tells a program that never comes up from a slow machine.
patience=60

# The id of the tarvex process that timeout ($runner) started, if any.
program_of_runner() { pgrep -P "$runner" | head -n 1 || true; }

# True once program $1 is up, as above.
program_up() {
  local pid=$1 tasks task state
  grep -q "$prefix/share/locale/$lang/LC_MESSAGES/tarvex\.mo\$" "/proc/$pid/maps" 2>/dev/null || return 1
  grep -qE '\.(ttf|otf|ttc|pfb|pcf(\.gz)?)$' "/proc/$pid/maps" 2>/dev/null || return 1
  tasks=$(ls "/proc/$pid/task" 2>/dev/null) || return 1
  (($(wc -w <<<"$tasks") >= 2)) || return 1
  for task in $tasks; do
    state=$(sed 's/.*) //' "/proc/$pid/task/$task/stat" 2>/dev/null | cut -d' ' -f1) || return 1
    [[ "$state" == S ]] || return 1
  done
}

run_installed() {
  lang=$1
  local locale=$2
  (
    cd "$away"
    exec env QT_QPA_PLATFORM=offscreen LANGUAGE="$lang" LC_ALL="$locale" \
      timeout --kill-after=2 120 "$prefix/bin/tarvex" >"$work/stdout.txt" 2>"$work/stderr.txt"
  ) &
  runner=$!

  program=
  deadline=$((SECONDS + patience))
  while :; do
    if ! kill -0 "$runner" 2>/dev/null; then
      wait "$runner" && status=0 || status=$?
      cat "$work/stderr.txt" >&2
      fail "the installed tarvex ended while starting (status $status, $lang)"
    fi
    [[ -n "$program" ]] || program=$(program_of_runner)
    [[ -n "$program" ]] && program_up "$program" && break
    ((SECONDS < deadline)) || break
    sleep 0.05
  done
  [[ -n "$program" ]] || fail "found no tarvex process under timeout"
  [[ $(readlink "/proc/$program/exe") == "$prefix/bin/tarvex" ]] ||
    fail "the running program is $(readlink "/proc/$program/exe"), not the installed one"
  # gettext maps the catalog it reads; it must be the installed copy, not
  # the build tree's.
  catalog=$(grep -o '/[^ ]*/tarvex\.mo$' "/proc/$program/maps" | sort -u || true)
  [[ "$catalog" == "$prefix/share/locale/$lang/LC_MESSAGES/tarvex.mo" ]] ||
    fail "the running program reads the catalog '${catalog:-none}', not $prefix/share/locale/$lang/LC_MESSAGES/tarvex.mo"
  program_up "$program" || fail "the installed tarvex did not come up within $patience s ($lang)"

  kill "$program"
  wait "$runner" 2>/dev/null || true
  runner=

  if [[ -s "$work/stdout.txt" || -s "$work/stderr.txt" ]]; then
    cat "$work/stdout.txt" "$work/stderr.txt" >&2
    fail "the installed tarvex printed something while starting ($lang)"
  fi
  echo "the installed tarvex came up in $lang with $catalog"
}

run_installed de de_DE.UTF-8
rm -r "$prefix/share/locale/de"
run_installed fr fr_FR.UTF-8
