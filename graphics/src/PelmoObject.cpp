/*
 * Places a model in the scene by scale, rotation and position, and turns the whole into text and
 * back. The text is the model's line followed by one line each for scale, rotation and position,
 * so writer and reader must keep the same order. The model may be null, and the calls passed on to
 * it are then skipped.
 */
#include <Pelmo/PelmoObject.h>

#include <glm/gtc/matrix_transform.hpp>

#include <sstream>

PelmoObject::PelmoObject(std::shared_ptr<PelmoModel> model)
    : model(std::move(model))
{
}

glm::mat4 PelmoObject::matrix()
{
    // The calls multiply from the right, so a vertex is scaled first, then turned about z, y and x
    // (in radians), and moved last. With scale 2 and position x 5, a vertex at x 1 lands at 7;
    // moving before scaling would give 12.
    glm::mat4 result = glm::translate(glm::mat4(1.0f), glm::vec3(position->x, position->y, position->z));
    result = glm::rotate(result, rotation->x, glm::vec3(1, 0, 0));
    result = glm::rotate(result, rotation->y, glm::vec3(0, 1, 0));
    result = glm::rotate(result, rotation->z, glm::vec3(0, 0, 1));
    return glm::scale(result, glm::vec3(scale->x, scale->y, scale->z));
}

std::shared_ptr<std::string> PelmoObject::serializeIntoString()
{
    std::ostringstream stream;
    // A camera carries no model; its text is the placement alone.
    if (model) {
        stream << *model->serializeIntoString();
    }
    stream << "\n"
           << *scale->serializeIntoString() << "\n"
           << *rotation->serializeIntoString() << "\n"
           << *position->serializeIntoString() << "\n";
    return std::make_shared<std::string>(stream.str());
}

std::shared_ptr<PelmoObject>
PelmoObject::deserializeFromString(std::shared_ptr<std::string> text,
                                   VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary)
{
    auto object = std::make_shared<PelmoObject>(nullptr);
    std::istringstream stream(*text);
    std::string line;
    std::getline(stream, line);
    object->model = PelmoModel().deserializeFromString(std::make_shared<std::string>(line), std::move(materialLibrary));
    for (auto* vector : { &object->scale, &object->rotation, &object->position }) {
        // At the end of the stream getline leaves the string as it was, so without this a text
        // that is too short would repeat the line read before.
        line.clear();
        std::getline(stream, line);
        *vector = std::static_pointer_cast<PelmoVector>(
            PelmoVector().deserializeFromString(std::make_shared<std::string>(line)));
    }
    return object;
}

std::shared_ptr<PelmoObject> PelmoObject::deserializeFromFile(std::shared_ptr<std::string>)
{
    return std::make_shared<PelmoObject>(nullptr);
}

void PelmoObject::postRenderUpdate()
{
    if (model) {
        model->postRenderUpdate();
    }
}

void PelmoObject::playAnimationWithName(std::shared_ptr<std::string> name)
{
    if (model) {
        model->playAnimationWithName(std::move(name));
    }
}
