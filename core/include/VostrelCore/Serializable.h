#pragma once

// Root of every object of the system; it carries nothing but a virtual destructor.
class Serializable {
public:
    virtual ~Serializable() = default;
};
