#!/usr/bin/env bash
# Drives the real demo on a private Xvfb, as a user would: demo_e2e.sh DEMO SCENARIO [openbox]
# Scenarios: start, close, keyboard, altf4, covered, moved, dragged, minimised, resized, lost.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=xsession.sh
source "$here/xsession.sh"

demo=$1
scenario=$2
manager=${3:-none}
TITLE="Wellcome to quenkar windows gui kx wrapper libary"
BOX_TITLE="Quenkar"
SHOTS=$XSESSION_DIR

start_xserver 1280x1024x24
[ "$manager" = openbox ] && start_window_manager
start_program env QUENKAR_DISPLAY=x11 "$demo"
FORM=$(find_window "$TITLE" 30) || fail "no window titled \"$TITLE\"; demo said: $(program_log)"
window_geometry "$FORM"
FORM_X=$X FORM_Y=$Y

# The layer's classic frame: 4-pixel borders, a 19-pixel caption and a 19-pixel menu bar.
CLIENT_X=$((FORM_X + 4))
CLIENT_Y=$((FORM_Y + 42))
CLIENT_WIDTH=$((370 - 8))
CLIENT_HEIGHT=$((250 - 46))

expected_band_colour() {
  local band=$1
  if [ "$band" -eq 0 ]; then echo "#000000"; else printf '#00%02XFF\n' $((256 - band)); fi
}

