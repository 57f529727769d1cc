#include "VoxFileParser.h"

#include "ByteReader.h"

#include <VoxmereScene/Cell.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace VoxmereFormats {

namespace {

    using VostrelCore::Utils::throwRuntimeException;

    // Far beyond any cell a scene may hold, and far from overflowing when added up along the scene graph.
    constexpr std::int64_t translationLimit = 1 << 30;
    // Voxels lie within 256 cells of a model, but some editors give a larger scene's size.
    constexpr std::int32_t sizeLimit = 65536;

    // The palette a file without an RGBA chunk has: a 6 by 6 by 6 colour cube without black, then ramps of
    // red, green, blue and grey in the steps the cube leaves out.
    std::array<VoxmereScene::Color, 256> defaultPalette()
    {
        // Index 0 keeps the zero colour, since VoxReader places no voxel that has it. The cube
        // fills 1 to 215 (6 * 6 * 6 less black) and the four ramps of ten fill 216 to 255, so
        // index ends exactly at the array's end.
        std::array<VoxmereScene::Color, 256> palette {};
        std::size_t index = 1;
        for (int red = 5; red >= 0; red--) {
            for (int green = 5; green >= 0; green--) {
                for (int blue = 5; blue >= 0; blue--) {
                    if (red || green || blue) {
                        palette[index++]
                            = { static_cast<std::uint8_t>(red * 0x33), static_cast<std::uint8_t>(green * 0x33),
                                static_cast<std::uint8_t>(blue * 0x33) };
                    }
                }
            }
        }
        // Multiples of 0x11 that are not multiples of 0x33, so no ramp colour repeats one of the
        // cube.
        constexpr std::array<std::uint8_t, 10> steps { 0xee, 0xdd, 0xbb, 0xaa, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11 };
        for (int ramp = 0; ramp < 4; ramp++) {
            for (const std::uint8_t step : steps) {
                palette[index++] = { ramp == 0 || ramp == 3 ? step : std::uint8_t { 0 },
                                     ramp == 1 || ramp == 3 ? step : std::uint8_t { 0 },
                                     ramp == 2 || ramp == 3 ? step : std::uint8_t { 0 } };
            }
        }
        return palette;
    }

    // A count of things that take bytesEach each and follow the count.
    std::int32_t readCount(ByteReader& reader, std::int64_t bytesEach, const char* name)
    {
        // The 4 bytes of the count itself are taken off before dividing: with 44 bytes left and 4
        // bytes each, at most 10 things can follow. Callers can then size memory by the count
        // without a corrupt file asking for more than it holds. The cast comes first because an
        // unsigned size would wrap when fewer than 4 bytes are left.
        return reader.count((static_cast<std::int64_t>(reader.remaining()) - 4) / bytesEach, name);
    }

    AttributeList readAttributes(ByteReader& reader)
    {
        // Every pair takes at least the two sizes of its texts, so the count is checked before room is made.
        const std::int32_t pairs = readCount(reader, 8, "the number of attributes");
        AttributeList attributes;
        attributes.reserve(static_cast<std::size_t>(pairs));
        for (std::int32_t pair = 0; pair < pairs; pair++) {
            const auto key = reader.text(static_cast<std::size_t>(readCount(reader, 1, "the size of a text")));
            const auto value = reader.text(static_cast<std::size_t>(readCount(reader, 1, "the size of a text")));
            attributes.emplace_back(std::string(key), std::string(value));
        }
        return attributes;
    }

    // "x y z", each a whole number.
    std::array<std::int64_t, 3> parseTranslation(std::string_view text, const std::string& where)
    {
        std::array<std::int64_t, 3> translation {};
        const char* position = text.data();
        const char* end = text.data() + text.size();
        for (auto& value : translation) {
            // from_chars does not skip blanks, so they are stepped over here. A text with too few
            // numbers leaves it nothing to read, which is an error below.
            while (position < end && *position == ' ') {
                position++;
            }
            const auto [next, error] = std::from_chars(position, end, value);
            // Both limits are allowed. A number too big for 64 bits comes back as an error and is
            // refused as well; "1.5 0 0" fails on the second turn, where ".5" is no whole number.
            if (error != std::errc() || value < -translationLimit || value > translationLimit) {
                throwRuntimeException("the translation \"" + std::string(text) + "\" of " + where
                                      + " is not three whole numbers from -1073741824 to 1073741824");
            }
            position = next;
        }
        // Whatever follows the third number is refused, even a single blank.
        if (position != end) {
            throwRuntimeException("the translation \"" + std::string(text) + "\" of " + where
                                  + " has more than three numbers");
        }
        return translation;
    }

