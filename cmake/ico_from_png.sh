#!/bin/sh
# ico_from_png.sh PNG SIZE OUT: an .ico file holding one square PNG image of
# SIZE pixels, as every current browser reads it.
set -eu
png=$1 size=$2 out=$3

byte() { printf "\\$(printf '%03o' $(($1 & 255)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }

bytes=$(wc -c < "$png")
{
    le16 0; le16 1; le16 1                       # reserved, type icon, one image
    byte "$size"; byte "$size"; byte 0; byte 0   # width, height, no palette, reserved
    le16 1; le16 32                              # planes, bits per pixel
    le32 "$bytes"; le32 22                       # image size, its offset after this header
    cat "$png"
} > "$out.part"
mv "$out.part" "$out"
