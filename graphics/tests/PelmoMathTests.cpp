/*
 * Checks the text forms of vectors, matrices and keyframes by comparing the exact text written
 * and, for vectors and matrices, reading it back. Vector reading is lenient and leaves zeros where
 * parsing stops, while matrix reading throws. Results come from the pointer that a deserialize
 * call returns, not from the object it is called on.
 */
#include <Pelmo/PelmoMatrix.h>
#include <Pelmo/PelmoQuaternionKeyframe.h>
#include <Pelmo/PelmoVectorKeyframe.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>

namespace {

// The cast is unchecked, so it relies on the vector's own deserializer returning a PelmoVector.
std::shared_ptr<PelmoVector> readVector(const std::string& text)
{
    return std::static_pointer_cast<PelmoVector>(
        PelmoVector().deserializeFromString(std::make_shared<std::string>(text)));
}

struct VectorTextCase {
    std::string text;
    float x, y, z;
};

// GoogleTest prints a parameter with this operator when a case fails; the quotes make blanks and
// an empty text visible.
std::ostream& operator<<(std::ostream& stream, const VectorTextCase& textCase)
{
    return stream << '"' << textCase.text << '"';
}

class VectorReadTest : public testing::TestWithParam<VectorTextCase> { };

// The component that fails and those after it stay 0: "-0.5,x,3" gives -0.5, 0, 0, and the 3 is
// not reached. A wrong separator has the same effect, as "1;2;3" gives 1, 0, 0.
TEST_P(VectorReadTest, ReadsComponentsUntilOneFails)
{
    auto vector = readVector(GetParam().text);
    EXPECT_EQ(vector->x, GetParam().x);
    EXPECT_EQ(vector->y, GetParam().y);
    EXPECT_EQ(vector->z, GetParam().z);
}

INSTANTIATE_TEST_SUITE_P(Texts, VectorReadTest,
                         testing::Values(VectorTextCase { "1,2,3", 1, 2, 3 }, VectorTextCase { "1, 2, 3", 1, 2, 3 },
                                         VectorTextCase { "1;2;3", 1, 0, 0 }, VectorTextCase { "", 0, 0, 0 },
                                         VectorTextCase { "-0.5,x,3", -0.5f, 0, 0 },
                                         VectorTextCase { "1e+06,2", 1e6f, 2, 0 }));

TEST(PelmoVectorTest, WritesSixSignificantDigitsAndReadsBack)
{
    PelmoVector vector(1, 0.5f, -2);
    EXPECT_EQ(*vector.serializeIntoString(), "1,0.5,-2");

    PelmoVector precise(1.0f / 3.0f, 1234567.0f, 0.0000125f);
    EXPECT_EQ(*precise.serializeIntoString(), "0.333333,1.23457e+06,1.25e-05");
    auto back = readVector(*precise.serializeIntoString());
    // The tolerances follow from the six digits kept: 1234567 is written as 1.23457e+06 and comes
    // back as 1234570, off by 3, which is inside 10.
    EXPECT_NEAR(back->x, precise.x, 1e-6);
    EXPECT_NEAR(back->y, precise.y, 10);
    EXPECT_NEAR(back->z, precise.z, 1e-10);
}

TEST(PelmoVectorTest, CopyIsANewVectorWithTheSameValues)
{
    PelmoVector vector(1, 2, 3);
    auto copy = vector.copy();
    copy->x = 9;
    EXPECT_EQ(vector.x, 1);
    EXPECT_EQ(copy->y, 2);
    EXPECT_EQ(copy->z, 3);
}

TEST(PelmoSerializableTest, FilesRoundTripAndAMissingFileReadsAsEmptyText)
{
    VoxmereTesting::ScratchFolder folder;
    auto path = std::make_shared<std::string>((folder.path / "vector.txt").string());
    PelmoVector(4, 5, 6).serializeIntoFile(path);
    auto read = std::static_pointer_cast<PelmoVector>(PelmoVector().deserializeFromFile(path));
    EXPECT_EQ(read->x, 4);
    EXPECT_EQ(read->z, 6);

    // Deleting the file just written turns the same path into a missing one, which must give zeros
    // rather than an exception.
    std::remove(path->c_str());
    auto missing = std::static_pointer_cast<PelmoVector>(PelmoVector().deserializeFromFile(path));
    EXPECT_EQ(missing->x, 0);
    EXPECT_EQ(missing->y, 0);
    EXPECT_EQ(missing->z, 0);
}

TEST(PelmoMatrixTest, IdentityWritesRowByRow)
{
    EXPECT_EQ(*PelmoMatrix().serializeIntoString(0), "Matrix 4 - 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1\n");
    EXPECT_EQ(*PelmoMatrix().serializeIntoString(2), "\t\tMatrix 4 - 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1\n");
}

// glm stores columns, so the translation sits in matrix[3]. Writing by rows puts its three parts
// at the ends of the first three rows.
TEST(PelmoMatrixTest, TranslationIsTheFourthEighthAndTwelfthValue)
{
    PelmoMatrix matrix;
    matrix.matrix = glm::translate(glm::mat4(1.0f), glm::vec3(5, 6, 7));
    EXPECT_EQ(*matrix.serializeIntoString(0), "Matrix 4 - 1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1\n");
}

TEST(PelmoMatrixTest, WrittenMatrixReadsBackUnchanged)
{
    PelmoMatrix matrix;
    matrix.matrix = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(5, -6, 0.25f)), 0.5f, glm::vec3(0, 1, 0));
    // The line is written with one leading tab, so the reader has to accept indentation as well.
    auto read = matrix.deserializeFromString(matrix.serializeIntoString(1));
    for (int column = 0; column < 4; column++) {
        for (int row = 0; row < 4; row++) {
            EXPECT_NEAR(read->matrix[column][row], matrix.matrix[column][row], 1e-5) << column << "," << row;
        }
    }
}

