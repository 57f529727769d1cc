#pragma once

#include <Pelmo/MaterialLibrary.h>
#include <Pelmo/PelmoModel.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One read of a model text: a nested line loop per block kind over the text's lines.
class PelmoModelTextReader {
public:
    // The text must outlive the reader; callee is the model whose read this is.
    PelmoModelTextReader(std::string_view text,
                         VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary,
                         const PelmoModel& callee);

    std::shared_ptr<PelmoModel> read();

private:
    // Moves to the next line; false, with an empty line, at the end of the text.
    bool nextLine();
    bool lineContains(std::string_view keyword) const;

    void readVertex();
    void readIndex();
    void readMaterial();
    void readBone();
    void readNodeBlock();
    void readChildList(const std::shared_ptr<PelmoNode>& node);
    void readAnimations();
    void readAnimation();
    std::shared_ptr<PelmoNodeAnimation> readNodeAnimation();
    void readVectorKeyframes(std::vector<std::shared_ptr<PelmoVectorKeyframe>>& keyframes, std::string_view endKeyword);
    void readQuaternionKeyframes(std::vector<std::shared_ptr<PelmoQuaternionKeyframe>>& keyframes);

    std::shared_ptr<PelmoMaterial> materialForPath(const std::string& path);
    std::shared_ptr<PelmoMatrix> matrixFromLine() const;
    std::shared_ptr<PelmoNode> registerNode();

    std::string_view text;
    size_t nextLineStart = 0;
    std::string_view line;
    VostrelCore::Utils::SharedNotNullPointer<MaterialLibrary> materialLibrary;
    const PelmoModel& callee;
    std::shared_ptr<PelmoModel> model = std::make_shared<PelmoModel>();
    std::shared_ptr<PelmoMesh> mesh;
    std::map<std::string, std::shared_ptr<PelmoNode>> nodes;
};
