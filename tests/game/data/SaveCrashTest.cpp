#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "data/MySQLUtility.h"
#include "data/MySqlLiteManager.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

namespace {

/// The n-th saved game: 65 keys, 60 of which change from one image to the next, and one key that
/// comes and goes, so that consecutive flushes insert, update and delete.
MySQL::Image imageOf(std::int32_t n) {
  MySQL::Image image;
  image["n"] = n;
  for (int k = 0; k < 59; ++k) {
    const std::string key = "k" + std::to_string(k);
    switch (k % 5) {
      case 0:
        image[key] = n * 100 + k;
        break;
      case 1:
        image[key] = n + k / 4.0;
        break;
      case 2:
        image[key] = std::string(20 + n % 50, static_cast<char>('a' + k % 26)) + std::to_string(n);
        break;
      case 3:
        image[key] = SaveList<std::string>(1 + n % 7, std::to_string(n));
        break;
      default:
        image[key] = std::int64_t{n} << 20;
        break;
    }
  }
  for (int k = 0; k < 5; ++k)
    image["fixed" + std::to_string(k)] = std::string("unchanged");
  if (n % 3 == 0) image["extra"] = SaveList<std::int32_t>(100 + n % 200, n);
  return image;
}

MySQL* openStore() {
  return MySqlLiteManager::getLocal("SQLManager", "game_dorvalin", false);
}

/// The child: opens the store and flushes the next images until it is killed, reporting the
/// image it started from, then one byte after each completed flush.
[[noreturn]] void flushUntilKilled(const std::string& dir, int out) {
  engine::World world;
  world.module<engine::Platform>().setDataDir(dir);
  MySQL* store = openStore();
  const auto* loaded = store ? std::get_if<std::int32_t>(&store->data["n"]) : nullptr;
  const std::int32_t start = loaded ? *loaded : 0;
  if (!store || store->openOutcome() != MySQL::OpenOutcome::Opened) _exit(2);
  if (write(out, &start, sizeof start) != sizeof start) _exit(3);
  for (std::int32_t n = start + 1;; ++n) {
    store->data = imageOf(n);
    if (!store->flush().ok()) _exit(4);
    const char done = 1;
    if (write(out, &done, 1) != 1) _exit(5);
  }
}

struct Round {
  std::int32_t start = 0;
  int flushed = 0;
};

Round runAndKill(const std::string& dir, std::chrono::microseconds delay) {
  int channel[2];
  EXPECT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    flushUntilKilled(dir, channel[1]);
  }
  close(channel[1]);
  Round round;
  EXPECT_EQ(read(channel[0], &round.start, sizeof round.start), static_cast<ssize_t>(sizeof round.start));
  char byte = 0;
  // At least one flush has completed before the kill.
  if (read(channel[0], &byte, 1) == 1) ++round.flushed;
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
  while (read(channel[0], &byte, 1) == 1)
    ++round.flushed;
  close(channel[0]);
  return round;
}

/// The database passes the integrity check and holds exactly one whole image; returns its number.
std::int32_t checkOneWholeImage(const std::string& dir) {
  {
    auto db = engine::Database::open(dir + "/game_dorvalin.db", engine::Database::Mode::ReadWriteCreate);
    EXPECT_TRUE(db.ok());
    if (!db.ok()) return -1;
    EXPECT_TRUE(db.value->checkIntegrity(false).ok());
  }
  engine::World world;
  world.module<engine::Platform>().setDataDir(dir);
  MySQL* store = openStore();
  EXPECT_EQ(store->openOutcome(), MySQL::OpenOutcome::Opened);
  const auto* n = std::get_if<std::int32_t>(&store->data["n"]);
  if (!n) {
    ADD_FAILURE() << "no image number";
    return -1;
  }
  const MySQL::Image expected = imageOf(*n);
  EXPECT_EQ(store->data.size(), expected.size()) << "image " << *n;
  for (const auto& [key, value] : expected) {
    auto found = store->data.find(key);
    EXPECT_TRUE(found != store->data.end() && MySQLUtility::ValueEquals(found->second, value))
        << "image " << *n << ", key " << key;
  }
  return *n;
}

TEST(SaveCrash, AKilledFlushLeavesOneWholeImage) {
  testing_support::TempDir dir;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay(0, 6000);
  int rounds = 0;
  while (rounds < 150) {
    const Round round = runAndKill(dir.path(), std::chrono::microseconds(delay(random)));
    const std::int32_t n = checkOneWholeImage(dir.path());
    // The last reported flush is on disk; the one under way may have committed before the kill.
    const std::int32_t reported = round.start + round.flushed;
    EXPECT_TRUE(n == reported || n == reported + 1) << "image " << n << ", reported " << reported;
    if (HasFailure()) break;
    ++rounds;
  }
  EXPECT_EQ(rounds, 150);
}

}  // namespace
