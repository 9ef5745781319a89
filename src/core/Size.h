#pragma once

// A width and a height.
class Size {
public:
    Size(float w, float h) : width(w), height(h) {}
    float width;
    float height;
};
