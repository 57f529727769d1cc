#include <VoxmereFormats/GreedyMesher.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace VoxmereFormats {

namespace {

    // One visible unit face: in the plane across axis at the given height, facing the sign's way, at (u, v)
    // along the next two axes in turn.
    struct UnitFace {
        int axis;
        int sign;
        int plane;
        std::uint32_t part;
        int v;
        int u;

        // The first four members separate the runs and the last two order a run by rows. The tuple
        // refers to the members, so it must not outlive the face.
        auto key() const { return std::tie(axis, sign, plane, part, v, u); }
        bool samePlaneAndPart(const UnitFace& other) const
        {
            return axis == other.axis && sign == other.sign && plane == other.plane && part == other.part;
        }
    };

    // Which cells hold a cube: a bit a cell over the scene's bounds and a border of one cell round them where
    // they are small enough, which is far quicker to ask than the scene's index, and the scene's index
    // elsewhere. Asked only about cubes' cells and their neighbours, which the border holds.
    class Occupancy {
    public:
        Occupancy(const std::vector<VoxmereScene::Cube>& cubes, const VoxmereScene::Scene& scene)
            : scene(scene)
        {
            const auto bounds = scene.bounds();
            if (!bounds) {
                return;
            }
            lowest = { bounds->lowest.x, bounds->lowest.y, bounds->lowest.z };
            const std::array<int, 3> highest { bounds->highest.x, bounds->highest.y, bounds->highest.z };
            std::array<std::int64_t, 3> extent {};
            std::int64_t volume = 1;
            for (int axis = 0; axis < 3; axis++) {
                // Both ends count, and the border adds a cell on each side: cells 0 to 9 give 9 +
                // 3 = 12.
                extent[axis] = std::int64_t { highest[axis] } - lowest[axis] + 3;
                volume *= extent[axis];
                // Checked after each axis, so that the product stays far within 64 bits even for
                // cubes at opposite ends of the int range. Returning leaves filled empty, which
                // sends contains() to the scene.
                if (volume > denseLimit) {
                    return;
                }
            }
            stride = { extent[1] * extent[2], extent[2], 1 };
            filled.resize(static_cast<std::size_t>(volume));
            for (const VoxmereScene::Cube& cube : cubes) {
                filled[indexOf({ cube.cell.x, cube.cell.y, cube.cell.z })] = true;
            }
        }

        bool contains(const std::array<int, 3>& cell) const
        {
            return filled.empty() ? scene.contains({ cell[0], cell[1], cell[2] }) : bool { filled[indexOf(cell)] };
        }

    private:
        static constexpr std::int64_t denseLimit = std::int64_t { 1 } << 27;

        std::size_t indexOf(const std::array<int, 3>& cell) const
        {
            std::int64_t index = 0;
            for (int axis = 0; axis < 3; axis++) {
                // The added 1 puts the border cell below the lowest at 0. With cells 0 to 1 on
                // each axis the extents are 4 and the strides 16, 4 and 1, so cell (0, 0, 0) has
                // index 21.
                index += (std::int64_t { cell[axis] } - lowest[axis] + 1) * stride[axis];
            }
            return static_cast<std::size_t>(index);
        }

        const VoxmereScene::Scene& scene;
        std::array<int, 3> lowest {};
        std::array<std::int64_t, 3> stride {};
        std::vector<bool> filled;
    };

    std::vector<UnitFace> visibleFaces(const std::vector<VoxmereScene::Cube>& cubes, const VoxmereScene::Scene& scene,
                                       std::vector<VoxmereScene::Color>& partColors)
    {
        const Occupancy occupancy(cubes, scene);
        std::unordered_map<std::uint32_t, std::uint32_t> partOfColor;
        std::vector<UnitFace> faces;
        for (const VoxmereScene::Cube& cube : cubes) {
            // A new colour gets the current size as its number, which is its place in partColors
            // once pushed.
            const auto [found, added]
                = partOfColor.try_emplace(cube.color.rgb(), static_cast<std::uint32_t>(partColors.size()));
            if (added) {
                partColors.push_back(cube.color);
            }
            const std::array<int, 3> cell { cube.cell.x, cube.cell.y, cube.cell.z };
            for (int axis = 0; axis < 3; axis++) {
                for (const int sign : { -1, 1 }) {
                    std::array<int, 3> neighbour = cell;
                    neighbour[axis] += sign;
                    // A neighbour of any colour hides the face, so none are made between touching
                    // cubes.
                    if (occupancy.contains(neighbour)) {
                        continue;
                    }
                    // The plane is a cube edge, not a cell: cell 4 has its faces at 5 (positive
                    // side) and 4 (negative side). For axis 1, u runs along axis 2 and v along
                    // axis 0.
                    faces.push_back({ axis, sign, cell[axis] + (sign > 0 ? 1 : 0), found->second, cell[(axis + 2) % 3],
                                      cell[(axis + 1) % 3] });
                }
            }
        }
        return faces;
    }

    Face makeFace(const UnitFace& first, int width, int height)
    {
        const int uAxis = (first.axis + 1) % 3;
        const int vAxis = (first.axis + 2) % 3;
        const auto corner = [&](int u, int v) {
            std::array<int, 3> point {};
            point[first.axis] = first.plane;
            point[uAxis] = u;
            point[vAxis] = v;
            return point;
        };
        Face face { { corner(first.u, first.v), corner(first.u + width, first.v),
                      corner(first.u + width, first.v + height), corner(first.u, first.v + height) },
                    {} };
        // The u and v axes turn counter-clockwise around the positive axis.
        if (first.sign < 0) {
            // Swapping these two reverses the turn, so the face is counter-clockwise seen from the
            // negative side too.
            std::swap(face.corners[1], face.corners[3]);
        }
        face.normal[first.axis] = first.sign;
        return face;
    }

