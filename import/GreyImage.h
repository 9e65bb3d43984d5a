#pragma once
// A grey image for tracing: one value per pixel, row by row, from 0 (black) to 765 (white,
// the sum of three channels of 255).
#include <cstddef>
#include <vector>

struct GreyImage
{
    int width = 0;
    int height = 0;
    std::vector<unsigned> data;

    unsigned at(int x, int y) const { return data[size_t(y) * size_t(width) + size_t(x)]; }
};
