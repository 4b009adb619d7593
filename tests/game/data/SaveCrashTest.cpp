#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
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

/// How the child saves.
enum class Saving {
  Waited,      ///< flush(): each image committed before the next
  Background,  ///< flushInBackground(), with a wait after every third image
};

/// What the child reports, one byte each, after the image it started from.
constexpr char kHanded = 'h';   // an image was handed over (and, when waited, committed)
constexpr char kDurable = 'd';  // every image handed over so far is committed

/// The child: opens the store and saves the next images until it is killed, reporting the image it
/// started from, then a byte per image handed over and one after each completed wait. With a kill
/// statement, the process kills itself just before the writer runs its statement of that number.
[[noreturn]] void flushUntilKilled(const std::string& dir, int out, Saving saving, int killStatement) {
  engine::World world;
  world.module<engine::Platform>().setDataDir(dir);
  MySQL* store = openStore();
  const auto* loaded = store ? std::get_if<std::int32_t>(&store->data["n"]) : nullptr;
  const std::int32_t start = loaded ? *loaded : 0;
  if (!store || store->openOutcome() != MySQL::OpenOutcome::Opened) _exit(2);
  if (killStatement >= 0) {
    // Only the writer runs statements from here on.
    auto statements = std::make_shared<std::atomic<int>>(0);
    store->manager->database()->setStatementListener([statements, killStatement](std::string_view) {
      if (statements->fetch_add(1) == killStatement) kill(getpid(), SIGKILL);
    });
  }
  if (write(out, &start, sizeof start) != sizeof start) _exit(3);
  for (std::int32_t n = start + 1;; ++n) {
    store->data = imageOf(n);
    const bool waited = saving == Saving::Waited;
    if (!(waited ? store->flush() : store->flushInBackground()).ok()) _exit(4);
    if (write(out, &kHanded, 1) != 1) _exit(5);
    if (waited || n % 3 != 0) continue;
    if (!store->waitForFlushes().ok()) _exit(4);
    if (write(out, &kDurable, 1) != 1) _exit(5);
  }
}

struct Round {
  std::int32_t start = 0;
  int handed = 0;  // images handed over
  int durable = 0;  // images known to be committed
};

/// Runs the child until it has handed over one image, waits the delay and kills it (or lets it kill
/// itself at its statement).
Round runAndKill(const std::string& dir, std::chrono::microseconds delay, Saving saving, int killStatement = -1) {
  int channel[2];
  EXPECT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    flushUntilKilled(dir, channel[1], saving, killStatement);
  }
  close(channel[1]);
  Round round;
  EXPECT_EQ(read(channel[0], &round.start, sizeof round.start), static_cast<ssize_t>(sizeof round.start));
  const auto count = [&round, saving](char byte) {
    if (byte == kHanded) ++round.handed;
    if (byte == kDurable || (byte == kHanded && saving == Saving::Waited)) round.durable = round.handed;
  };
  char byte = 0;
  // At least one image has been handed over before the kill.
  if (killStatement < 0 && read(channel[0], &byte, 1) == 1) count(byte);
  if (killStatement < 0) {
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child ended by itself with " << WEXITSTATUS(status);
  while (read(channel[0], &byte, 1) == 1)
    count(byte);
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

/// Image 0, committed: the save every round starts from.
void saveFirstImage(const std::string& dir) {
  engine::World world;
  world.module<engine::Platform>().setDataDir(dir);
  MySQL* store = openStore();
  store->data = imageOf(0);
  ASSERT_TRUE(store->flush().ok());
}

/// Kills the child at random moments: every restart finds one whole image, at least the last one
/// known to be committed and at most the one after the last handed over (it may have committed
/// before the kill was reported).
void killAtRandomMoments(Saving saving, int rounds, std::uint32_t seed) {
  testing_support::TempDir dir;
  saveFirstImage(dir.path());
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, 6000);
  int done = 0;
  while (done < rounds) {
    const Round round = runAndKill(dir.path(), std::chrono::microseconds(delay(random)), saving);
    const std::int32_t n = checkOneWholeImage(dir.path());
    EXPECT_GE(n, round.start + round.durable) << "a committed image was lost";
    EXPECT_LE(n, round.start + round.handed + 1) << "an image was never handed over";
    if (::testing::Test::HasFailure()) break;
    ++done;
  }
  EXPECT_EQ(done, rounds);
}

TEST(SaveCrash, AKilledFlushLeavesOneWholeImage) {
  killAtRandomMoments(Saving::Waited, 150, 20240611);
}

// The frame only hands its rows over: killed while the writer commits, one whole image still holds.
TEST(SaveCrash, AKilledBackgroundFlushLeavesOneWholeImage) {
  killAtRandomMoments(Saving::Background, 150, 20261229);
}

// The writer killed just before each of its statements in turn (the begin, every row, the commit)
// over several commits: the file holds the last commit before it, never a part of the next.
TEST(SaveCrash, TheWriterKilledAtEachStatementLeavesTheLastCommit) {
  testing_support::TempDir dir;
  saveFirstImage(dir.path());
  // A commit of one image is about 65 statements; some commits take two images or three.
  constexpr int kStatements = 240;
  for (int statement = 0; statement < kStatements; ++statement) {
    const Round round = runAndKill(dir.path(), {}, Saving::Background, statement);
    const std::int32_t n = checkOneWholeImage(dir.path());
    EXPECT_GE(n, round.start + round.durable) << "killed at statement " << statement;
    // The statement that was not run belongs to a commit of images already handed over.
    EXPECT_LE(n, round.start + round.handed) << "killed at statement " << statement;
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
