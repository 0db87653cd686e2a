#!/usr/bin/env bash
# examples/bitmaps on a private Xvfb: the bitmap drawn opaque shows its corners (black once the
# mask is built), drawn through its mask the background; both show the face. The image list's
# two faces show the background at their corners too. Usage: bitmaps_e2e.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/example_session.sh"

start_example "$1" "Bitmaps"
background="#408040" face="#FFD020" blue="#4090FF"
wait_for_client_pixel "$SHOT" 200 60 "$background"

# WHAT X Y COLOUR: each copy's corner and middle.
expect_client_points "$SHOT" <<EOT
opaque_corner 21 21 #000000
opaque_face 36 40 $face
transparent_corner 81 21 $background
transparent_face 96 40 $face
list_corner 141 21 $background
list_face 156 40 $face
list_eye 151 31 #000000
second_corner 201 21 $background
second_face 216 40 $blue
EOT

close_by_close_box
echo "drawn opaque, through its mask and from an image list; closed with status 0"
