#pragma once

#include <string>

// Component identifiers: a component carries its identifier as both class and instance identifier.
inline const std::string DrovikConstComponentsPosition = "Position";
inline const std::string DrovikConstComponentsRotation = "Rotation";
inline const std::string DrovikConstComponentsScale = "Scale";
inline const std::string DrovikConstComponentsSpeed = "Speed";
inline const std::string DrovikConstComponentsBrightness = "Brightness";
inline const std::string DrovikConstComponentsModel = "3D Model";
inline const std::string DrovikConstComponentsSerializedModel = "3D Serialized Model";
inline const std::string DrovikConstComponentsSprite = "Sprite";
inline const std::string DrovikConstComponentsText = "Text";
inline const std::string DrovikConstComponentsRelativeScreenPosition = "Relative screen position";
inline const std::string DrovikConstComponentsDeleted = "Deleted";
inline const std::string DrovikConstComponentsFlagSkybox = "DrovikConstComponentsFlagSkybox";
inline const std::string DrovikConstComponentsFlag2D = "DrovikConstComponentsFlag2D";

// Class and instance identifier of the whole object made by DrovikFactory::makeOnScreenText.
inline const std::string DrovikConstObjectClassIdentifierOnScreenText = "On screen text";
