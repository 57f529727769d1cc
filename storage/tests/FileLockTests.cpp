/*
 * Checks that one FileLock at a time holds a path, within one process as well as between two, and
 * that held(), inUse() and failure() tell apart a lock taken, a lock someone else has and a lock
 * that cannot be made.
 */
#include <VoxmereStorage/FileLock.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace VoxmereTesting;

TEST(FileLock, IsHeldOnAHiddenFileBesideThePath)
{
    EXPECT_EQ(VoxmereStorage::FileLock::lockPathFor("/home/ana/castle.json").string(), "/home/ana/.castle.json.lock");
    EXPECT_EQ(VoxmereStorage::FileLock::lockPathFor("castle").string(), ".castle.lock");
}

TEST(FileLock, ASecondLockOnTheSameFileSeesItInUseUntilTheFirstIsReleased)
{
    ScratchFolder folder;
    const auto path = folder.path / "castle.json";
    VoxmereStorage::FileLock first(path);
    VoxmereStorage::FileLock second(path);

    EXPECT_TRUE(first.held());
    EXPECT_FALSE(first.inUse());
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.inUse());
    // Being in use is no failure, so the reason stays empty.
    EXPECT_EQ(second.failure(), "");

    first.release();
    EXPECT_FALSE(std::filesystem::exists(VoxmereStorage::FileLock::lockPathFor(path)));
    VoxmereStorage::FileLock third(path);
    EXPECT_TRUE(third.held());
}

TEST(FileLock, GoesWithAProcessThatIsKilled)
{
    ScratchFolder folder;
    const auto path = folder.path / "castle.json";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child has to hold the lock when it is killed, so it reports over the pipe and then
    // sleeps; the parent's read waits for that byte.
    if (child == 0) {
        VoxmereStorage::FileLock lock(path);
        const char held = lock.held() ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(VoxmereStorage::FileLock(path).inUse());

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    // The killed child had no chance to remove the hidden file, so the file being there must not
    // count as the lock being held.
    EXPECT_TRUE(std::filesystem::exists(VoxmereStorage::FileLock::lockPathFor(path)));
    EXPECT_TRUE(VoxmereStorage::FileLock(path).held());
}

TEST(FileLock, SaysWhyWhenTheFolderIsMissing)
{
    ScratchFolder folder;
    VoxmereStorage::FileLock lock(folder.path / "missing" / "castle.json");

    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.inUse());
    EXPECT_EQ(lock.failure(), "No such file or directory");
}

} // namespace
