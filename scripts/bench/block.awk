# The scene JSON of a block of side^3 cubes in cells (6..5+side, 0..side-1, 0..side-1), standing in front of the
# starting camera; colours cycle through the palette, or with -v distinct=1 every cube has a colour of its own.
# awk -v side=16 -f block.awk
BEGIN {
    split("255 255 255|255 255 0|0 255 255|0 255 0|255 0 255|255 0 0|0 0 255|0 0 0", palette, "|")
    printf "{\"cubes\": ["
    n = 0
    for (x = 6; x < 6 + side; x++) for (y = 0; y < side; y++) for (z = 0; z < side; z++) {
        split(palette[n % 8 + 1], c, " ")
        if (distinct) { c[1] = n % 256; c[2] = int(n / 256) % 256; c[3] = int(n / 65536) % 256 }
        printf "%s[%d,%d,%d,%d,%d,%d]", (n ? "," : ""), x, y, z, c[1], c[2], c[3]
        n++
    }
    printf "]}"
}
