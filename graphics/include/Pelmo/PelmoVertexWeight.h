#pragma once

#include <memory>
#include <string>

struct PelmoVertexWeight {
    PelmoVertexWeight(int vertexID, float weight)
        : vertexID(vertexID)
        , weight(weight)
    {
    }

    // depth tabs, then I "," W; no line feed.
    std::shared_ptr<std::string> serializeIntoString(int depth);

    // Zero-based position of the vertex in its mesh's vertex list.
    int vertexID;
    float weight;
};
