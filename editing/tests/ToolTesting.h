#pragma once

#include <VoxmereEditing/ToolTable.h>

#include <VoxmereScene/Scene.h>

#include <gtest/gtest.h>

#include <string>

namespace VoxmereEditingTesting {

// The key's row run as the editor runs it, with what the state holds (the current model among it), no aim and no
// kept-colour rule unless given.
inline VoxmereEditing::ToolOutcome runKey(VoxmereEditing::ToolState& state, const VoxmereScene::Scene& scene,
                                          const VoxmereScene::Cell& cursor, const std::string& key,
                                          VoxmereScene::Color color = {},
                                          VoxmereEditing::ToolContext::KeptColors keptColors = nullptr)
{
    VoxmereEditing::ToolContext context(scene, cursor);
    context.model = state.model;
    context.color = color;
    context.box = state.boxes.box(cursor);
    context.mirror = state.boxes.mirror();
    context.keptColors = std::move(keptColors);
    context.key = key;
    const auto* row = VoxmereEditing::ToolTable::forKey(key);
    EXPECT_NE(row, nullptr) << key;
    return row ? VoxmereEditing::ToolTable::run(*row, context, state) : VoxmereEditing::ToolOutcome {};
}

} // namespace VoxmereEditingTesting
