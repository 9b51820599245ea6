# A wine session for the tests (sourced): one prefix under the build folder, booted once, and a
# persistent wineserver for the run, stopped at the end.
# start_wine_session <prefix folder>; stop_wine_session

start_wine_session() {
  export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
  WINEPREFIX=$(realpath -m "$1")
  # No Mono or Gecko installer: the programs need neither.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  # The server is started first, so that it stays for every later run (and the boot uses it too);
  # one still running from an earlier step serves as well. It and its services keep their output
  # files open for as long as they run.
  wineserver --persistent >/dev/null 2>&1 </dev/null || true
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "wine: making the prefix $WINEPREFIX (once)"
    wineboot --init >/dev/null 2>&1 </dev/null
  fi
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

stop_wine_session() {
  wineserver --kill >/dev/null 2>&1 || true
}
