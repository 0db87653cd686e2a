#!/usr/bin/env bash
# A user drives a toolkit program's menus and controls with mouse and keys:
# menus_e2e.sh PROGRAM SCENARIO [openbox]
# Scenarios: mouse, cascade, hover, f10, alt, context, system_keys, system_icon, scroll, check,
# radio.
# With QUENKAR_E2E_SHOTS set to a directory, the screenshots taken are kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")/../demo" && pwd)
# shellcheck source=../demo/xsession.sh
source "$here/xsession.sh"

program=$1
scenario=$2
manager=${3:-none}
LOG=$XSESSION_DIR/program.log

# Openbox binds Alt+Space to its own window menu; where the program's system menu is wanted
# from the keyboard, it runs without key bindings.
openbox_without_keys() {
  local config=$XSESSION_DIR/rc.xml
  echo '<openbox_config xmlns="http://openbox.org/3.4/rc"><keyboard/></openbox_config>' >"$config"
  start_window_manager --config-file "$config"
}

start_xserver 1280x1024x24
if [ "$manager" = openbox ]; then
  if [ "$scenario" = system_keys ]; then openbox_without_keys; else start_window_manager; fi
fi
start_program env QUENKAR_DISPLAY=x11 "$program"
FORM=$(find_window "Menus e2e" 30) || fail "no form; the program said: $(program_log)"
wait_for 10 grep -qx ready "$LOG" || fail "the program is not ready: $(program_log)"

said() { grep -qx "$1" "$LOG"; }
expect() { wait_for 10 said "$1" || fail "expected \"$1\"; the program said: $(program_log)"; }

# Sets PX PY to the screen point of a place the program reported relative to its window.
place() {
  local line
  line=$(grep "^$1 " "$LOG" | tail -n1) || fail "no place \"$1\"; the program said: $(program_log)"
  window_geometry "$FORM"
  read -r dx dy <<<"${line#"$1 "}"
  PX=$((X + dx))
  PY=$((Y + dy))
}

# Waits for drop-down MENU to open; sets PX PY to its entry N (screen coordinates).
opened() {
  wait_for 10 grep -q "^open $1 " "$LOG" || fail "$1 did not open; the program said: $(program_log)"
  read -r _ _ _ PX PY < <(grep "^open $1 $2 " "$LOG" | tail -n1)
  [ -n "$PX" ] || fail "$1 has no entry $2"
}

# Clicks the point and gives the pointer time to arrive before the press, as a user's hand does.
click_at() {
  xdotool mousemove "$1" "$2"
  xdotool click "${3:-1}"
}

# Takes a screenshot, kept where QUENKAR_E2E_SHOTS asks.
shoot() {
  local shot=$XSESSION_DIR/$1.png
  screenshot "$shot"
  [ -n "${QUENKAR_E2E_SHOTS:-}" ] && cp "$shot" "$QUENKAR_E2E_SHOTS/${scenario}_${manager}_$1.png"
  return 0
}

# Keys go to the form once it is active; a click on its empty client area makes it so.
focus_form() {
  window_geometry "$FORM"
  click_at $((X + WIDTH - 40)) $((Y + HEIGHT - 40))
}

# The colour of the screen pixel at X Y, as #RRGGBB.
colour_at() {
  local shot=$XSESSION_DIR/colour.png
  screenshot "$shot"
  pixels "$shot" "1x1+$1+$2" | cut -d' ' -f2
}
colour_becomes() { [ "$(colour_at "$1" "$2")" = "$3" ]; }

case "$scenario" in
  mouse)
    place "bar File"
    click_at "$PX" "$PY"
    opened File 0
    shoot file
    click_at "$PX" "$PY"
    expect "click Open"
    ;;
  cascade)
    place "bar File"
    click_at "$PX" "$PY"
    opened File 2
    xdotool mousemove "$PX" "$PY"
    opened Recent 1
    shoot cascade
    click_at "$PX" "$PY"
    expect "click Second"
    ;;
  hover)
    # The entry under the pointer is raised (a white top edge) while no menu is open.
    place "edge Edit"
    edge_x=$PX edge_y=$PY
    menu_grey=$(colour_at "$edge_x" "$edge_y")
    place "bar Edit"
    xdotool mousemove "$PX" "$PY"
    wait_for 10 colour_becomes "$edge_x" "$edge_y" "#FFFFFF" || fail "Edit is not raised"
    shoot hover
    window_geometry "$FORM"
    xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 40))
    wait_for 10 colour_becomes "$edge_x" "$edge_y" "$menu_grey" || fail "Edit stays raised"
    ! grep -q "^open " "$LOG" || fail "a menu opened: $(program_log)"
    ;;
  f10)
    focus_form
    xdotool key F10 Down
    opened File 0
    xdotool key Return
    expect "click Open"
    ;;
  alt)
    focus_form
    xdotool key alt+e
    opened Edit 0
    shoot edit
    xdotool key p
    expect "click Paste"
    ;;
  context)
    window_geometry "$FORM"
    click_at $((X + WIDTH - 60)) $((Y + HEIGHT - 50)) 3
    opened Context 1
    shoot context
    click_at "$PX" "$PY"
    expect "click Context Two"
    ;;
  system_keys)
    focus_form
    xdotool key alt+space
    opened System 6
    shoot system
    xdotool key c
    expect close
    status=$(program_status 10) || fail "the program did not end after Close"
    [ "$status" = 0 ] || fail "exit status $status; the program said: $(program_log)"
    ;;
  system_icon)
    place icon
    click_at "$PX" "$PY"
    opened System 3
    click_at "$PX" "$PY"
    expect iconic
    ;;
  scroll)
    place thumb
    xdotool mousemove "$PX" "$PY" mousedown 1
    for step in 1 2 3 4 5; do xdotool mousemove $((PX + 20 * step)) "$PY"; done
    wait_for 10 grep -q "^scroll 5 [1-9]" "$LOG" || fail "no thumb tracking: $(program_log)"
    xdotool mouseup 1
    wait_for 10 grep -q "^scroll 4 [1-9]" "$LOG" || fail "no thumb position: $(program_log)"
    ;;
  check)
    expect "check 0"
    focus_form
    xdotool key Tab space
    expect "check 1"
    xdotool key space
    last_check() { [ "$(grep '^check ' "$LOG" | tail -n1)" = "check $1" ]; }
    wait_for 10 last_check 0 || fail "Space did not clear it: $(program_log)"
    ;;
  radio)
    # A mnemonic typed while the form has the focus clicks its radio button; a click on the
    # other one of the group moves the check there.
    expect "radio none"
    focus_form
    xdotool key b
    expect "radio B"
    place radioA
    click_at "$PX" "$PY"
    expect "radio A"
    ;;
  *) fail "no scenario $scenario" ;;
esac
echo "PASS: $scenario ($manager)"
