#pragma once

#include <VostrelCore/Objects.h>
#include <VostrelCore/Serializable.h>

#include <memory>
#include <string>

namespace VostrelCore {

// Base of every entity, component, controller, message and resource.
class Object : public Serializable {
public:
    Object();
    ~Object() override;

    // Decimal text of a process-wide counter; "1" for the first object of the process.
    std::string uuid;

    void setInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier);
    std::shared_ptr<std::string> getInstanceIdentifier();
    void setClassIdentifier(std::shared_ptr<std::string> classIdentifier);
    std::shared_ptr<std::string> getClassIdentifier();

    void addComponent(std::shared_ptr<Object> component);
    // The one component of that class identifier; throws when there is none or more than one.
    std::shared_ptr<Object> getComponent(std::shared_ptr<std::string> classIdentifier);
    void removeComponent(std::shared_ptr<std::string> classIdentifier);
    bool containsComponentWithIdentifier(std::shared_ptr<std::string> classIdentifier);

    std::shared_ptr<Objects> components;

private:
    std::shared_ptr<std::string> instanceIdentifier;
    std::shared_ptr<std::string> classIdentifier;
};

} // namespace VostrelCore
