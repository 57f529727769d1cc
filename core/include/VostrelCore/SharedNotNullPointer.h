#pragma once

#include <VostrelCore/ThrowRuntimeException.h>

#include <memory>
#include <utility>

namespace VostrelCore::Utils {

// A shared pointer that is checked once, when it is made, and can then be used without null checks.
template <typename T> class SharedNotNullPointer {
public:
    SharedNotNullPointer(std::shared_ptr<T> pointer)
        : pointer(std::move(pointer))
    {
        if (!this->pointer) {
            throwRuntimeException("Excepted not null, but got null shared_ptr at SharedNotNullPointer constructor");
        }
    }

    std::shared_ptr<T> sharedPointer() const
    {
        // Only a moved-from wrapper can hold null.
        if (!pointer) {
            throwRuntimeException("Excepted not null, but got null shared_ptr at SharedNotNullPointer getter");
        }
        return pointer;
    }

private:
    std::shared_ptr<T> pointer;
};

namespace Shortcuts {

    template <typename T> SharedNotNullPointer<T> toNotNull(std::shared_ptr<T> pointer)
    {
        return SharedNotNullPointer<T>(std::move(pointer));
    }

} // namespace Shortcuts

template <typename T, typename... Args> SharedNotNullPointer<T> MakeSharedNotNullPointer(Args&&... args)
{
    return SharedNotNullPointer<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

} // namespace VostrelCore::Utils
