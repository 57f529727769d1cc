#pragma once

#include <VostrelCore/Object.h>

// A rectangle whose four values are integer components "x", "y", "width" and "height"; floats given to it are
// truncated toward zero.
class DrovikRectangle : public VostrelCore::Object {
public:
    DrovikRectangle(float x, float y, float width, float height);

    float x();
    float y();
    float width();
    float height();
    void setX(float x);
    void setY(float y);
    void setWidth(float width);
    void setHeight(float height);

    // Edges are inside; the extra width and height widen the area to the right and downward only.
    bool isPointXYInside(float px, float py, float extraWidth, float extraHeight);

private:
    float valueOf(const char* identifier);
    void setValueOf(const char* identifier, float value);
};