    // Merges the faces of one plane and part, sorted by v and then u.
    void mergeRun(const std::vector<UnitFace>& faces, std::size_t begin, std::size_t end, std::vector<bool>& used,
                  std::vector<Face>& merged)
    {
        // Finds an unused face of the run by binary search, or gives end. The probe copies the
        // run's direction, plane and part, so only v and u decide the comparison.
        const auto find = [&](int v, int u) -> std::size_t {
            const UnitFace probe { faces[begin].axis, faces[begin].sign, faces[begin].plane, faces[begin].part, v, u };
            const auto found = std::lower_bound(
                faces.begin() + static_cast<std::ptrdiff_t>(begin), faces.begin() + static_cast<std::ptrdiff_t>(end),
                probe, [](const UnitFace& one, const UnitFace& other) { return one.key() < other.key(); });
            const auto index = static_cast<std::size_t>(found - faces.begin());
            return index < end && faces[index].v == v && faces[index].u == u && !used[index] ? index : end;
        };
        // The first unused face has the lowest v, then u, of those left, so a rectangle need only
        // grow towards higher u and v. It takes its full width first: rows of u 0 to 2 and, above,
        // 0 to 1 give a 3 by 1 and a 2 by 1 rectangle.
        for (std::size_t index = begin; index < end; index++) {
            if (used[index]) {
                continue;
            }
            const UnitFace& first = faces[index];
            int width = 1;
            while (index + static_cast<std::size_t>(width) < end
                   && faces[index + static_cast<std::size_t>(width)].v == first.v
                   && faces[index + static_cast<std::size_t>(width)].u == first.u + width
                   && !used[index + static_cast<std::size_t>(width)]) {
                width++;
            }
            // Rows of a run's faces lie next to each other in the sorted faces.
            const auto rowAt = [&](int v) {
                const std::size_t row = find(v, first.u);
                if (row == end || row + static_cast<std::size_t>(width) > end) {
                    return end;
                }
                // Starts at 1, as find() has checked the first face. One gap or used face refuses
                // the whole row, since a rectangle cannot take part of it.
                for (std::size_t step = 1; step < static_cast<std::size_t>(width); step++) {
                    const UnitFace& face = faces[row + step];
                    if (face.v != v || face.u != first.u + static_cast<int>(step) || used[row + step]) {
                        return end;
                    }
                }
                return row;
            };
            int height = 1;
            std::vector<std::size_t> rows { index };
            for (std::size_t row; (row = rowAt(first.v + height)) != end; height++) {
                rows.push_back(row);
            }
            // Marked only once the height is settled, so that later rectangles pass over these
            // faces.
            for (const std::size_t row : rows) {
                std::fill(used.begin() + static_cast<std::ptrdiff_t>(row),
                          used.begin() + static_cast<std::ptrdiff_t>(row) + width, true);
            }
            merged.push_back(makeFace(first, width, height));
        }
    }

} // namespace

std::vector<Face> GreedyMesher::unitFaces(const VoxmereScene::Scene& scene)
{
    std::vector<VoxmereScene::Color> partColors;
    const std::vector<UnitFace> faces = visibleFaces(scene.cubes(), scene, partColors);
    std::vector<Face> unit;
    unit.reserve(faces.size());
    for (const UnitFace& face : faces) {
        unit.push_back(makeFace(face, 1, 1));
    }
    return unit;
}

Mesh GreedyMesher::mesh(const VoxmereScene::Scene& scene)
{
    std::vector<VoxmereScene::Color> partColors;
    std::vector<UnitFace> faces = visibleFaces(scene.cubes(), scene, partColors);
    std::sort(faces.begin(), faces.end(),
              [](const UnitFace& one, const UnitFace& other) { return one.key() < other.key(); });

    Mesh mesh;
    // Parts are made for all colours before merging, so that a face's part number is an index
    // here. A colour with no visible face keeps an empty part.
    for (const VoxmereScene::Color color : partColors) {
        mesh.parts.push_back({ color, {} });
    }
    std::vector<bool> used(faces.size());
    for (std::size_t begin = 0; begin < faces.size();) {
        std::size_t end = begin + 1;
        while (end < faces.size() && faces[end].samePlaneAndPart(faces[begin])) {
            end++;
        }
        mergeRun(faces, begin, end, used, mesh.parts[faces[begin].part].faces);
        begin = end;
    }
    return mesh;
}

std::vector<ModelMesh> GreedyMesher::meshesOfModels(const VoxmereScene::Scene& scene)
{
    const auto& models = scene.models();
    const auto nameOf = [&](std::size_t position) {
        const std::string& name = models[position].name;
        return !name.empty() ? name : models.size() == 1 ? "scene" : "model_" + std::to_string(position + 1);
    };
    if (models.size() == 1) {
        return scene.empty() ? std::vector<ModelMesh> {} : std::vector<ModelMesh> { { nameOf(0), mesh(scene) } };
    }
    std::unordered_map<VoxmereScene::ModelId, std::size_t> positions;
    for (std::size_t position = 0; position < models.size(); position++) {
        positions[models[position].id] = position;
    }
    std::vector<VoxmereScene::Scene> scenes(models.size());
    scene.forEachCube(
        [&](const VoxmereScene::Cube& cube, VoxmereScene::ModelId model) { scenes[positions.at(model)].place(cube); });
    std::vector<ModelMesh> meshes;
    for (std::size_t position = 0; position < models.size(); position++) {
        if (!scenes[position].empty()) {
            meshes.push_back({ nameOf(position), mesh(scenes[position]) });
        }
    }
    return meshes;
}

} // namespace VoxmereFormats
