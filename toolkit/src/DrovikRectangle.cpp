/*
 * Represents a rectangle whose four measurements are stored as integer components of the object
 * itself. The constructor creates them, and the getters and setters then find them by name through
 * integerComponent(). Values go in and out as float but are held as int, so fractions are lost on
 * every write.
 */
#include <VostrelEngineGameToolkit/DrovikRectangle.h>

#include <VostrelEngineGameToolkit/DrovikIntegerComponent.h>

namespace {

constexpr const char* xIdentifier = "x";
constexpr const char* yIdentifier = "y";
constexpr const char* widthIdentifier = "width";
constexpr const char* heightIdentifier = "height";

// The cast is unchecked: whatever is stored under these four names must be a
// DrovikIntegerComponent. Callers dereference the result directly, so the component must still be
// present.
std::shared_ptr<DrovikIntegerComponent> integerComponent(VostrelCore::Object& object, const char* identifier)
{
    auto component = object.getComponent(std::make_shared<std::string>(identifier));
    return std::static_pointer_cast<DrovikIntegerComponent>(component);
}

} // namespace

DrovikRectangle::DrovikRectangle(float x, float y, float width, float height)
{
    for (auto [identifier, value] : { std::pair { xIdentifier, x }, std::pair { yIdentifier, y },
                                      std::pair { widthIdentifier, width }, std::pair { heightIdentifier, height } }) {
        // The cast drops the fraction toward zero: 10.9 is stored as 10 and -10.9 as -10.
        auto component = std::make_shared<DrovikIntegerComponent>(static_cast<int>(value));
        auto text = std::make_shared<std::string>(identifier);
        component->setClassIdentifier(text);
        component->setInstanceIdentifier(text);
        addComponent(component);
    }
}

float DrovikRectangle::x() { return valueOf(xIdentifier); }

float DrovikRectangle::y() { return valueOf(yIdentifier); }

float DrovikRectangle::width() { return valueOf(widthIdentifier); }

float DrovikRectangle::height() { return valueOf(heightIdentifier); }

void DrovikRectangle::setX(float x) { setValueOf(xIdentifier, x); }

void DrovikRectangle::setY(float y) { setValueOf(yIdentifier, y); }

void DrovikRectangle::setWidth(float width) { setValueOf(widthIdentifier, width); }

void DrovikRectangle::setHeight(float height) { setValueOf(heightIdentifier, height); }

// Edges count as inside, and the extra size extends only the far sides. With x 10, width 20 and
// extraWidth 5, px may run from 10 to 35.
bool DrovikRectangle::isPointXYInside(float px, float py, float extraWidth, float extraHeight)
{
    return px >= x() && px <= x() + extraWidth + width() && py >= y() && py <= y() + extraHeight + height();
}

float DrovikRectangle::valueOf(const char* identifier)
{
    return static_cast<float>(integerComponent(*this, identifier)->value);
}

void DrovikRectangle::setValueOf(const char* identifier, float value)
{
    integerComponent(*this, identifier)->value = static_cast<int>(value);
}
