# Scene texts for the converter's end-to-end tests, written by awk: scene_NAME prints the scene NAME.
# Sourced by the tests.

scene_names=(one-cube two-touching-cubes checkerboard l-shape-with-a-hole 257-cells-in-a-row 300-colours)

scene_one-cube() { echo '{"cubes": [[0,0,-6,255,0,0]]}'; }
scene_two-touching-cubes() { echo '{"cubes": [[0,0,0,255,0,0],[1,0,0,0,255,0]]}'; }
scene_checkerboard() {
    awk 'BEGIN { printf "{\"cubes\": ["; n = 0
        for (x = 0; x < 4; x++) for (y = 0; y < 4; y++) for (z = 0; z < 4; z++)
            if ((x + y + z) % 2 == 0) printf "%s[%d,%d,%d,%d,%d,%d]", (n++ ? "," : ""), x, y, z, 60 * x, 60 * y, 60 * z
        print "]}" }'
}
# x 0-2 along the ground and x 0 up to y 2, two deep, without the far end of the ground arm's back row.
scene_l-shape-with-a-hole() {
    awk 'BEGIN { printf "{\"cubes\": ["; n = 0
        for (z = 0; z < 2; z++) {
            for (x = 0; x < 3; x++) if (x != 2 || z != 1) printf "%s[%d,0,%d,200,120,40]", (n++ ? "," : ""), x, z
            for (y = 1; y < 3; y++) printf "%s[0,%d,%d,40,120,200]", (n++ ? "," : ""), y, z
        }
        print "]}" }'
}
scene_257-cells-in-a-row() {
    awk 'BEGIN { printf "{\"cubes\": ["; for (x = 0; x < 257; x++) printf "%s[%d,5,-3,%d,255,0]", (x ? "," : ""), x - 100, x % 2 * 255; print "]}" }'
}
scene_300-colours() {
    awk 'BEGIN { printf "{\"cubes\": ["; for (i = 0; i < 300; i++) printf "%s[%d,%d,0,%d,%d,9]", (i ? "," : ""), i % 20, int(i / 20), i % 256, int(i / 256) * 100; print "]}" }'
}
# A 16 by 16 by 16 block in front of the starting camera, of one colour or of eight in turn.
scene_block() {
    awk -v cycling="$1" 'BEGIN { printf "{\"cubes\": ["; n = 0
        split("255,255,255 255,255,0 0,255,255 0,255,0 255,0,255 255,0,0 0,0,255 0,0,0", palette, " ")
        for (x = 0; x < 16; x++) for (y = 0; y < 16; y++) for (z = 0; z < 16; z++)
            printf "%s[%d,%d,%d,%s]", (n++ ? "," : ""), x + 6, y, z, palette[cycling ? (x + y + z) % 8 + 1 : 6]
        print "]}" }'
}

# The cells and colours of a scene text as "X Y Z RRGGBB" lines in .vox axes (z up: ours is x, -z - 1, y),
# moved so that each axis starts at 0, sorted.
vox_cells_of_scene() {
    vox_cells_in_place "$1" | normalized
}

# The same, where they stand, sorted.
vox_cells_in_place() {
    grep -o '\[-\?[0-9]*,-\?[0-9]*,-\?[0-9]*,[0-9]*,[0-9]*,[0-9]*\]' "$1" | tr -d '[]' |
        awk -F, '{ printf "%d %d %d %02x%02x%02x\n", $1, -$3 - 1, $2, $4, $5, $6 }' | sort
}

# "X Y Z RRGGBB" lines of goxel's text export, moved and sorted the same way.
vox_cells_of_goxel_list() {
    grep -v '^#' "$1" | normalized
}

normalized() {
    awk '{ x[NR] = $1; y[NR] = $2; z[NR] = $3; c[NR] = $4
           if (NR == 1 || $1 < mx) mx = $1; if (NR == 1 || $2 < my) my = $2; if (NR == 1 || $3 < mz) mz = $3 }
         END { for (i = 1; i <= NR; i++) print x[i] - mx, y[i] - my, z[i] - mz, c[i] }' | sort
}

# A .qb file of two matrices, uncompressed, red first, left-handed: "body" of two cubes at (0, 0, 0) and "head",
# one cube at (0, 2, 0), touching neither. Its cells as scene text are qb_two_models_cells.
qb_two_models() {
    local word='\x00\x00\x00'
    printf '\x01\x01\x00\x00\x00'"$word"'\x00'"$word"'\x00'"$word"'\x00'"$word"'\x02'"$word"
    printf '\x04body\x02'"$word"'\x01'"$word"'\x01'"$word"'\x00'"$word"'\x00'"$word"'\x00'"$word"
    printf '\xff\x00\x00\xff\x00\x00\xff\xff'
    printf '\x04head\x01'"$word"'\x01'"$word"'\x01'"$word"'\x00'"$word"'\x02'"$word"'\x00'"$word"
    printf '\x00\xff\x00\xff'
}
qb_two_models_cells() { echo '{"cubes": [[0,0,0,255,0,0],[1,0,0,0,0,255],[0,2,0,0,255,0]]}'; }
