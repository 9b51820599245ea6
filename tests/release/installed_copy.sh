# Sourced by the installer's wine scripts: where an installed copy lives in the prefix, what the
# registry says of it, silent installs and uninstalls timed, and what a prefix holds that an
# install might leave behind. Needs wine_session.sh's session started, and `fail`.

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Inscriber'
environment_key='HKCU\Environment'
# What an install puts in its folder; anything else there is the user's.
installed_files="inscribe.exe inscriber.exe LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt Uninstall.exe"

# The prefix's own programs must not reach the host: no menu entries or icons made for a shortcut.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

windows_path() { wine cmd /c "echo $1" 2>/dev/null </dev/null | tr -d '\r'; }  # <%VARIABLE%...>
unix_path() { realpath -m "$(winepath -u "$1" 2>/dev/null)"; }
start_menu=$(unix_path "$(windows_path '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs")
shortcut="$start_menu/Inscriber.lnk"
default_folder_windows="$(windows_path '%LOCALAPPDATA%')\\Programs\\Inscriber"
default_folder=$(unix_path "$default_folder_windows")

# A registry value's data, a DWORD in decimal, empty when it is missing: reg_value <key> <name>
reg_value() {
  local export="$WINEPREFIX/drive_c/windows/temp/value.reg"
  rm -f "$export"
  wine reg export "$1" 'C:\windows\temp\value.reg' /y >/dev/null 2>&1 </dev/null || return 0
  python3 "$(dirname "${BASH_SOURCE[0]}")/reg_value.py" "$export" "$2"
}
installed_version() { reg_value "$uninstall_key" DisplayVersion; }
user_path() { reg_value "$environment_key" Path; }

# Runs a program silently and prints how long it took, in seconds with tenths, to standard error;
# returns the program's status: timed <what> <program> <arguments>...
timed() {
  local what=$1 start tenths status=0
  shift
  start=$(date +%s%N)
  wine "$@" </dev/null >/dev/null 2>&1 || status=$?
  tenths=$((($(date +%s%N) - start) / 100000000))
  echo "$what: $((tenths / 10)).$((tenths % 10)) s" >&2
  return $status
}

# Uninstalls silently as "Apps and features" does, and waits for the uninstaller's copy, which
# runs on after its starter has ended, to finish: uninstall_silently <install folder>
uninstall_silently() {
  local start=$SECONDS
  wine "$1/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the uninstaller ended with an error"
  eventually bash -c '[[ ! -e "$1/Uninstall.exe" ]]' _ "$1" ||
    fail "the uninstaller is still there after $((SECONDS - start)) s"
  eventually bash -c '! wine reg query "$1" >/dev/null 2>&1 </dev/null' _ "$uninstall_key" ||
    fail "the uninstall entry is still there after $((SECONDS - start)) s"
  echo "silent uninstall: $((SECONDS - start)) s (to the last file gone)" >&2
}

# What the prefix holds that an install could leave: every file and folder of drive C but the
# temporary folders (where the uninstaller's own copy waits for the next start, as on Windows),
# and every registry line that names the program or lies in its uninstall entry.
prefix_state() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune \
    -o -print | LC_ALL=C sort)
  local hive
  for hive in HKCU HKLM; do
    wine reg export "$hive" 'C:\windows\temp\hive.reg' /y >/dev/null 2>&1 </dev/null
    iconv -f UTF-16LE -t UTF-8 "$WINEPREFIX/drive_c/windows/temp/hive.reg" | tr -d '\r' |
      grep -i 'inscribe' || true
  done
  echo "user PATH: $(user_path)"
}
