#include <VostrelEngineGameToolkit/GameMap.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_MAP_TESTS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_MAP_TESTS_ASAN 1
#endif
#endif

#ifdef GAME_MAP_TESTS_ASAN
// Part of the sanitizer run-time; not every compiler installs the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using testing::StrEq;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::GameMap;

namespace {

constexpr std::size_t mebibyte = 1024 * 1024;
constexpr std::size_t gridBytes = sizeof(int) * GameMap::capacity * GameMap::capacity;

// Bytes handed out by malloc and not yet freed, big blocks included. The plain count also holds freed small
// blocks that malloc caches per thread, so measurements start after one warm-up run of the same work.
std::size_t liveHeapBytes()
{
#ifdef GAME_MAP_TESTS_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        std::size_t kibibytes = 0;
        if (name == field + ":" && status >> kibibytes) {
            return kibibytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    ADD_FAILURE() << "no " << field << " in /proc/self/status";
    return 0;
}

std::size_t residentBytes() { return statusBytes("VmRSS"); }

// Peak resident size since the last resetPeakResidentBytes().
std::size_t peakResidentBytes() { return statusBytes("VmHWM"); }

void resetPeakResidentBytes() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::shared_ptr<VostrelCore::Object> tile() { return std::make_shared<VostrelCore::Object>(); }

TEST(GameMapTest, AcceptsSizesFromZeroToTheCapacity)
{
    struct Size {
        int width, height;
    };
    for (auto [width, height] : { Size { 0, 0 }, Size { 4096, 4096 }, Size { 1, 4096 }, Size { 4096, 0 } }) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        auto map = std::make_shared<GameMap>(width, height);
        EXPECT_EQ(map->width, width);
        EXPECT_EQ(map->height, height);
        EXPECT_TRUE(map->tileObjects.empty());
    }
}

TEST(GameMapTest, RejectsNegativeAndOversizedSizesWithTheirText)
{
    struct Rejected {
        int width, height;
        const char* message;
    };
    const Rejected cases[] = {
        { 4097, 10, "GameMap can't be more than 4096or less than zero; GameMap width = 4097" },
        { -1, 10, "GameMap can't be more than 4096or less than zero; GameMap width = -1" },
        { INT_MIN, 10, "GameMap can't be more than 4096or less than zero; GameMap width = -2147483648" },
        { 10, 5000, "GameMap can't be more than 4096or less than zero; GameMap height = 5000" },
        { 10, -1, "GameMap can't be more than 4096or less than zero; GameMap height = -1" },
        { -5, 5000, "GameMap can't be more than 4096or less than zero; GameMap width = -5" },
    };
    for (const auto& rejected : cases) {
        SCOPED_TRACE(rejected.message);
        EXPECT_THAT([&] { std::make_shared<GameMap>(rejected.width, rejected.height); },
                    ThrowsMessage<std::logic_error>(StrEq(rejected.message)));
    }
}

TEST(GameMapTest, ReadsCellsOnlyInsideItsSize)
{
    auto map = std::make_shared<GameMap>(10, 5);
    map->setTileAtXY(3, 9, 4);
    map->setTileAtXY(7, 0, 0);
    map->setTileAtXY(8, 10, 0); // inside the capacity, outside the size

    EXPECT_EQ(map->getTileIndexAtXY(9, 4), 3);
    EXPECT_EQ(map->getTileIndexAtXY(0, 0), 7);
    EXPECT_EQ(map->getTileIndexAtXY(1, 1), -1) << "cells start without a tile";
    EXPECT_EQ(map->getTileIndexAtXY(10, 0), -1);
    EXPECT_EQ(map->getTileIndexAtXY(0, 5), -1);
    EXPECT_EQ(map->getTileIndexAtXY(-1, 0), -1);
    EXPECT_EQ(map->getTileIndexAtXY(0, -1), -1);
}

TEST(GameMapTest, IgnoresCellsOutsideTheCapacity)
{
    auto map = std::make_shared<GameMap>(4096, 4096);
    map->addTile(tile());
    for (auto [x, y] : { std::pair { 4096, 0 }, std::pair { 0, 4096 }, std::pair { -1, 0 }, std::pair { 0, -1 },
                         std::pair { INT_MIN, INT_MAX } }) {
        map->setTileAtXY(5, x, y);
    }
    map->setTileAtXY(2, 4095, 4095);

    EXPECT_EQ(map->getTileIndexAtXY(4095, 4095), 2);
    EXPECT_EQ(map->getTileIndexAtXY(4096, 0), -1);
    EXPECT_EQ(map->getTileIndexAtXY(0, 0), -1);
    EXPECT_EQ(map->tileObjects.size(), 1u) << "nothing outside the grid was overwritten";
}

TEST(GameMapTest, TileIndicesArePositionsInTheTileList)
{
    auto map = std::make_shared<GameMap>(8, 8);
    auto grass = tile();
    auto water = tile();
    map->addTile(grass);
    map->addTile(water);
    map->setTileAtXY(0, 1, 1);
    map->setTileAtXY(1, 2, 1);
    map->setTileAtXY(3, 3, 1);
    map->setTileAtXY(-7, 4, 1);

    EXPECT_EQ(map->getTileAtXY(1, 1), grass);
    EXPECT_EQ(map->getTileAtXY(2, 1), water);
    EXPECT_EQ(map->getTileAtXY(3, 1), nullptr) << "index 3 with two tiles";
    EXPECT_EQ(map->getTileAtXY(4, 1), nullptr) << "negative index";
    EXPECT_EQ(map->getTileAtXY(5, 1), nullptr) << "cell never set";
    EXPECT_EQ(map->getTileAtXY(8, 1), nullptr) << "outside the width";
}

// The grid is part of the map object, so a leaked or half-built map shows as a whole grid of memory.
TEST(GameMapMemoryTest, MapsMadeAndDroppedInALoopGiveTheirMemoryBack)
{
    auto grass = tile();
    auto useAMap = [&](int round) {
        auto map = std::make_shared<GameMap>(4096, 4096);
        map->addTile(grass);
        map->setTileAtXY(0, round, round);
        return liveHeapBytes();
    };
    useAMap(0);
    const auto residentBefore = residentBytes();
    const auto heapBefore = liveHeapBytes();

    for (int round = 1; round <= 6; round++) {
        ASSERT_GE(useAMap(round), heapBefore + gridBytes) << "the grid is counted while the map lives";
    }

    // Blocks freed into the allocator's per-thread cache still count as in use, a few dozen bytes that depend
    // on what the program allocated before; a map that stayed would be a whole grid.
    EXPECT_LT(liveHeapBytes(), heapBefore + mebibyte);
#ifndef GAME_MAP_TESTS_ASAN
    // The sanitizer keeps freed blocks in quarantine, so only the plain build gives pages back at once.
    EXPECT_LT(residentBytes(), residentBefore + 16 * mebibyte);
#else
    (void)residentBefore;
#endif
    EXPECT_EQ(grass.use_count(), 1);
}

TEST(GameMapMemoryTest, AFailedSizeCheckLeavesNothingAndNeverFillsTheGrid)
{
    auto failToMakeAMap = [] {
        try {
            std::make_shared<GameMap>(10, 4097);
        } catch (const std::logic_error&) {
            return true;
        }
        return false;
    };
    failToMakeAMap();
    resetPeakResidentBytes();
    const auto peakBefore = peakResidentBytes();
    const auto heapBefore = liveHeapBytes();

    const bool thrown = failToMakeAMap();

    const auto heapAfter = liveHeapBytes();
    const auto peakGrowth = peakResidentBytes() - peakBefore;
    EXPECT_TRUE(thrown);
    EXPECT_EQ(heapAfter, heapBefore);
    EXPECT_LT(peakGrowth, gridBytes / 2);

    // The same measure sees a map that is made.
    resetPeakResidentBytes();
    const auto peakBeforeMade = peakResidentBytes();
    auto made = std::make_shared<GameMap>(10, 4096);
    EXPECT_GE(peakResidentBytes() - peakBeforeMade, gridBytes - mebibyte);
}

} // namespace