TEST(PelmoMatrixTest, LineWithoutSixteenValuesIsRejected)
{
    auto text = std::make_shared<std::string>("Matrix 4 - 1, 0, 0");
    EXPECT_THAT([&] { PelmoMatrix().deserializeFromString(text); },
                testing::ThrowsMessage<std::runtime_error>("Matrix line needs 16 values: Matrix 4 - 1, 0, 0"));
    // All sixteen fields are present here but the second is blank, so this fails in the number
    // conversion and with a different exception type than a short line.
    auto empty = std::make_shared<std::string>("Matrix 4 - 1, , 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1");
    EXPECT_THROW(PelmoMatrix().deserializeFromString(empty), std::invalid_argument);
}

TEST(PelmoMatrixTest, DebugPrintoutOfIdentity)
{
    testing::internal::CaptureStdout();
    PelmoMatrix().debugPrintout();
    // Negative zero prints as -0, so this text also pins the signs of the rotation parts.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "PelmoMatrix debugPrintout\n"
              "Translation x: 0  \nTranslation y: 0  \nTranslation z: 0  \n"
              "Scale x: 1  \nScale y: 1  \nScale z: 1  \n"
              "Rotation w: 1  \nRotation x: -0  \nRotation y: -0  \nRotation z: -0  \n");
}

// The tab count applies once, before the time. The nested vector or quaternion follows without
// tabs of its own and joins its numbers with bare commas.
TEST(PelmoKeyframeTest, ElementForms)
{
    PelmoVectorKeyframe vectorKeyframe;
    vectorKeyframe.time = 250;
    vectorKeyframe.vector = std::make_shared<PelmoVector>(1, 0.5f, -2);
    EXPECT_EQ(*vectorKeyframe.serializeIntoString(2), "\t\t250, 1,0.5,-2");

    PelmoQuaternionKeyframe quaternionKeyframe;
    quaternionKeyframe.time = 12.5;
    quaternionKeyframe.quaternion = std::make_shared<PelmoQuaternion>(1, 0, 0.25f, 0);
    EXPECT_EQ(*quaternionKeyframe.serializeIntoString(1), "\t12.5, 1,0,0.25,0");
    EXPECT_EQ(*quaternionKeyframe.quaternion->serializeIntoString(1), "\t1,0,0.25,0");
}

} // namespace
