#pragma once

namespace Voxmere {

// Something that drives the editor from inside, stepped at the start of every editor frame.
class TestRunner {
public:
    virtual void step() = 0;

protected:
    // Runners are owned through std::shared_ptr, which deletes them as what they were made as.
    ~TestRunner() = default;
};

} // namespace Voxmere
