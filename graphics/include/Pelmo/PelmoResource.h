/*
 * Lets a derived resource such as PelmoModel be destroyed through its base.
 */
#pragma once

class PelmoResource {
public:
    virtual ~PelmoResource() = default;
};
