# A wine session for the tests (sourced): one prefix under the build folder, booted once, and a
# persistent wineserver for the run, stopped at the end.
# start_wine_session <prefix folder>; stop_wine_session

start_wine_session() {
  export WINEPREFIX
  WINEPREFIX=$(realpath -m "$1")
  export WINEDEBUG=-all
  # No Mono or Gecko installer: the programs need neither.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "wine: making the prefix $WINEPREFIX (once)"
    wineboot --init >/dev/null 2>&1 </dev/null
  fi
  # The server and its services keep their output files open for as long as they run.
  wineserver --persistent >/dev/null 2>&1 </dev/null || true  # or one runs already
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

stop_wine_session() {
  wineserver --kill >/dev/null 2>&1 || true
}