# The middle column of the client area holds every band in order.
bands_painted() {
  local shot=$SHOTS/bands.png band_height=$(((CLIENT_HEIGHT + 255) / 256)) row colour expected
  screenshot "$shot"
  while read -r position colour; do
    row=${position#*,}
    expected=$(expected_band_colour $((row / band_height)))
    if [ "$colour" != "$expected" ]; then
      echo "client row $row is $colour, band colour $expected" >&2
      return 1
    fi
  done < <(pixels "$shot" "1x${CLIENT_HEIGHT}+$((CLIENT_X + CLIENT_WIDTH / 2))+${CLIENT_Y}")
}

# The form's pixels, for comparing before and after.
form_image() {
  screenshot "$SHOTS/screen.png"
  convert "$SHOTS/screen.png" -crop "370x250+${FORM_X}+${FORM_Y}" +repage "$1"
}

same_image() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

form_unchanged() {
  form_image "$SHOTS/now.png"
  same_image "$SHOTS/form.png" "$SHOTS/now.png"
}

# The form minimised without a window manager: its caption alone, in the bottom-left corner.
minimised_caption_shown() {
  window_geometry "$FORM"
  [ "$X" = 0 ] && [ "$Y" = $((1024 - 24)) ] && [ "$WIDTH" = 160 ] && [ "$HEIGHT" = 24 ]
}

# Asleep in the kernel's poll (on the X connection): an idle program that polls in a loop would
# be caught running or in a poll that returns at once.
asleep_in_poll() {
  local state wchan call
  state=$(awk '{print $3}' "/proc/$PROGRAM_PID/stat")
  wchan=$(cat "/proc/$PROGRAM_PID/wchan" 2>/dev/null || true)
  call=$(cut -d' ' -f1 "/proc/$PROGRAM_PID/syscall" 2>/dev/null || true)
  [ "$state" = S ] && { [[ $wchan == *poll* ]] || [ "$call" = 7 ] || [ "$call" = 271 ]; }
}

click() {
  xdotool mousemove "$1" "$2" click 1
}

click_close_box() {
  click $((FORM_X + 370 - 14)) $((FORM_Y + 13))
}

# Sets BOX and the centres of its two buttons, Yes then No, in a row at the bottom.
find_box() {
  BOX=$(find_window "$BOX_TITLE" 10) || fail "no message box titled \"$BOX_TITLE\""
  window_geometry "$BOX"
  local centre=$((X + WIDTH / 2))
  BUTTON_Y=$((Y + HEIGHT - 27))
  YES_X=$((centre - 40))
  NO_X=$((centre + 40))
}

box_gone() {
  wait_for 5 window_gone "$BOX_TITLE"
}

expect_form_kept() {
  box_gone || fail "the message box is still there after \"$1\""
  program_ended && fail "the demo ended after \"$1\" (status $(cat "$PROGRAM_STATUS_FILE"))"
  wait_for 5 form_unchanged || fail "the form changed after \"$1\""
}

expect_exit_status_1() {
  local status
  status=$(program_status 10) || fail "the demo is still running after \"$1\""
  [ "$status" = 1 ] || fail "the demo ended with status $status after \"$1\", not 1"
}

wait_for 10 bands_painted || fail "the bands are not painted as expected"
form_image "$SHOTS/form.png"

case $scenario in
  start)
    [ "$WIDTH" = 370 ] && [ "$HEIGHT" = 250 ] || fail "the form is ${WIDTH}x${HEIGHT}, not 370x250"
    read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    work=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r wx wy ww wh _ <<<"${work:-0,0,$screen_w,$screen_h}"
    want_x=$((wx + (ww - 370) / 2)) want_y=$((wy + (wh - 250) / 2))
    [ "$FORM_X" = "$want_x" ] && [ "$FORM_Y" = "$want_y" ] ||
      fail "the form is at ($FORM_X, $FORM_Y), not centred at ($want_x, $want_y)"
    for _ in 1 2 3 4 5; do
      asleep_in_poll || fail "the idle demo is not asleep waiting for the X server"
      sleep 0.1
    done
    ;;
  close)
    click_close_box
    find_box
    owner=$(xprop -id "$BOX" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
    [ -n "$owner" ] && [ "$((owner))" = "$FORM" ] ||
      fail "the message box is not transient for the form (WM_TRANSIENT_FOR: ${owner:-none})"
    click "$NO_X" "$BUTTON_Y"
    expect_form_kept "No"
    click_close_box
    find_box
    click "$YES_X" "$BUTTON_Y"
    expect_exit_status_1 "Yes"
    ;;
  keyboard)
    click_close_box
    find_box
    xdotool key Tab Return  # Tab takes the focus from the default Yes to No
    expect_form_kept "Tab, Enter"
    click_close_box
    find_box
    xdotool key n
    expect_form_kept "N"
    click_close_box
    find_box
    xdotool key y
    expect_exit_status_1 "Y"
    ;;
  altf4)
    xdotool key alt+F4
    find_box
    xdotool key n
    expect_form_kept "Alt+F4, N"
    xdotool key alt+F4
    find_box
    xdotool key Return  # Yes is the default button
    expect_exit_status_1 "Alt+F4, Enter"
    ;;
  covered)
    xev -geometry 200x150+$((FORM_X + 100))+$((FORM_Y + 60)) -name cover >/dev/null 2>&1 &
    cover=$!
    XSESSION_PIDS=("$cover" "${XSESSION_PIDS[@]}")
    find_window cover 10 >/dev/null || fail "the covering window did not appear"
    sleep 0.3
    kill "$cover"
    wait_for 5 window_gone cover || fail "the covering window did not go away"
    wait_for 5 form_unchanged || fail "the form is not painted again after being covered"
    ;;
  moved)
    # Another program (or the window manager, for it) moves the form; the layer follows, so the
    # form is painted and answers clicks at its new place.
    xdotool windowmove "$FORM" 100 120
    wait_for 5 sh -c "xwininfo -id $FORM | grep -q 'Absolute upper-left X: *100\$'" ||
      fail "the form did not move"
    FORM_X=100 FORM_Y=120 CLIENT_X=104 CLIENT_Y=162
    wait_for 10 bands_painted || fail "the bands are not painted at the form's new place"
    click_close_box
    find_box
    xdotool key Return
    expect_exit_status_1 "a move, the close box, Enter"
    ;;
  dragged)
    # The user drags the form by the layer's own caption, in steps, as a hand would.
    xdotool mousemove $((FORM_X + 100)) $((FORM_Y + 10)) mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
      xdotool mousemove $((FORM_X + 100 - 30 * step)) $((FORM_Y + 10 - 20 * step))
    done
    xdotool mouseup 1
    FORM_X=$((FORM_X - 300)) FORM_Y=$((FORM_Y - 200))
    CLIENT_X=$((FORM_X + 4)) CLIENT_Y=$((FORM_Y + 42))
    wait_for 10 sh -c "xwininfo -id $FORM | grep -q 'Absolute upper-left X: *$FORM_X\$'" ||
      fail "the form is not where it was dragged to: $(xwininfo -id "$FORM" | grep Absolute)"
    window_geometry "$FORM"
    [ "$Y" = "$FORM_Y" ] && [ "$WIDTH" = 370 ] && [ "$HEIGHT" = 250 ] ||
      fail "the dragged form is ${WIDTH}x${HEIGHT} at ($X, $Y)"
    wait_for 10 bands_painted || fail "the bands are not painted at the form's new place"
    click_close_box
    find_box
    xdotool key Return
    expect_exit_status_1 "a drag, the close box, Enter"
    ;;
  minimised)
    # The layer's minimise box iconifies the form: the window manager keeps it (and restores it
    # from its task bar, for one); without one the form stays on screen as its caption at the
    # bottom-left corner, and a double click on that caption opens it again. Either way it is
    # the whole form again.
    click $((FORM_X + 370 - 46)) $((FORM_Y + 13))
    if [ "$manager" = openbox ]; then
      wait_for 5 window_gone "$TITLE" || fail "the form is still shown after its minimise box"
      xprop -id "$FORM" WM_STATE | grep -q Iconic || fail "the form is not iconified"
      xdotool windowactivate "$FORM"
    else
      wait_for 5 minimised_caption_shown ||
        fail "the minimised form is not a 160x24 caption at the bottom-left: ${WIDTH}x${HEIGHT}+$X+$Y"
      screenshot "$SHOTS/minimised.png"
      caption=$(pixels "$SHOTS/minimised.png" "1x1+$((X + 100))+$((Y + 4))" | cut -d' ' -f2)
      [ "$caption" != "#000000" ] || fail "the minimised caption is not painted"
      xdotool mousemove $((X + 100)) $((Y + 12)) click --repeat 2 --delay 80 1
    fi
    wait_for 10 bands_painted || fail "the restored form is not painted whole"
    wait_for 5 form_unchanged || fail "the restored form differs from the form before"
    ;;
  resized)
    # Another program (or the window manager, for it) sizes the form, back to its first size in
    # the end; the layer follows every step and the form is painted whole at each.
    for size in "508 346" "768 606" "428 446" "370 250"; do
      read -r width height <<<"$size"
      xdotool windowsize "$FORM" "$width" "$height"
      wait_for 5 sh -c "xwininfo -id $FORM | grep -q 'Width: *$width\$'" ||
        fail "the form did not take the width $width"
      window_geometry "$FORM"
      CLIENT_X=$((X + 4)) CLIENT_Y=$((Y + 42))
      CLIENT_WIDTH=$((WIDTH - 8)) CLIENT_HEIGHT=$((HEIGHT - 46))
      wait_for 10 bands_painted || fail "the bands are not painted at ${WIDTH}x${HEIGHT}"
    done
    ;;
  lost)
    kill "$XVFB_PID"
    status=$(program_status 10) || fail "the demo did not end when the X server went away"
    [ "$status" != 0 ] || fail "the demo ended with status 0 when the X server went away"
    program_log | grep -q "lost the connection to the X server" ||
      fail "the demo did not say why it ended: $(program_log)"
    ;;
  *)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario ($manager)"
