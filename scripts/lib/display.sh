# Checks that a program shows its window on the X display of the calling script (Xvfb in CI).

# tavrin_await_window PATTERN SECONDS: waits until a visible top-level window's title matches.
tavrin_await_window() {
  local deadline=$((SECONDS + $2))
  until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ]; then echo "no window \"$1\" after $2 s" >&2; return 1; fi
    sleep 1
  done
}

# tavrin_editor_shows SCREENSHOT NAME command...: starts the editor command (on a scenario file named
# NAME), waits for the window titled with NAME, saves a screenshot of the display and ends the editor.
tavrin_editor_shows() {
  local shot=$1
  local title="^$2 - TavrinEditor "
  shift 2
  "$@" &
  local editor=$!
  local status=0
  tavrin_await_window "$title" 90 || status=1
  if [ $status -eq 0 ]; then
    sleep 2
    import -window root "$shot" || status=1
    echo "window \"$(xdotool search --onlyvisible --name "$title" getwindowname | head -1)\", screenshot $shot"
  fi
  kill "$editor" 2>/dev/null || true
  wait "$editor" 2>/dev/null || true
  return $status
}
