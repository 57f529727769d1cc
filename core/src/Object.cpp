/*
 * Gives each object its UUID at construction and forwards component work to the Objects collection
 * made with it. The constructor draws the UUID from one counter shared by the process. Adding ends
 * the process on a null component, while looking one up throws unless exactly one is listed.
 */
#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace VostrelCore {

namespace {
    std::uint64_t PELMO_OBJECT_ID = 0;
}

Object::Object()
    : components(std::make_shared<Objects>())
{
    PELMO_OBJECT_ID++;
    char text[24];
    // The largest 64-bit value has 20 digits, so with the terminator it takes 21 of the 24 bytes.
    std::snprintf(text, sizeof(text), "%llu", static_cast<unsigned long long>(PELMO_OBJECT_ID));
    uuid = text;
}

Object::~Object() = default;

void Object::setInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier)
{
    this->instanceIdentifier = std::move(instanceIdentifier);
}

std::shared_ptr<std::string> Object::getInstanceIdentifier() { return instanceIdentifier; }

void Object::setClassIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    this->classIdentifier = std::move(classIdentifier);
}

std::shared_ptr<std::string> Object::getClassIdentifier() { return classIdentifier; }

void Object::addComponent(std::shared_ptr<Object> component)
{
    if (!component) {
        std::cout << "Trying to add empty object... about" << std::endl;
        exit(1);
    }
    if (!components) {
        std::cout << "Trying to insert component into empty object... about" << std::endl;
        exit(1);
    }
    components->addObject(std::move(component));
}

std::shared_ptr<Object> Object::getComponent(std::shared_ptr<std::string> classIdentifier)
{
    auto [match, more] = components->firstUnderClassIdentifier(*classIdentifier);
    if (!match) {
        Utils::throwRuntimeException("Object::getComponent - there is no component with class identifier: "
                                     + *classIdentifier);
    }
    if (more) {
        Utils::throwRuntimeException(
            "Object::getComponent - trying to get component from many components with same class identifier: "
            + *classIdentifier);
    }
    return match;
}

void Object::removeComponent(std::shared_ptr<std::string> classIdentifier)
{
    // Takes out one component but unlists its class: with two of class A, one stays in components,
    // yet getComponent for A then throws.
    components->removeObjectWithClassIdentifier(std::move(classIdentifier));
}

bool Object::containsComponentWithIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    return components->containsComponentWithIdentifier(std::move(classIdentifier));
}

} // namespace VostrelCore