    // One byte: the column of the one entry of rows 0 and 1 in bits 0-1 and 2-3, the signs of the rows in bits
    // 4, 5 and 6.
    std::array<std::array<int, 3>, 3> parseRotation(std::string_view text, const std::string& where)
    {
        // from_chars leaves bits alone when it finds no number, so the start value is one that the
        // check below refuses.
        int bits = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits);
        const int first = bits & 3;
        const int second = (bits >> 2) & 3;
        // Column 3 does not exist, and two rows with the same column would leave another one
        // empty; both must be refused before the columns serve as indexes.
        if (error != std::errc() || end != text.data() + text.size() || bits < 0 || bits > 127 || first == 3
            || second == 3 || first == second) {
            throwRuntimeException("the rotation \"" + std::string(text) + "\" of " + where + " is not a rotation");
        }
        // The columns 0, 1 and 2 add up to 3, so the third follows from the other two. For 17,
        // binary 0010001, the columns are 1, 0 and 2 and only row 0 is negative, which gives x =
        // -y, y = x, z = z: a quarter turn about z.
        const std::array<int, 3> columns { first, second, 3 - first - second };
        std::array<std::array<int, 3>, 3> rotation {};
        for (int row = 0; row < 3; row++) {
            rotation[row][columns[row]] = (bits >> (4 + row)) & 1 ? -1 : 1;
        }
        return rotation;
    }

    // One reading of a file's chunks.
    class Parser {
    public:
        VoxFile parse(std::string_view bytes)
        {
            ByteReader file(bytes, "the file");
            if (bytes.substr(0, 4) != "VOX ") {
                throwRuntimeException("it does not begin with \"VOX \"");
            }
            file.text(4);
            const std::int32_t version = file.int32();
            if (version != 150 && version != 200) {
                throwRuntimeException("version " + std::to_string(version) + " is not 150 or 200");
            }
            readMain(file);
            result.bytesAfterMain = file.remaining();
            if (!result.hasPalette) {
                result.palette = defaultPalette();
            }
            if (pendingSize) {
                throwRuntimeException("the last SIZE chunk has no XYZI chunk after it");
            }
            return std::move(result);
        }

    private:
        // Content and children have a reader each, so what is left unread in one chunk cannot
        // shift the start of the next.
        struct Chunk {
            std::string id;
            ByteReader content;
            ByteReader children;
        };

        static Chunk readChunk(ByteReader& reader)
        {
            // Taken before anything is read, so that messages give the byte where the chunk
            // starts.
            const std::string at = " at byte " + std::to_string(reader.position());
            const std::string id(reader.text(4));
            const std::string name = "the " + printable(id) + " chunk" + at;
            const std::int64_t contentSize = reader.count(INT32_MAX, "the content size");
            const std::int64_t childrenSize = reader.count(INT32_MAX, "the children size");
            // Each size is at most INT32_MAX, so their 64-bit sum cannot overflow. The check
            // covers both parts before either is taken.
            if (contentSize + childrenSize > static_cast<std::int64_t>(reader.remaining())) {
                throwRuntimeException(name + " claims " + std::to_string(contentSize + childrenSize) + " bytes, but "
                                      + reader.name() + " has " + std::to_string(reader.remaining()) + " left");
            }
            // The content lies before the children, so the two parts must be taken in this order.
            auto content = reader.part(static_cast<std::size_t>(contentSize), name);
            auto children = reader.part(static_cast<std::size_t>(childrenSize), "the children of " + name);
            return { id, std::move(content), std::move(children) };
        }

        // Ids come from the file and may hold control or non-ASCII bytes; these become '?' so that
        // messages stay readable. Where char is signed, bytes from 0x80 are negative and fail the
        // first test.
        static std::string printable(const std::string& id)
        {
            std::string name;
            for (const char character : id) {
                name += character >= 0x20 && character < 0x7f ? character : '?';
            }
            return name;
        }

        void readMain(ByteReader& file)
        {
            result.mainContentBegin = file.position() + 12;
            auto main = readChunk(file);
            if (main.id != "MAIN") {
                throwRuntimeException("its first chunk is " + printable(main.id) + ", not MAIN");
            }
            result.childrenBegin = main.children.position();
            while (!main.children.atEnd()) {
                const std::size_t begin = main.children.position();
                auto chunk = readChunk(main.children);
                result.chunks.push_back({ chunk.id, begin, main.children.position() });
                readChild(chunk);
            }
            result.childrenEnd = main.children.position();
        }

        // Sends the chunk to the reader for its id. The chunk's own children are passed over, and
        // kinds the scene has no use for are kept by name for the notes of VoxReader.
        void readChild(Chunk& chunk)
        {
            if (chunk.id == "SIZE") {
                readSize(chunk.content);
            } else if (chunk.id == "XYZI") {
                readVoxels(chunk.content);
            } else if (chunk.id == "RGBA") {
                readPalette(chunk.content);
            } else if (chunk.id == "nTRN") {
                readTransform(chunk.content);
            } else if (chunk.id == "nGRP") {
                readGroup(chunk.content);
            } else if (chunk.id == "nSHP") {
                readShape(chunk.content);
            } else if (chunk.id == "TDCZ") {
                // Passing it over like an unknown chunk would silently lose whatever it packs, so
                // the file is refused.
                throwRuntimeException(chunk.content.name() + " is compressed: compressed chunks are not supported");
            } else if (chunk.id != "PACK"
                       && std::find(result.otherChunks.begin(), result.otherChunks.end(), chunk.id)
                              == result.otherChunks.end()) {
                // The model count says nothing that the models do not.
                result.otherChunks.push_back(printable(chunk.id));
            }
        }

        void readSize(ByteReader& content)
        {
            if (pendingSize) {
                throwRuntimeException(content.name() + " follows a SIZE chunk without its XYZI chunk");
            }
            Model model;
            model.sizeChunk = result.chunks.size() - 1;
            for (auto& extent : model.size) {
                extent = content.int32();
                if (extent < 1 || extent > sizeLimit) {
                    throwRuntimeException("the model size " + std::to_string(extent) + " in " + content.name()
                                          + " is not between 1 and " + std::to_string(sizeLimit));
                }
            }
            pendingSize = model;
        }

        void readVoxels(ByteReader& content)
        {
            if (!pendingSize) {
                throwRuntimeException(content.name() + " has no SIZE chunk before it");
            }
            Model model = *pendingSize;
            pendingSize.reset();
            model.voxelChunk = result.chunks.size() - 1;
            const std::int32_t count = readCount(content, 4, "the number of voxels");
            model.voxels.resize(static_cast<std::size_t>(count));
            // Four bytes a voxel, taken at once.
            const std::string_view bytes = content.text(4 * model.voxels.size());
            for (std::size_t index = 0; index < model.voxels.size(); index++) {
                auto& voxel = model.voxels[index];
                for (std::size_t value = 0; value < 4; value++) {
                    voxel[value] = static_cast<std::uint8_t>(bytes[4 * index + value]);
                }
                for (int axis = 0; axis < 3; axis++) {
                    if (voxel[axis] >= model.size[axis]) {
                        throwRuntimeException("a voxel of " + content.name() + " lies outside its model's size");
                    }
                }
            }
            result.models.push_back(std::move(model));
        }

        void readPalette(ByteReader& content)
        {
            // Entry i is colour index i + 1; the last entry has no index.
            for (std::size_t index = 1; index <= 256; index++) {
                const std::uint8_t red = content.byte();
                const std::uint8_t green = content.byte();
                const std::uint8_t blue = content.byte();
                content.byte();
                if (index < 256) {
                    result.palette[index] = { red, green, blue };
                }
            }
            result.hasPalette = true;
            result.paletteChunk = result.chunks.size() - 1;
        }

        Node& addNode(ByteReader& content, Node::Kind kind)
        {
            const std::int32_t id = content.int32();
            const auto [node, added] = result.nodes.try_emplace(id, voxNode(kind, {}));
            if (!added) {
                throwRuntimeException(content.name() + " has the node id " + std::to_string(id)
                                      + " of an earlier node");
            }
            node->second.chunk = result.chunks.size() - 1;
            node->second.attributes = readAttributes(content);
            return node->second;
        }

        void readTransform(ByteReader& content)
        {
            Node& node = addNode(content, Node::Kind::transform);
            if (const std::string* hidden = attributeOf(node.attributes, "_hidden"); hidden && *hidden == "1") {
                result.hiddenTransforms++;
            }
            node.children.push_back(content.int32());
            node.reserved = content.int32();
            node.layer = content.int32();
            const std::int32_t frames = readCount(content, 4, "the number of frames");
            result.laterTransformFrames += frames > 1 ? frames - 1 : 0;
            node.frames.reserve(static_cast<std::size_t>(frames));
            for (std::int32_t frame = 0; frame < frames; frame++) {
                node.frames.push_back(readAttributes(content));
                if (frame == 0) {
                    node.placement = VoxFileParser::placementOf(node.frames.back(), content.name());
                }
            }
        }

        // The children are ids of nodes that may come later in the file, so they cannot be looked
        // up yet.
        void readGroup(ByteReader& content)
        {
            Node& node = addNode(content, Node::Kind::group);
            const std::int32_t children = readCount(content, 4, "the number of children");
            for (std::int32_t child = 0; child < children; child++) {
                node.children.push_back(content.int32());
            }
        }

        // Here children holds indexes into result.models, not node ids; the walk in VoxReader
        // tells them apart by the node's kind. The eight bytes a model takes at least are its
        // index and the count of its attributes.
        void readShape(ByteReader& content)
        {
            Node& node = addNode(content, Node::Kind::shape);
            const std::int32_t models = readCount(content, 8, "the number of models");
            for (std::int32_t model = 0; model < models; model++) {
                node.children.push_back(content.int32());
                readAttributes(content);
            }
        }

        VoxFile result;
        std::optional<Model> pendingSize;
    };

} // namespace

// A new Parser for each call, so no state passes from one file to the next.
VoxFile VoxFileParser::parse(std::string_view bytes) { return Parser().parse(bytes); }

Placement VoxFileParser::placementOf(const AttributeList& frame, const std::string& where)
{
    Placement placement;
    if (const std::string* translation = attributeOf(frame, "_t")) {
        placement.translation = parseTranslation(*translation, where);
    }
    if (const std::string* rotation = attributeOf(frame, "_r")) {
        placement.rotation = parseRotation(*rotation, where);
    }
    return placement;
}

} // namespace VoxmereFormats
