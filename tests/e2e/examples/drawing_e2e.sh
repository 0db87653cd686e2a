#!/usr/bin/env bash
# examples/drawing on a private Xvfb: each pen, brush, shape and the text show where the program
# draws them, in their colours. Usage: drawing_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/example_session.sh"

start_example "$1" "Drawing"
white="#FFFFFF" paper="#FFFFF0" red="#C02020" green="#20A040" blue="#2040C0"

wait_for_client_pixel "$SHOT" 5 5 "$paper"

# Single points: WHAT X Y COLOUR.
expect_client_points "$SHOT" <<EOT
thick_line 200 21 $blue
thick_line_edge 200 24 $paper
rectangle_inside 70 100 $red
rectangle_outline 20 100 #000000
ellipse_centre 330 100 $green
ellipse_box_corner 283 63 $paper
EOT

# Areas that mix colours: WHAT WIDTH HEIGHT LEFT TOP and the colours all found there. The gaps
# of dashes, dots and hatches take the background colour, white, as the canvas draws opaque.
while read -r what w h left top colours; do
  found=$(client_colours "$SHOT" "$w" "$h" "$left" "$top" | tr '\n' ' ')
  for colour in $colours; do
    [[ " $found" == *" $colour "* ]] || fail "$what has no $colour among: $found"
  done
done <<EOT
dashed_line 360 1 20 35 $blue $white
dotted_line 360 1 20 45 $blue $white
hatched_round_rect 60 60 170 70 $blue $white
text 150 16 22 162 $blue #FFE080
EOT

close_by_close_box
echo "lines, brushes, shapes and text drawn; closed with status 0"
