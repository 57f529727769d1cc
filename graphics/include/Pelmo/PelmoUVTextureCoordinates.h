/*
 * Pairs two texture coordinates, stored as given without clamping or wrapping.
 */
#pragma once

struct PelmoUVTextureCoordinates {
    PelmoUVTextureCoordinates(float u, float v)
        : u(u)
        , v(v)
    {
    }

    float u;
    float v;
};
